// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "valuetable.h"

#include <QString>

#include <string>

class QLineEdit;
class QWidget;

// What screen readers say about the main window's controls. The window sets
// these texts where it makes each control.

// Sets a control's accessible name and, when given, its description. An
// editable box's text field, which takes the focus, gets the box's name too.
void setAccessibleText(QWidget *widget, const QString &name, const QString &description = {});

// The names of the input table's controls, by field index: "Endweg Phase
// 2", "Einheit des Endweges Phase 2"; and of a phase switch.
QString inputFieldName(int field);
QString inputUnitBoxName(int field);
QString phaseSwitchName(int phase);

// The value table: what a value label shows ("Berechnete Endzeit Phase 1"),
// which describes the label, whose name stays its text; and the name of the
// display unit box beside it. `cell` indexes motion::kValueCells.
QString valueLabelDescription(int cell);
QString displayUnitBoxName(int cell);

// Announces a field whose text could not be read as a number, or takes the
// announcement back when it reads again.
void describeFieldReading(QLineEdit *field, bool malformed);

// The German description of what a diagram image shows.
void describeDiagram(QWidget *image, const std::string &description);
