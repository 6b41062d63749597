// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which control event reaches which handler of the main window.

#include "mainwindow.h"

#include "infowindow.h"
#include "qtext.h"

#include <QComboBox>
#include <QPushButton>

void MainWindow::connectHandlers()
{
    for (const layout::Control &control : layout::mainWindow().controls) {
        if (control.kind == layout::Kind::Button) {
            connect(findChild<QPushButton *>(qs(control.name)), &QPushButton::clicked, this,
                    [this, command = control.command] { runCommand(command); });
        }
    }
    connect(m_infoWindow.get(), &InfoWindow::commandChosen, this, &MainWindow::runCommand);

    // A unit box changes when the user picks an item or types.
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        connect(m_inputUnitBoxes[field], &QComboBox::editTextChanged, this, [this, field](const QString &text) {
            render(m_session.inputUnitEdited(field, text.toStdString()));
        });
    }
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (QComboBox *box = m_displayBoxes[cell]) {
            connect(box, &QComboBox::editTextChanged, this, [this, cell](const QString &text) {
                render(m_session.displayUnitEdited(cell, text.toStdString()));
            });
        }
    }
}
