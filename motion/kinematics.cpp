// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinematics.h"

#include "storeresult.h"

namespace motion {

Outcome computePhases(MotionState &state)
{
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        if (!state.phaseReady[k])
            continue;
        const Extended dt = Extended(state.time[k]) - state.time[k - 1];
        // Uniform acceleration from the state at the end of phase k-1:
        // s(k) = s(k-1) + v(k-1)·dt + a·dt²/2, solved for a.
        const Extended acceleration =
            ((state.distance[k] - state.speed[k - 1] * dt) - state.distance[k - 1]) * 2 / (dt * dt);
        if (!storeResult(state.acceleration[k], acceleration))
            return Outcome::Overflow;
        // The end speed uses the acceleration as stored.
        const Extended speed = state.acceleration[k] * dt + state.speed[k - 1];
        if (!storeResult(state.speed[k], speed))
            return Outcome::Overflow;
    }
    return Outcome::Done;
}

} // namespace motion
