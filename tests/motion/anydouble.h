// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The doubles that the comparisons of the core's decimal reader and digit
// writer with the standard library draw.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace anydouble {

// A tenth in an unoptimised build, which the sanitizers slow down further.
#ifdef NDEBUG
inline constexpr int kCases = 1'000'000;
#else
inline constexpr int kCases = 100'000;
#endif

// Finite positive doubles of every kind: any bits (subnormals included),
// round decimals, halves and other short binary fractions (whose digits end
// in a 5 exactly half way), values near the ends of the range, and values
// whose binary exponent lies at the ends of the way through machine words
// or at its change from 64 to 128 bits.
inline double anyDouble(std::mt19937_64 &random)
{
    for (;;) {
        double value = 0.0;
        switch (random() % 6) {
        case 0:
            value = std::bit_cast<double>(random() >> 1);
            break;
        case 1:
            value = static_cast<double>(random() % 100'000'000) / std::array{1.0, 10.0, 1000.0, 1e6}[random() % 4];
            break;
        case 2:
            value = static_cast<double>(random() % 100'000) / std::array{2.0, 4.0, 8.0, 1024.0}[random() % 4];
            break;
        case 3: {
            const std::uint64_t biased =
                std::array{1075 - 126, 1075 - 62, 1075 + 10}[random() % 3] + random() % 4;
            value = std::bit_cast<double>(biased << 52 | random() % (std::uint64_t{1} << 52));
            break;
        }
        case 4:
            value = std::bit_cast<double>(random() % 0x0040000000000000u);
            break;
        default:
            value = std::bit_cast<double>(0x7FE0000000000000u - random() % 0x0040000000000000u);
            break;
        }
        if (std::isfinite(value) && value > 0.0)
            return value;
    }
}

} // namespace anydouble
