#include "motionstate.h"

namespace motion {

void clearPhaseReady(MotionState &state)
{
    for (int k = kFirstPhase; k <= kLastPhase; ++k)
        state.PhaseReady[k] = false;
}

} // namespace motion
