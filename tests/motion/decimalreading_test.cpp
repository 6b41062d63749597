// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's reader of decimal numbers: known roundings, then a million
// numbers against std::from_chars of a library that has it.

#include "anydouble.h"
#include "decimalreading.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace {

struct Parts {
    bool negative = false;
    std::string intDigits, fracDigits;
    int exponent = 0;
};

// "d.ddd…e±x" as printf writes it.
Parts partsOf(const std::string &text)
{
    Parts parts;
    std::size_t at = 0;
    if (text[at] == '-') {
        parts.negative = true;
        ++at;
    }
    const std::size_t point = text.find('.', at), e = text.find('e', at);
    const std::size_t intEnd = std::min(point, e);
    parts.intDigits = text.substr(at, intEnd - at);
    if (point != std::string::npos)
        parts.fracDigits = text.substr(point + 1, e - point - 1);
    if (e != std::string::npos)
        parts.exponent = std::stoi(text.substr(e + 1));
    return parts;
}

std::optional<double> read(const Parts &parts)
{
    return motion::nearestDouble(parts.negative, parts.intDigits, parts.fracDigits, parts.exponent);
}

// The tie between 1 and the next double, 1 + 2^-53, in all its digits.
const std::string kTieAboveOne = "1.00000000000000011102230246251565404236316680908203125";

TEST(DecimalReading, KnownRoundings)
{
    struct Case {
        const char *name;
        std::string text;
        std::optional<std::uint64_t> bits; // nothing: beyond the largest double
    };
    const Case cases[] = {
        {"a tenth", "1e-1", 0x3FB999999999999Au},
        {"short decimal", "-1234.5e0", 0xC0934A0000000000u},
        {"2^53 + 1 ties to the even 2^53", "9007199254740993", 0x4340000000000000u},
        {"2^53 + 3 ties to the even 2^53 + 4", "9007199254740995", 0x4340000000000002u},
        {"many digits", "123456789012345678901234567890", 0x45F8EE90FF6C373Eu},
        {"tie above one, to even", kTieAboveOne, 0x3FF0000000000000u},
        {"just above the tie", kTieAboveOne + "000001", 0x3FF0000000000001u},
        {"just below the tie", kTieAboveOne.substr(0, kTieAboveOne.size() - 1) + "4999", 0x3FF0000000000000u},
        {"above the tie far beyond the kept digits", kTieAboveOne + std::string(900, '0') + "1", 0x3FF0000000000001u},
        {"largest subnormal, not the smallest normal", "2.2250738585072011e-308", 0x000FFFFFFFFFFFFFu},
        {"smallest subnormal", "4.9406564584124654e-324", 0x0000000000000001u},
        {"under half the smallest subnormal", "2.4703282292062327e-324", 0x0000000000000000u},
        {"over half the smallest subnormal", "2.4703282292062328e-324", 0x0000000000000001u},
        {"far below the range", "-1e-400", 0x8000000000000000u},
        {"zero digits with any exponent", "-0.000e400", 0x8000000000000000u},
        {"largest double", "1.7976931348623158e308", 0x7FEFFFFFFFFFFFFFu},
        {"rounds to infinity", "1.7976931348623159e308", std::nullopt},
        {"far beyond the range", "1e400", std::nullopt},
        {"leading and trailing zeros", "000012.5000e-1", 0x3FF4000000000000u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> value = read(partsOf(c.text));
        ASSERT_EQ(value.has_value(), c.bits.has_value());
        if (value) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), *c.bits);
        }
    }
}

// The two parts may be empty; the exponent comes apart from the digits.
TEST(DecimalReading, EmptyParts)
{
    EXPECT_EQ(motion::nearestDouble(false, "", "5", 0), 0.5);
    EXPECT_EQ(motion::nearestDouble(false, "25", "", -1), 2.5);
    const std::optional<double> zero = motion::nearestDouble(true, "", "", 7);
    ASSERT_TRUE(zero);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*zero), 0x8000000000000000u);
}

#if defined(__cpp_lib_to_chars) && !defined(_LIBCPP_VERSION)

// Numbers as a field may hold them: doubles written with 0 to 25 digits,
// ties between two neighbouring doubles written out in full, and just above
// or below them, and digits typed at random with any exponent.
Parts anyNumber(std::mt19937_64 &random)
{
    static char buffer[1200];
    Parts parts;
    switch (random() % 4) {
    case 0:
    case 1:
        std::snprintf(buffer, sizeof buffer, "%.*e", static_cast<int>(random() % 26), anydouble::anyDouble(random));
        parts = partsOf(buffer);
        break;
    case 2: {
        const double low = anydouble::anyDouble(random);
        const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
        // A long double of fewer than 54 bits never holds the tie.
        if constexpr (std::numeric_limits<long double>::digits < 54)
            return anyNumber(random);
        // The tie is low and half the step to high, both exact here. The
        // sum of low and high would overflow at the top of double's range
        // where long double has no wider range (a pair of doubles on
        // ppc64el). Such a pair cannot hold half a step below the smallest
        // normal double either: those ties are drawn where long double is
        // wider (x86, arm64), and another number here.
        const long double halfStep = (static_cast<long double>(high) - low) / 2;
        const long double tie = low + halfStep;
        if (!(tie > low && tie < high && tie - low == halfStep && high - tie == halfStep))
            return anyNumber(random);
        std::snprintf(buffer, sizeof buffer, "%.800Le", tie);
        parts = partsOf(buffer);
        parts.fracDigits.erase(parts.fracDigits.find_last_not_of('0') + 1);
        switch (random() % 4) {
        case 0: // above
            parts.fracDigits += std::string(random() % 40, '0') + "1";
            break;
        case 1: // below
            if (!parts.fracDigits.empty())
                parts.fracDigits.pop_back();
            break;
        default:
            break;
        }
        break;
    }
    default: {
        for (int digits = static_cast<int>(random() % 30); digits > 0; --digits)
            parts.intDigits += static_cast<char>('0' + random() % 10);
        for (int digits = static_cast<int>(random() % 30); digits > 0; --digits)
            parts.fracDigits += static_cast<char>('0' + random() % 10);
        parts.exponent = static_cast<int>(random() % 760) - 380;
        break;
    }
    }
    parts.negative = random() % 2 != 0;
    return parts;
}

TEST(DecimalReading, LikeTheLibrary)
{
    std::mt19937_64 random(4);
    for (int i = 0; i < anydouble::kCases; ++i) {
        const Parts parts = anyNumber(random);
        const std::string text = std::string(parts.negative ? "-" : "") + (parts.intDigits.empty() ? "0" : parts.intDigits)
                                 + "." + (parts.fracDigits.empty() ? "0" : parts.fracDigits) + "e"
                                 + std::to_string(parts.exponent);
        double expected = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(end, text.data() + text.size()) << text;
        const std::optional<double> value = read(parts);
        if (error == std::errc::result_out_of_range) {
            // Out of the range: beyond the largest double where the number
            // is 1 or more, else rounded to zero.
            const std::string digits = parts.intDigits + parts.fracDigits;
            const std::size_t first = digits.find_first_not_of('0');
            ASSERT_NE(first, std::string::npos) << text;
            if (static_cast<long>(parts.intDigits.size()) - static_cast<long>(first) + parts.exponent > 0) {
                ASSERT_FALSE(value) << text;
            } else {
                ASSERT_TRUE(value) << text;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), parts.negative ? 0x8000000000000000u : 0u) << text;
            }
            continue;
        }
        ASSERT_EQ(error, std::errc{}) << text;
        ASSERT_TRUE(value) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

#endif

} // namespace
