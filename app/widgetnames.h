// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout.h"
#include "qtext.h"

#include <QString>

// The object names of the main window's controls, from the layout table, as
// Qt strings. The window names its controls with them, and tests find the
// controls by them.
namespace widgetname {

using namespace layout::name;

// Input table, by field index (motion/inputfields.h) and by phase.
inline QString inputField(int field) { return qs(layout::inputFieldName(field)); }
inline QString inputUnitBox(int field) { return qs(layout::inputUnitBoxName(field)); }
inline QString phaseSwitch(int phase) { return qs(layout::phaseSwitchName(phase)); }

// Value table, by index into motion::kValueCells.
inline QString valueLabel(int cell) { return qs(layout::valueLabelName(cell)); }
inline QString displayBox(int cell) { return qs(layout::displayBoxName(cell)); }

} // namespace widgetname
