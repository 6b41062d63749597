// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reset.h"

#include "motionstate.h"

namespace motion {

// Zeroes the entered values as well as the results, because a missing end time is still compared
// by whatever value it holds.
void resetValues(MotionState &state)
{
    state.enteredTime.fill(0.0);
    state.time.fill(0.0);
    state.enteredDistance.fill(0.0);
    state.distance.fill(0.0);
    state.enteredSpeed = 0.0;
    state.speed.fill(0.0);
    state.acceleration.fill(0.0);
    clearPhaseReady(state);
}

} // namespace motion
