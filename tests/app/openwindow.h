// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mainwindow.h"
#include "windowparts.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A freshly built main window with German separators, opened maximized and
// active as the program opens it, and its controls by role. Calling SetUp()
// again starts over with a new window.
struct OpenedWindow : testing::Test {
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        window = std::make_unique<MainWindow>(motion::kGermanSeparators);
        window->showMaximized();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Input table, by field index and by phase.
    QLineEdit *field(int index) const { return inputField(*window, index); }
    QComboBox *unitBox(int index) const { return inputUnitBox(*window, index); }
    QCheckBox *phaseSwitch(int phase) const { return ::phaseSwitch(*window, phase); }
    // Value table, by point (0 the start, k the end of phase k) and row.
    QLabel *value(int point, ValueRow row) const { return valueLabel(*window, point, row); }
    QComboBox *displayBox(int point, ValueRow row) const { return displayBoxOf(*window, point, row); }

    QPushButton *calculateButton() const { return ::calculateButton(*window); }
    QPushButton *clearAllButton() const { return ::clearAllButton(*window); }
    QPushButton *drawButton() const { return ::drawButton(*window); }
    QPushButton *clearDiagramsButton() const { return ::clearDiagramsButton(*window); }
    QPlainTextEdit *messageBox() const { return ::messageBox(*window); }
    ImageView *velocityDiagram() const { return ::velocityDiagram(*window); }
    ImageView *accelerationDiagram() const { return ::accelerationDiagram(*window); }
    ImageView *backdrop() const { return ::backdrop(*window); }
    QAction *menuEntry(const char *name) const { return ::menuEntry(*window, name); }
};
