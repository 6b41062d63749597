// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The fields of the x87 80-bit extended format, the one place that states
// them: a 16-bit word of sign and 15-bit biased exponent, and a 64-bit
// significand whose top bit is the integer bit, set in every normal value.
// A normal value is 1.f × 2^(biased exponent - kExponentBias); the biased
// exponent 0 holds zero and the subnormals (0.f × 2^kMinNormalPower), the
// biased exponent kExponentMask infinity and NaN.
namespace motion::x87 {

inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr int kExponentBias = 16383;
inline constexpr int kSignificandBits = 64;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << (kSignificandBits - 1);

// The power of two of the leading bit: of the largest finite value, of the
// smallest normal one and of the smallest subnormal one.
inline constexpr int kMaxPower = kExponentMask - 1 - kExponentBias;
inline constexpr int kMinNormalPower = 1 - kExponentBias;
inline constexpr int kMinSubnormalPower = kMinNormalPower - (kSignificandBits - 1);

} // namespace motion::x87
