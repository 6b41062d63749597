// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinematics.h"

#include "storeresult.h"

namespace motion {

Outcome computePhases(MotionState &state)
{
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        if (!state.phaseReady[phase])
            continue;
        const Extended dt = Extended(state.time[phase]) - state.time[phase - 1];
        // Uniform acceleration from the state at the end of the previous
        // phase: s(k) = s(k-1) + v(k-1)·dt + a·dt²/2 for phase k, solved for a.
        const Extended acceleration =
            ((state.distance[phase] - state.speed[phase - 1] * dt) - state.distance[phase - 1]) * 2 / (dt * dt);
        if (!storeResult(state.acceleration[phase], acceleration))
            return Outcome::Overflow;
        // The end speed uses the acceleration as stored.
        const Extended speed = state.acceleration[phase] * dt + state.speed[phase - 1];
        if (!storeResult(state.speed[phase], speed))
            return Outcome::Overflow;
    }
    return Outcome::Done;
}

} // namespace motion
