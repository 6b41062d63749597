// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "imageview.h"
#include "infowindow.h"
#include "mainwindow.h"
#include "widgetnames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using motion::endDistanceField;
using motion::endTimeField;
using motion::kStartDistanceField;
using motion::kStartSpeedField;
using motion::kStartTimeField;
using motion::ValueRow;

// The controls of the windows, found by their object names; a control that
// is missing fails the test that asked for it.

template <typename W>
W *part(const QObject &window, const QString &name)
{
    // findChild searches the whole tree below the window and matches both the name and the type W,
    // so a control with the right name but another class also gives nullptr.
    W *found = window.findChild<W *>(name);
    // EXPECT records the failure and carries on, so a missing control still comes back as nullptr.
    // An ASSERT would not compile here, because it returns nothing from a function that must
    // return a pointer.
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

template <typename W>
W *part(const QObject &window, const char *name)
{
    // Each byte of the name is read as one Latin-1 character, which suits plain ASCII names.
    return part<W>(window, QLatin1String(name));
}

// The field number runs across the whole input table, as kStartTimeField or endTimeField(1) give
// it. inputUnitBox takes the same number, so one index fetches a field and its unit box.
inline QLineEdit *inputField(const QObject &window, int field)
{
    return part<QLineEdit>(window, widgetname::inputField(field));
}
inline QComboBox *inputUnitBox(const QObject &window, int field)
{
    return part<QComboBox>(window, widgetname::inputUnitBox(field));
}
inline QCheckBox *phaseSwitch(const QObject &window, int phase)
{
    return part<QCheckBox>(window, widgetname::phaseSwitch(phase));
}
inline QLabel *valueLabel(const QObject &window, int point, motion::ValueRow row)
{
    // Point and row are folded into one cell index. displayBoxOf builds its name from the same
    // index, which keeps a label and its unit box paired.
    return part<QLabel>(window, widgetname::valueLabel(motion::valueCellIndex(point, row)));
}
inline QComboBox *displayBoxOf(const QObject &window, int point, motion::ValueRow row)
{
    return part<QComboBox>(window, widgetname::displayBox(motion::valueCellIndex(point, row)));
}
inline QPushButton *calculateButton(const QObject &window)
{
    return part<QPushButton>(window, widgetname::kCalculateButton);
}
inline QPushButton *clearAllButton(const QObject &window)
{
    return part<QPushButton>(window, widgetname::kClearAllButton);
}
inline QPushButton *drawButton(const QObject &window)
{
    return part<QPushButton>(window, widgetname::kDrawButton);
}
inline QPushButton *clearDiagramsButton(const QObject &window)
{
    return part<QPushButton>(window, widgetname::kClearDiagramsButton);
}
inline QPlainTextEdit *messageBox(const QObject &window)
{
    return part<QPlainTextEdit>(window, widgetname::kMessageBox);
}
inline ImageView *velocityDiagram(const QObject &window)
{
    return part<ImageView>(window, widgetname::kVelocityDiagram);
}
inline ImageView *accelerationDiagram(const QObject &window)
{
    return part<ImageView>(window, widgetname::kAccelerationDiagram);
}
inline ImageView *backdrop(const QObject &window) { return part<ImageView>(window, widgetname::kBackdrop); }
// An action is not a widget, but part still finds it because findChild searches QObject children.
inline QAction *menuEntry(const QObject &window, const char *name) { return part<QAction>(window, name); }

// The info window's text and its button.
inline QPlainTextEdit *infoText(const InfoWindow &info) { return part<QPlainTextEdit>(info, "infoText"); }
inline QPushButton *infoCloseButton(const InfoWindow &info) { return part<QPushButton>(info, "closeButton"); }
