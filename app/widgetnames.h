// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputreading.h"
#include "valuetable.h"

#include <QString>

// The object names of the main window's controls, made from what each
// control shows or does. The window names its controls with them, and tests
// find the controls by them.
namespace widgetname {

// The value at `cell` followed by `kind`: "startTime" + "Field" is
// "startTimeField", phase 3's "endDistance" + "UnitBox" is
// "endDistanceUnitBox3".
inline QString ofCell(motion::ValueCell cell, const char *kind)
{
    static constexpr const char *start[] = {"startTime", "startDistance", "startSpeed", "startAcceleration"};
    static constexpr const char *end[] = {"endTime", "endDistance", "endSpeed", "acceleration"};
    const int row = static_cast<int>(cell.row);
    if (cell.point == 0)
        return QLatin1String(start[row]) + QLatin1String(kind);
    return QLatin1String(end[row]) + QLatin1String(kind) + QString::number(cell.point);
}

// Input table, by field index (motion/inputreading.h) and by phase.
inline QString inputField(int field) { return ofCell(motion::inputCell(field), "Field"); }
inline QString inputUnitBox(int field) { return ofCell(motion::inputCell(field), "UnitBox"); }
inline QString phaseSwitch(int phase) { return QStringLiteral("phaseSwitch%1").arg(phase); }

// Value table, by index into motion::kValueCells.
inline QString valueLabel(int cell) { return ofCell(motion::kValueCells[cell], "Value"); }
inline QString displayUnitBox(int cell) { return ofCell(motion::kValueCells[cell], "DisplayBox"); }

inline constexpr char kCalculateButton[] = "calculateButton";
inline constexpr char kClearAllButton[] = "clearAllButton";
inline constexpr char kDrawButton[] = "drawButton";
inline constexpr char kClearDiagramsButton[] = "clearDiagramsButton";
inline constexpr char kMessageBox[] = "messageBox";
inline constexpr char kBackdrop[] = "backdrop";
inline constexpr char kVelocityDiagram[] = "velocityDiagram";
inline constexpr char kAccelerationDiagram[] = "accelerationDiagram";

// The scrolled view and the content it scrolls.
inline constexpr char kClientArea[] = "clientArea";
inline constexpr char kClientContent[] = "clientContent";

// The menu bar's menus and entries.
inline constexpr char kFileMenu[] = "fileMenu";
inline constexpr char kCalculateAction[] = "calculateAction";
inline constexpr char kDrawAction[] = "drawAction";
inline constexpr char kClearAllAction[] = "clearAllAction";
inline constexpr char kClearDiagramsAction[] = "clearDiagramsAction";
inline constexpr char kCloseAction[] = "closeAction";
inline constexpr char kInfoMenu[] = "infoMenu";
inline constexpr char kOpenInfoWindowAction[] = "openInfoWindowAction";
inline constexpr char kBackdropAction[] = "backdropAction";

// The help popups, each with the one entry "?".
inline constexpr char kCalculateHelp[] = "calculateHelp";
inline constexpr char kClearHelp[] = "clearHelp";
inline constexpr char kDrawHelp[] = "drawHelp";
inline constexpr char kFirstPhaseHelp[] = "firstPhaseHelp";
inline constexpr char kLaterPhaseHelp[] = "laterPhaseHelp";
inline constexpr char kHelpItem[] = "helpItem";

} // namespace widgetname
