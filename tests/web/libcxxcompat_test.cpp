// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly build's stand-ins for the standard library (web/
// libcxxcompat.h) against the real functions of this build's library, on a
// million values each: they must agree in every character, value bit, end
// pointer and error.

#include "libcxxcompat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// A tenth in an unoptimised build, which the sanitizers slow down further.
#ifdef NDEBUG
constexpr int kCases = 1'000'000;
#else
constexpr int kCases = 100'000;
#endif

// Doubles of every kind: any bit pattern (subnormals, infinities, NaNs
// included), round decimals, halves and other short binary fractions (whose
// digits end in a 5 that is exactly half way), and values near the ends of
// the range, and values whose binary exponent lies near the ends of the
// short way to the digits (2^-124 to 2^11 times the 53-bit integer).
double anyDouble(std::mt19937_64 &random)
{
    switch (random() % 6) {
    case 5: {
        const std::uint64_t biased = std::array{1075 - 126, 1075 - 60, 1075 + 10}[random() % 3] + random() % 4;
        return std::bit_cast<double>(biased << 52 | random() % (std::uint64_t{1} << 52));
    }
    case 4:
        return static_cast<double>(random() % 100'000) / std::array{2.0, 4.0, 8.0, 1024.0}[random() % 4];
    case 0:
        return std::bit_cast<double>(random());
    case 1:
        return static_cast<double>(random() % 100'000'000) / std::array{1.0, 10.0, 1000.0, 1e6}[random() % 4];
    case 2:
        return std::bit_cast<double>(random() % 0x0040000000000000u | (random() % 2) << 63);
    default:
        return std::bit_cast<double>(0x7FE0000000000000u - random() % 0x0040000000000000u);
    }
}

TEST(LibcxxCompat, ToCharsScientificLikeTheLibrary)
{
    std::mt19937_64 random(1);
    for (int i = 0; i < kCases; ++i) {
        const double value = anyDouble(random);
        const int precision = i % 10 == 0 ? static_cast<int>(random() % 40) - 2 : static_cast<int>(random() % 20);
        // Now and then a buffer too short.
        const std::size_t room = i % 7 == 0 ? random() % 24 : 80;
        std::array<char, 80> expected{}, actual{};
        const auto want = std::to_chars(expected.data(), expected.data() + room, value,
                                        std::chars_format::scientific, precision);
        const auto got = libcxxcompat::to_chars(actual.data(), actual.data() + room, value,
                                                std::chars_format::scientific, precision);
        ASSERT_EQ(want.ec, got.ec) << value << " precision " << precision << " room " << room;
        ASSERT_EQ(want.ptr - expected.data(), got.ptr - actual.data()) << value << " precision " << precision;
        if (want.ec == std::errc{}) {
            ASSERT_EQ(std::string(expected.data(), want.ptr), std::string(actual.data(), got.ptr));
        }
    }
}

TEST(LibcxxCompat, ToCharsWithALongPrecision)
{
    for (const double value : {1.0 / 3.0, 4.9e-324, -1.7976931348623157e308}) {
        std::string expected(1200, '\0'), actual(1200, '\0');
        const auto want = std::to_chars(expected.data(), expected.data() + expected.size(), value,
                                        std::chars_format::scientific, 1000);
        const auto got = libcxxcompat::to_chars(actual.data(), actual.data() + actual.size(), value,
                                                std::chars_format::scientific, 1000);
        ASSERT_EQ(want.ec, std::errc{});
        EXPECT_EQ(std::string(expected.data(), want.ptr), std::string(actual.data(), got.ptr));
    }
}

// Texts from_chars may meet: numbers as the core writes them, with more or
// fewer digits, exponents that overflow or underflow, and whatever a user
// might type (signs, blanks, hexadecimal, words, stray characters).
std::string anyNumberText(std::mt19937_64 &random)
{
    static const char *const kPieces[] = {"-", "+", " ", "0x", "0X", "0", "1", "9", ".", "e", "E", "e-", "e+",
                                          "inf", "INF", "infinity", "nan", "NaN", "nan(12)", "x", "p3", "\t",
                                          "5", "00", "3", "7", ",", "e400", "e-400", "e-320", "e308", "e-308"};
    char buffer[64];
    switch (random() % 4) {
    case 0:
        std::snprintf(buffer, sizeof buffer, "%.*e", static_cast<int>(random() % 20), anyDouble(random));
        return buffer;
    case 1:
        std::snprintf(buffer, sizeof buffer, "%.*g", static_cast<int>(random() % 20), anyDouble(random));
        return buffer;
    case 2: {
        std::string text;
        for (int digits = static_cast<int>(random() % 30); digits > 0; --digits)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 2)
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(random() % (text.size() + 1)), '.');
        if (random() % 2)
            text.append(1, 'e').append(std::to_string(static_cast<int>(random() % 700) - 350));
        if (random() % 4 == 0)
            text.insert(text.begin(), '-');
        return text;
    }
    default: {
        std::string text;
        for (int pieces = 1 + static_cast<int>(random() % 5); pieces > 0; --pieces)
            text += kPieces[random() % std::size(kPieces)];
        return text;
    }
    }
}

