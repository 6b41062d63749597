#pragma once

#include "separators.h"

#include <string>

namespace motion {

// The text of a value in the value table: four decimals with the locale's
// grouping, or a scientific form once the value has more than `precision`
// integer digits. Infinity and NaN, which the calculation never produces,
// give the zero text.
std::string formatNumberText(long double value, int precision, const Separators &separators);

} // namespace motion
