// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extended.h"
#include "separators.h"

#include <string>
#include <string_view>

namespace motion {

// The text of a value in the value table: four decimals with the locale's
// grouping, or a scientific form once the value has more than `precision`
// integer digits. Infinity and NaN, which the calculation never produces,
// give the zero text.
std::string formatNumberText(Extended value, int precision, const Separators &separators);

// The precisions of the value table and of a value shown in a display unit.
inline constexpr int kValueTablePrecision = 5;
inline constexpr int kDisplayUnitPrecision = 4;

// "number unit": the number text, a blank and the unit.
std::string numberWithUnit(Extended value, int precision, std::string_view unit,
                           const Separators &separators);

} // namespace motion