TEST(LibcxxCompat, FromCharsLikeTheLibrary)
{
    std::mt19937_64 random(2);
    for (int i = 0; i < kCases; ++i) {
        const std::string text = anyNumberText(random);
        // The same text also cut short, as a view into a longer one.
        const std::size_t length = i % 5 == 0 ? random() % (text.size() + 1) : text.size();
        const char *const first = text.data();
        double want = 123.25, got = 123.25;
        const auto expected = std::from_chars(first, first + length, want);
        const auto actual = libcxxcompat::from_chars(first, first + length, got);
        const std::string shown(first, length);
        ASSERT_EQ(expected.ec, actual.ec) << shown;
        ASSERT_EQ(expected.ptr, actual.ptr) << shown;
        if (std::isnan(want))
            ASSERT_TRUE(std::isnan(got) && std::signbit(want) == std::signbit(got)) << shown;
        else
            ASSERT_EQ(std::bit_cast<std::uint64_t>(want), std::bit_cast<std::uint64_t>(got)) << shown;
    }
}

TEST(LibcxxCompat, BitCastRangesEqualAndPairOrder)
{
    static_assert(libcxxcompat::bit_cast<std::uint64_t>(1.0) == 0x3FF0000000000000u);
    EXPECT_EQ(libcxxcompat::bit_cast<double>(std::uint64_t{0x8000000000000000u}), -0.0);
    const std::vector<int> a{1, 2, 3};
    const std::array<int, 3> b{1, 2, 3};
    const std::array<int, 2> shorter{1, 2};
    const std::array<int, 3> other{1, 2, 4};
    EXPECT_EQ(libcxxcompat::ranges::equal(a, b), std::ranges::equal(a, b));
    EXPECT_EQ(libcxxcompat::ranges::equal(a, shorter), std::ranges::equal(a, shorter));
    EXPECT_EQ(libcxxcompat::ranges::equal(shorter, a), std::ranges::equal(shorter, a));
    EXPECT_EQ(libcxxcompat::ranges::equal(a, other), std::ranges::equal(a, other));

    // Pairs as the software extended type orders its magnitudes, and pairs
    // of doubles, whose NaNs are unordered.
    std::mt19937_64 random(3);
    for (int i = 0; i < 100'000; ++i) {
        const std::pair<int, unsigned long long> x(static_cast<int>(random() % 3), random() % 3);
        const std::pair<int, unsigned long long> y(static_cast<int>(random() % 3), random() % 3);
        ASSERT_EQ(libcxxcompat::pairThreeWay(x, y), x <=> y);
        const std::array<double, 4> values{0.0, 1.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
        const std::pair<double, double> u(values[random() % 4], values[random() % 4]);
        const std::pair<double, double> v(values[random() % 4], values[random() % 4]);
        ASSERT_EQ(libcxxcompat::pairThreeWay(u, v), u <=> v);
    }
}

} // namespace
