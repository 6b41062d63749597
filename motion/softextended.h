// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extendedformat.h"

#include <bit>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace motion {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the extended format is built on IEEE 754 binary64 doubles, which this processor lacks");

// The x87 80-bit extended format in software, for processors whose long
// double is something else: a sign, a 15-bit biased exponent and a 64-bit
// significand with an explicit integer bit, subnormals included. Every
// operation rounds to nearest, ties to even, exactly as the x87 unit does in
// extended precision, overflowing to infinity; so every digit and pixel that
// depends on an intermediate result comes out as on x86.
//
// The arithmetic is done by GNU MPFR at 64 bits with the exponent range of
// the format and its subnormal rounding; the conversions from integers and
// doubles are exact and work on the bits.
class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0

    // Exact, as every double is a value of the format.
    constexpr SoftExtended(double value) { *this = fromDouble(value); }

    // Exact for every integer of up to 64 bits.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value)
    {
        if constexpr (std::is_signed_v<Integer>) {
            const auto wide = static_cast<std::int64_t>(value);
            // The magnitude of INT64_MIN wraps to itself, which is its
            // magnitude as an unsigned number.
            *this = fromMagnitude(wide < 0, wide < 0 ? 0 - static_cast<std::uint64_t>(wide)
                                                     : static_cast<std::uint64_t>(wide));
        } else {
            *this = fromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }

    // The sign and exponent word and the significand of the 80-bit format.
    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.m_signExponent = signExponent;
        x.m_significand = significand;
        return x;
    }
    constexpr std::uint16_t signExponent() const { return m_signExponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    // Rounded to nearest, ties to even, into the double range: infinity
    // beyond it, subnormals below it.
    explicit operator double() const;

    // The value of an integral number as a 64-bit integer; like the x87
    // unit, the most negative integer for NaN and for anything out of range.
    explicit operator std::int64_t() const;

    friend SoftExtended operator+(const SoftExtended &a, const SoftExtended &b);
    friend SoftExtended operator-(const SoftExtended &a, const SoftExtended &b);
    friend SoftExtended operator*(const SoftExtended &a, const SoftExtended &b);
    friend SoftExtended operator/(const SoftExtended &a, const SoftExtended &b);
    friend constexpr SoftExtended operator-(const SoftExtended &a)
    {
        return fromBits(a.m_signExponent ^ x87::kSignBit, a.m_significand);
    }

    // NaN is unordered and unequal to everything; +0 equals -0.
    friend constexpr bool operator==(const SoftExtended &a, const SoftExtended &b)
    {
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(const SoftExtended &a, const SoftExtended &b)
    {
        if (a.isNaN() || b.isNaN())
            return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero())
            return std::partial_ordering::equivalent;
        const bool aNegative = a.isNegative();
        if (aNegative != b.isNegative())
            return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
        // With the integer bit explicit, the order of (exponent, significand)
        // is the order of the magnitudes, subnormals and infinity included.
        const auto magnitude = [](const SoftExtended &x) {
            return std::pair(x.m_signExponent & x87::kExponentMask, x.m_significand);
        };
        const std::strong_ordering order = magnitude(a) <=> magnitude(b);
        return aNegative ? 0 <=> order : std::partial_ordering(order);
    }

    friend constexpr bool isFinite(const SoftExtended &x)
    {
        return (x.m_signExponent & x87::kExponentMask) != x87::kExponentMask;
    }
    friend constexpr SoftExtended magnitude(const SoftExtended &x)
    {
        return fromBits(x.m_signExponent & x87::kExponentMask, x.m_significand);
    }
    // The nearest integer, halves to the even one.
    friend SoftExtended nearestInteger(const SoftExtended &x);

    // The text std::to_chars writes for a long double in the scientific form
    // with `precision` decimals after the point: the exact binary value
    // rounded to nearest, ties to even.
    friend std::to_chars_result toScientificChars(char *first, char *last, const SoftExtended &x,
                                                  int precision);

private:
    constexpr bool isNegative() const { return (m_signExponent & x87::kSignBit) != 0; }
    constexpr bool isZero() const { return m_significand == 0 && (m_signExponent & x87::kExponentMask) == 0; }
    constexpr bool isNaN() const { return !isFinite(*this) && (m_significand << 1) != 0; }

    static constexpr SoftExtended fromMagnitude(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return fromBits(negative ? x87::kSignBit : 0, 0);
        const int shift = std::countl_zero(magnitude);
        const std::uint16_t sign = negative ? x87::kSignBit : 0;
        return fromBits(static_cast<std::uint16_t>(sign | (x87::kExponentBias + 63 - shift)), magnitude << shift);
    }

    static constexpr SoftExtended fromDouble(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const std::uint16_t sign = (bits >> 63) != 0 ? x87::kSignBit : 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7FF) // infinity, or NaN with its payload kept
            return fromBits(sign | x87::kExponentMask, x87::kIntegerBit | (fraction << 11));
        if (exponent == 0) {
            if (fraction == 0)
                return fromBits(sign, 0);
            // A subnormal double is a normal number here: fraction × 2^-1074.
            const int shift = std::countl_zero(fraction);
            return fromBits(static_cast<std::uint16_t>(sign | (x87::kExponentBias - 1074 + 63 - shift)),
                            fraction << shift);
        }
        return fromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + x87::kExponentBias)),
                        x87::kIntegerBit | (fraction << 11));
    }

    std::uint64_t m_significand = 0;
    std::uint16_t m_signExponent = 0;
};

// Also found by name, not only through their argument.
constexpr bool isFinite(const SoftExtended &x);
constexpr SoftExtended magnitude(const SoftExtended &x);
SoftExtended nearestInteger(const SoftExtended &x);
// As std::to_chars in the scientific format, for a precision of 0 to 100.
std::to_chars_result toScientificChars(char *first, char *last, const SoftExtended &x, int precision);

} // namespace motion
