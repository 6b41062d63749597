// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which control event reaches which handler of the main window.

#include "mainwindow.h"

#include <QComboBox>
#include <QPushButton>

void MainWindow::connectHandlers()
{
    connect(m_calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_clearAllButton, &QPushButton::clicked, this, &MainWindow::clearAll);
    connect(m_drawButton, &QPushButton::clicked, this, &MainWindow::drawDiagrams);
    connect(m_clearDiagramsButton, &QPushButton::clicked, this, &MainWindow::clearDiagrams);

    // A unit box changes when the user picks an item or types.
    for (const int field : {motion::kStartTimeField, motion::kStartDistanceField})
        connect(m_inputUnitBoxes[field], &QComboBox::editTextChanged, this, [this, field] { startUnitChanged(field); });
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (QComboBox *box = m_displayUnitBoxes[cell])
            connect(box, &QComboBox::editTextChanged, this, [this, cell] { displayUnitChanged(cell); });
    }
}
