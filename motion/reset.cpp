// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reset.h"

#include "motionstate.h"

namespace motion {

void resetValues(MotionState &state)
{
    state.EnteredTime.fill(0.0);
    state.Time.fill(0.0);
    state.EnteredDistance.fill(0.0);
    state.Distance.fill(0.0);
    state.EnteredSpeed = 0.0;
    state.Speed.fill(0.0);
    state.Accel.fill(0.0);
    clearPhaseReady(state);
}

} // namespace motion
