// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's commands on the core: each runs its whole sequence on
// the motion state, the message lines and the diagram bitmaps and returns
// what the window has to show. The window, the fuzzer and the benchmarks all
// run them, so each sequence stands here once.

#include "canvas.h"
#include "inputreading.h"
#include "messagelist.h"
#include "motionstate.h"
#include "phasechecks.h"
#include "plots.h"
#include "separators.h"
#include "unitconversion.h"
#include "valuetable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace commands {

// The input table as the user left it: the thirteen field texts and the
// texts of their unit boxes, in reading order, and the phase switches.
struct InputTable {
    motion::InputTexts fields{};
    motion::UnitTexts units{};
    motion::PhaseSwitches phaseSwitches{};
};

// The step of "Berechnen" at which an overflow stopped it.
enum class Overflow { None, NormalizeUnits, ComputePhases };

struct CalculationResult {
    // Number: shown normally; Malformed: shown red; Empty: left as it is.
    motion::FieldReadings readings{};
    // The 23 value label texts, or nothing when the table was not rewritten.
    std::optional<motion::ValueTableTexts> valueTable;
    // Anything but None: the error box follows.
    Overflow overflow = Overflow::None;
};

// "Berechnen": reads the fields, converts to base units, checks the phases,
// computes them and formats the value table; an overflow ends the command
// at the step where it happens. The message lines are left in `messages`.
// The value texts already in `known` are taken from there.
CalculationResult calculate(motion::MotionState &state, motion::MessageList &messages, const InputTable &input,
                            const motion::Separators &separators, motion::KnownValueTexts *known = nullptr);

// "Diagramme": when the state allows it, both bitmaps cleared and drawn
// afresh on new `scales`, and what the plots report they drew; otherwise
// nothing, and the hint why not, at most once, in `messages`.
std::optional<diagrams::DrawnDiagrams> drawDiagrams(const motion::MotionState &state, diagrams::Scales &scales,
                                                    motion::MessageList &messages, diagrams::Canvas &velocity,
                                                    diagrams::Canvas &acceleration);

// "Diagramme löschen": both bitmaps show the empty diagram.
void clearDiagrams(diagrams::Canvas &velocity, diagrams::Canvas &acceleration);

// The input and value tables of a blank exercise: "0" in the three start
// fields, the others empty, every phase unticked, every value label at its
// zero text.
struct BlankTables {
    motion::InputTexts fields{};
    motion::PhaseSwitches phaseSwitches{};
    motion::ValueTableTexts valueTable;
};

// The window as it opens, on new canvases: no phase ready; each diagram the
// white field in its frame with the value axis; the backdrop in its colour
// with the tables' lines in `lineColour`. Returns the tables' texts.
BlankTables openWindow(motion::MotionState &state, diagrams::Canvas &velocity, diagrams::Canvas &acceleration,
                       diagrams::Canvas &backdrop, diagrams::Colour lineColour);

// "Alles Löschen": no messages, empty diagrams, zero values and the blank
// tables. Field colours, unit boxes and presence flags stay as they are.
BlankTables clearAll(motion::MotionState &state, motion::MessageList &messages, diagrams::Canvas &velocity,
                     diagrams::Canvas &acceleration);

// A display unit box of the value table changed its text to `boxText`: the
// new label text of value cell `cell` (an index into motion::kValueCells
// whose row has a display box). Nothing is recomputed.
std::string changeDisplayUnit(const motion::MotionState &state, int cell, std::string_view boxText,
                              const motion::Separators &separators);

// The start time's or start distance's unit box (`startField`, the index of
// its field) changed: the unit boxes of the five phases that take over its
// text, as field indices. Nothing is recomputed.
std::array<int, motion::kLastPhase> coupledUnitFields(int startField);

} // namespace commands
