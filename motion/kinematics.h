// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "phasechecks.h"
#include "separators.h"
#include "valuetable.h"

#include <array>
#include <string>

namespace motion {

// Gives every ready phase its constant acceleration and end speed. A phase
// that is not ready keeps its old values, and the next phase starts from the
// speed it left behind.
Outcome computePhases(MotionState &state);

// The value table in the order of kValueCells, in base units.
using ValueTableTexts = std::array<std::string, kValueLabelCount>;

ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators);

// The value table before the first calculation and after a reset.
ValueTableTexts zeroValueTableTexts();

} // namespace motion
