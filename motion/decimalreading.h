// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace motion {

// The double nearest to the decimal number
//   ±intDigits.fracDigits × 10^exponent
// (the digits '0' to '9' only, either part may be empty), ties to the even
// significand: the value std::from_chars gives for that text, read here so
// that every build, whatever its library, reads a field alike.
// Returns nothing when the value rounds beyond the largest double; a value
// too small rounds to a subnormal or to zero (with the sign).
std::optional<double> nearestDouble(bool negative, std::string_view intDigits, std::string_view fracDigits,
                                    int exponent);

} // namespace motion
