// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extended.h"
#include "separators.h"

#include <string>
#include <string_view>

namespace fuzz {

// Reports a broken invariant and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

inline void require(bool condition, std::string_view what, std::string_view detail = {})
{
    if (!condition)
        fail(what, detail);
}

// Whether `text` has the shape of a number text of the given precision:
//   fixed form:      [-] integer digits, grouped by threes with the thousands
//                    separator, no leading zero, at most `precision` of them;
//                    the decimal separator; exactly four decimals; at most
//                    `precision` significant digits; and no "-0,0000";
//   scientific form: [-] one digit 1-9, optionally the decimal separator and
//                    more digits without a trailing zero (at most `precision`
//                    in all), "E", an exponent of at least `precision`
//                    written with four or more digits.
bool isWellFormedNumberText(std::string_view text, int precision, const motion::Separators &separators);

// Formats `value` and checks the text: the same text on a second call, well
// formed, and, read back by the number syntax, within half a unit of its last
// digit of `value`. Returns the text.
std::string checkNumberText(motion::Extended value, int precision, const motion::Separators &separators);

} // namespace fuzz
