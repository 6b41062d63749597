// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "separators.h"

#include <optional>
#include <string_view>

namespace motion {

// Reads an input field's text (UTF-8) as a number:
//   blanks, at most one sign, digits with an optional decimal separator
//   (a lone separator reads as 0), an optional exponent "E"/"e" with an
//   optional sign and digits (none means 0), blanks, end of text.
// Returns nothing when the text is malformed or the value exceeds the double
// range; values too small for a double underflow to zero or a subnormal.
std::optional<double> parseNumber(std::string_view text, char32_t decimalSeparator);

} // namespace motion
