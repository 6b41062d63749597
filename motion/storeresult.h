// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extended.h"

#include <cmath>

namespace motion {

// Intermediate results are held in the extended format (64-bit significand)
// and rounded to double only when stored. A result beyond the double range is an overflow:
// the target keeps its value and the caller stops.
inline bool storeResult(double &target, Extended value)
{
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded))
        return false;
    target = rounded;
    return true;
}

} // namespace motion
