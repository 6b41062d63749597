// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionstate.h"

namespace motion {

void clearPhaseReady(MotionState &state)
{
    for (int k = kFirstPhase; k <= kLastPhase; ++k)
        state.phaseReady[k] = false;
}

} // namespace motion
