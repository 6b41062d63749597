// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "motionstate.h"

#include <array>
#include <string_view>

namespace motion {

class MessageList;

// What a unit box says, by its current text, in the order the values are
// converted: the six times, the six distances, the start speed (the same
// order as the input fields).
using UnitTexts = std::array<std::string_view, 13>;

// The phase switches; element k is phase k, element 0 is unused.
using PhaseTicks = PointArray<bool>;

enum class Outcome {
    Done,
    // A result exceeded the double range. The value concerned keeps what it
    // held, and nothing after it has run.
    Overflow,
};

// Converts the entered values to s, m and m/s. Only a box holding exactly the
// alternative unit ("h", "km", "km/h") converts; every other text means the
// base unit.
Outcome normalizeUnits(MotionState &state, const UnitTexts &units);

// Checks the start time and every ticked phase, writes a message for each
// phase that cannot be computed and marks the others ready.
void checkPhases(MotionState &state, MessageList &messages, const PhaseTicks &ticks);

} // namespace motion
