// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which control event reaches which handler of the main window.

#include "mainwindow.h"

#include "infowindow.h"
#include "qtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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

    // Every edit reaches the session as it happens: a field's or a unit
    // box's text when the user types, picks an item or undoes, a phase
    // switch when it is clicked or toggled by its key.
    for (QLineEdit *field : m_inputFields) {
        connect(field, &QLineEdit::textChanged, this,
                [this, field](const QString &text) { edited(field, text); });
    }
    for (QComboBox *box : m_inputUnitBoxes) {
        connect(box, &QComboBox::editTextChanged, this, [this, box](const QString &text) { edited(box, text); });
    }
    for (QComboBox *box : m_displayBoxes) {
        if (box)
            connect(box, &QComboBox::editTextChanged, this, [this, box](const QString &text) { edited(box, text); });
    }
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase) {
        QCheckBox *phaseSwitch = m_phaseSwitches[phase];
        connect(phaseSwitch, &QCheckBox::toggled, this,
                [this, phaseSwitch](bool on) { phaseSwitched(phaseSwitch, on); });
    }
}
