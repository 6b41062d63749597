// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace motion {

// No double has more significant decimal digits than this (the odd
// multiples of 2^-1074 around the smallest normal double have so many): at
// least that many give every double's value exactly, ending in zeros.
inline constexpr int kAllDoubleDigits = 767;

// The first `count` (at least 1) significant decimal digits of a finite
// positive double, rounded to nearest with ties to the even digit, as
// characters '0' to '9' into digits[0..count): the digits std::to_chars
// writes in the scientific format at precision count - 1, here without the
// library, whose writer at a precision brings large tables into the
// WebAssembly module. Returns the power of ten of the first digit:
// magnitude ≈ d1.d2d3… × 10^result.
int roundedDoubleDigits(double magnitude, int count, char *digits);

} // namespace motion
