// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionstate.h"

namespace motion {

void clearPhaseReady(MotionState &state)
{
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase)
        state.phaseReady[phase] = false;
}

} // namespace motion
