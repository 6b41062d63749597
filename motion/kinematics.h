#pragma once

#include "phasechecks.h"
#include "separators.h"

#include <array>
#include <string>

namespace motion {

// Gives every ready phase its constant acceleration and end speed. A phase
// that is not ready keeps its old values, and the next phase starts from the
// speed it left behind.
Outcome computePhases(MotionState &state);

// The value table in label order: start time, distance and speed, then for
// each phase its end time, end distance, end speed and acceleration.
inline constexpr int kValueLabelCount = 23;
using ValueTableTexts = std::array<std::string, kValueLabelCount>;

ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators);

} // namespace motion
