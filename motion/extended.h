// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Extended: the type of every intermediate result of the calculation and the
// drawing. The value table, the messages and the diagrams are made for the
// x87 80-bit extended format (64-bit significand, 15-bit exponent,
// subnormals), each operation rounded to nearest, ties to even: a wider or
// narrower type shows other digits in rare cases, puts a phase mark one
// column off or overflows elsewhere. On x86 long double is that format; on
// every other processor the software type stands in for it. The build decides
// (motion/CMakeLists.txt) and sets TACHOPLAN_SOFTWARE_EXTENDED;
// -DTACHOPLAN_SOFTWARE_EXTENDED=ON forces the software type on x86 too.
//
// Besides the arithmetic operators, comparisons and conversions from doubles
// and integers, both types have extendedFromBits, isFinite, magnitude,
// nearestInteger, toScientificChars and the explicit conversions to double
// and to std::int64_t.

#ifndef TACHOPLAN_SOFTWARE_EXTENDED
#error "TACHOPLAN_SOFTWARE_EXTENDED is not set: build the core with its CMake files, which choose the extended type"
#endif

#if TACHOPLAN_SOFTWARE_EXTENDED

#include "softextended.h"

namespace motion {
using Extended = SoftExtended;

inline Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return SoftExtended::fromBits(signExponent, significand);
}
} // namespace motion

#else

#include "extendedformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace motion {

// numeric_limits counts the exponent for 0.1xxx × 2^e, one above the power
// of the leading bit.
static_assert(std::numeric_limits<long double>::digits == x87::kSignificandBits
                  && std::numeric_limits<long double>::max_exponent == x87::kMaxPower + 1
                  && std::numeric_limits<long double>::min_exponent == x87::kMinNormalPower + 1
                  && std::numeric_limits<long double>::has_denorm == std::denorm_present,
              "long double is not the x87 80-bit extended format on this processor: build with "
              "-DTACHOPLAN_SOFTWARE_EXTENDED=ON");

using Extended = long double;

// The value with the given sign and exponent word and significand of the
// 80-bit format, as it lies in memory on x86.
inline Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

inline bool isFinite(Extended x) { return std::isfinite(x); }
inline Extended magnitude(Extended x) { return std::fabs(x); }
// Halves to the even integer in the default rounding mode.
inline Extended nearestInteger(Extended x) { return std::nearbyint(x); }
inline std::to_chars_result toScientificChars(char *first, char *last, Extended x, int precision)
{
    return std::to_chars(first, last, x, std::chars_format::scientific, precision);
}

} // namespace motion

#endif
