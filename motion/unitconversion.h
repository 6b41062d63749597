// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputfields.h"
#include "outcome.h"

#include <array>
#include <string_view>

namespace motion {

struct MotionState;

// What a unit box says, by its current text, in the order the values are
// converted: the six times, the six distances, the start speed (the same
// order as the input fields).
using UnitTexts = std::array<std::string_view, kInputFieldCount>;

// Converts the entered values to s, m and m/s. Only a box holding exactly the
// alternative unit ("h", "km", "km/h") converts; every other text means the
// base unit.
Outcome normalizeUnits(MotionState &state, const UnitTexts &units);

} // namespace motion
