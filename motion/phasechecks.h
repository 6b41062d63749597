// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "motionstate.h"

namespace motion {

class MessageList;

// The phase switches; element k is phase k, element 0 is unused.
using PhaseSwitches = PointArray<bool>;

// Checks the start time and every ticked phase, writes a message for each
// phase that cannot be computed and marks the others ready.
void checkPhases(MotionState &state, MessageList &messages, const PhaseSwitches &switches);

} // namespace motion
