// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "motionstate.h"
#include "outcome.h"

namespace motion {

// Gives every ready phase its constant acceleration and end speed. A phase
// that is not ready keeps its old values, and the next phase starts from the
// speed it left behind.
Outcome computePhases(MotionState &state);

} // namespace motion
