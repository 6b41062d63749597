// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended type against the x87 unit itself: every operation the
// core uses, on random operands drawn where rounding is delicate (exponent
// gaps around the significand's width, subnormal and overflowing results,
// halves, the double range's edges) and on hand-picked edge cases, must give
// the same bits. TACHOPLAN_EXTENDED_OPERANDS sets how many random operands
// each operation gets (default 200000).

#include "softextended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384 && __LDBL_MIN_EXP__ == -16381

namespace {

using motion::SoftExtended;
using Native = long double;

constexpr std::uint16_t kSign = 0x8000;
constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFE;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

Native native(Bits b)
{
    Native x = 0;
    std::memcpy(&x, &b.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&x) + 8, &b.signExponent, 2);
    return x;
}

SoftExtended soft(Bits b) { return SoftExtended::fromBits(b.signExponent, b.significand); }

Bits bits(Native x)
{
    Bits b{};
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char *>(&x) + 8, 2);
    return b;
}

Bits bits(const SoftExtended &x) { return {x.signExponent(), x.significand()}; }

bool isNaN(Bits b) { return (b.signExponent & 0x7FFF) == 0x7FFF && (b.significand << 1) != 0; }

// Equal bits, or both NaN (whose payload the core never looks at).
bool same(Bits a, Bits b)
{
    if (isNaN(a) || isNaN(b))
        return isNaN(a) && isNaN(b);
    return a.signExponent == b.signExponent && a.significand == b.significand;
}

std::string hex(Bits b)
{
    std::ostringstream out;
    out << std::hex << b.signExponent << ':' << b.significand;
    return out.str();
}

int operandCount()
{
    const char *text = std::getenv("TACHOPLAN_EXTENDED_OPERANDS");
    return text ? std::atoi(text) : 200000;
}

// The number significand / 2^63 × 2^(biased - bias): below the normal range a
// subnormal (or zero) with the bits that fit, above it the largest exponent.
Bits number(bool negative, int biased, std::uint64_t significand)
{
    const std::uint16_t sign = negative ? kSign : 0;
    if (biased > kMaxBiased)
        return {static_cast<std::uint16_t>(sign | kMaxBiased), significand};
    if (biased >= 1)
        return {static_cast<std::uint16_t>(sign | biased), significand};
    const int shift = 1 - biased;
    return {sign, shift >= 64 ? 0 : significand >> shift};
}

// Operands whose bits lie where rounding is delicate.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : m_random(seed) { }

    std::uint64_t next() { return m_random(); }
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // Random bits, or a random head followed by all zeros or all ones, which
    // puts exact halves and long carries within reach.
    std::uint64_t significand()
    {
        const std::uint64_t r = next();
        const int head = uniform(1, 64);
        const std::uint64_t tailMask = head == 64 ? 0 : ~std::uint64_t{0} >> head;
        switch (uniform(0, 3)) {
        case 0:
            return (r & ~tailMask) | kTop;
        case 1:
            return r | tailMask | kTop;
        default:
            return r | kTop;
        }
    }

    std::uint16_t sign() { return (next() & 1) != 0 ? kSign : 0; }

    Bits withExponent(int biased) { return number(next() & 1, biased, significand()); }

    Bits any()
    {
        switch (uniform(0, 19)) {
        case 0:
            return withExponent(uniform(-70, 0)); // subnormal
        case 1:
            return {sign(), 0};
        default:
            return withExponent(uniform(1, kMaxBiased));
        }
    }

    // A double's bits, any of them.
    double anyDouble()
    {
        double d;
        const std::uint64_t r = next();
        std::memcpy(&d, &r, sizeof d);
        return d;
    }

private:
    std::mt19937_64 m_random;
};

using NativeOperation = std::function<Native(Native, Native)>;
using SoftOperation = std::function<SoftExtended(const SoftExtended &, const SoftExtended &)>;

// The operands' exponents: for + and -, apart by a small gap, one of the
// gaps around the significand's width, or anything; for × and ÷ chosen so
// that the result lands near the subnormal range, near overflow, or
// anywhere.
enum class Spread { Sum, Product, Quotient };

std::pair<Bits, Bits> operandPair(Operands &r, Spread spread)
{
    if (spread == Spread::Sum) {
        const int e = r.uniform(0, 3) == 0 ? r.uniform(-64, 140) : r.uniform(1, kMaxBiased);
        int gap;
        switch (r.uniform(0, 3)) {
        case 0:
            gap = r.uniform(-3, 3);
            break;
        case 1:
            gap = r.uniform(62, 67) * (r.uniform(0, 1) ? 1 : -1);
            break;
        case 2:
            gap = r.uniform(-130, 130);
            break;
        default:
            return {r.any(), r.any()};
        }
        return {r.withExponent(e), r.withExponent(e + gap)};
    }
    int target; // the biased exponent the result is aimed at
    switch (r.uniform(0, 3)) {
    case 0:
        target = r.uniform(-70, 3);
        break;
    case 1:
        target = r.uniform(kMaxBiased - 3, kMaxBiased + 2);
        break;
    default:
        return {r.any(), r.any()};
    }
    const int e = r.uniform(1, kMaxBiased);
    const int other = spread == Spread::Product ? target - e + kBias : e - target + kBias;
    return {r.withExponent(e), r.withExponent(other)};
}

struct BinaryCase {
    const char *name;
    NativeOperation native;
    SoftOperation soft;
    Spread spread;
};

const BinaryCase kBinaryCases[] = {
    {"+", std::plus<Native>(), [](auto &a, auto &b) { return a + b; }, Spread::Sum},
    {"-", std::minus<Native>(), [](auto &a, auto &b) { return a - b; }, Spread::Sum},
    {"*", std::multiplies<Native>(), [](auto &a, auto &b) { return a * b; }, Spread::Product},
    {"/", std::divides<Native>(), [](auto &a, auto &b) { return a / b; }, Spread::Quotient},
};

// Adds a failure for the first few differences and counts them all. The
// description is only made for a difference.
class Differences {
public:
    template <typename Describe>
    void check(bool equal, Describe describe)
    {
        if (equal)
            return;
        if (++m_count <= 5)
            ADD_FAILURE() << describe();
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

void checkBinary(const BinaryCase &op, Bits a, Bits b, Differences &differences)
{
    const Bits expected = bits(op.native(native(a), native(b)));
    const Bits actual = bits(op.soft(soft(a), soft(b)));
    differences.check(same(expected, actual), [&] {
        return hex(a) + " " + op.name + " " + hex(b) + ": x87 " + hex(expected) + ", software " + hex(actual);
    });
}

std::string nativeChars(Native x)
{
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), x, std::chars_format::scientific, 17).ptr;
    return std::string(text, end);
}

std::string softChars(const SoftExtended &x)
{
    char text[64];
    const auto [end, error] = toScientificChars(std::begin(text), std::end(text), x, 17);
    return error == std::errc() ? std::string(text, end) : "error";
}

// The unary operations and conversions on one operand, with the decimal
// digits when `digits` is set.
void checkUnary(Bits a, Differences &differences, bool digits = true)
{
    const Native x = native(a);
    const SoftExtended y = soft(a);
    differences.check(same(bits(std::nearbyint(x)), bits(nearestInteger(y))),
                      [&] { return "nearest integer of " + hex(a); });
    differences.check(same(bits(Native(static_cast<double>(x))), bits(Native(static_cast<double>(y)))),
                      [&] { return "double of " + hex(a); });
    differences.check(same(bits(-x), bits(-y)), [&] { return "negation of " + hex(a); });
    differences.check(same(bits(std::fabs(x)), bits(magnitude(y))), [&] { return "magnitude of " + hex(a); });
    differences.check(std::isfinite(x) == isFinite(y), [&] { return "finiteness of " + hex(a); });
    if (digits && std::isfinite(x))
        differences.check(nativeChars(x) == softChars(y), [&] {
            return "digits of " + hex(a) + ": x87 " + nativeChars(x) + ", software " + softChars(y);
        });
    const Native rounded = std::nearbyint(x);
    if (rounded >= -0x1p63L && rounded < 0x1p63L)
        differences.check(static_cast<std::int64_t>(rounded) == static_cast<std::int64_t>(nearestInteger(y)),
                          [&] { return "64-bit integer of " + hex(a); });
}

void checkComparisons(Bits a, Bits b, Differences &differences)
{
    const Native x = native(a), y = native(b);
    const SoftExtended u = soft(a), v = soft(b);
    differences.check((x < y) == (u < v) && (x <= y) == (u <= v) && (x > y) == (u > v)
                          && (x >= y) == (u >= v) && (x == y) == (u == v) && (x != y) == (u != v),
                      [&] { return "comparison of " + hex(a) + " and " + hex(b); });
}

} // namespace

TEST(SoftExtended, ArithmeticRoundsLikeX87OnRandomOperands)
{
    const int count = operandCount();
    for (const BinaryCase &op : kBinaryCases) {
        SCOPED_TRACE(op.name);
        Operands r(20260101 + op.name[0]);
        Differences differences;
        for (int i = 0; i < count; ++i) {
            const auto [a, b] = operandPair(r, op.spread);
            checkBinary(op, a, b, differences);
        }
        EXPECT_EQ(differences.count(), 0) << "of " << count;
    }
}

TEST(SoftExtended, ConversionsRoundingAndDigitsLikeX87OnRandomOperands)
{
    const int count = operandCount();
    Operands r(20260102);
    Differences differences;
    for (int i = 0; i < count; ++i) {
        // Any value; one near the double range's ends; one near a half. The
        // digits of values far beyond the double range, which the core never
        // writes, take long to make; a few of them are enough.
        checkUnary(r.any(), differences, i % 16 == 0);
        const int doubleEdge = r.uniform(0, 1) ? r.uniform(kBias + 1020, kBias + 1025)
                                               : r.uniform(kBias - 1022 - 56, kBias - 1020);
        checkUnary(r.withExponent(doubleEdge), differences);
        checkUnary(bits(Native(static_cast<std::int64_t>(r.next()) >> r.uniform(1, 63)) + 0.5L), differences);

        const double d = r.anyDouble();
        differences.check(same(bits(Native(d)), bits(SoftExtended(d))),
                          [&] { return "conversion of double " + std::to_string(d); });
        const auto n = static_cast<std::int64_t>(r.next()) >> r.uniform(0, 63);
        differences.check(same(bits(Native(n)), bits(SoftExtended(n))),
                          [&] { return "conversion of " + std::to_string(n); });
        const auto u = static_cast<std::uint64_t>(n);
        differences.check(same(bits(Native(u)), bits(SoftExtended(u))),
                          [&] { return "conversion of " + std::to_string(u); });

        const Bits a = r.any();
        checkComparisons(a, r.uniform(0, 3) == 0 ? a : r.any(), differences);
    }
    EXPECT_EQ(differences.count(), 0) << "of " << count;
}

TEST(SoftExtended, EdgeCasesLikeX87)
{
    const Bits largest{kMaxBiased, ~std::uint64_t{0}};
    const Bits smallestNormal{1, kTop};
    const Bits largestSubnormal{0, kTop - 1};
    const Bits smallest{0, 1};
    const Bits one{kBias, kTop};
    const Bits oneAndUlp{kBias, kTop | 1};
    const Bits infinity{0x7FFF, kTop};
    const Bits zero{0, 0};
    const Bits minusZero{kSign, 0};
    const auto withExponent = [](int biased, std::uint64_t significand, bool negative = false) {
        return number(negative, biased, significand);
    };

    Differences differences;
    const Bits special[] = {largest, smallestNormal, largestSubnormal, smallest, one, oneAndUlp, infinity, zero,
                            minusZero, Bits{0x7FFF, kTop | (kTop >> 1)}};
    for (const BinaryCase &op : kBinaryCases) {
        for (const Bits a : special) {
            for (const Bits b : special) {
                checkBinary(op, a, b, differences);
                checkBinary(op, a, withExponent(b.signExponent ^ kSign, b.significand), differences);
            }
        }
        // Gaps of 63 to 66 between the exponents, with the smaller operand
        // on either side of a half of the larger one's last unit.
        for (int gap = 62; gap <= 67; ++gap) {
            for (const std::uint64_t low : {kTop, kTop | 1, ~std::uint64_t{0}, kTop | (kTop >> 1)}) {
                for (const std::uint64_t high : {kTop, kTop | 1, ~std::uint64_t{0}}) {
                    for (const bool negative : {false, true}) {
                        checkBinary(op, withExponent(kBias, high), withExponent(kBias - gap, low, negative),
                                    differences);
                        checkBinary(op, withExponent(40, high), withExponent(40 - gap, low, negative),
                                    differences);
                    }
                }
            }
        }
    }
    // Products and quotients just below and at the smallest subnormal, and
    // right at overflow.
    const BinaryCase &times = kBinaryCases[2];
    const BinaryCase &over = kBinaryCases[3];
    for (int shift = -3; shift <= 3; ++shift) {
        for (const std::uint64_t m : {kTop, kTop | 1, kTop | (kTop >> 1), ~std::uint64_t{0}}) {
            checkBinary(times, withExponent(kBias - 16444 / 2 + shift, m), withExponent(kBias - 16444 / 2 - 1, kTop),
                        differences);
            checkBinary(over, withExponent(kBias - 16445 + 64 + shift, m), withExponent(kBias + 64, kTop),
                        differences);
            checkBinary(times, withExponent(kBias + 8191 + shift, m), withExponent(kBias + 8192, ~std::uint64_t{0}),
                        differences);
        }
    }

    // Halves, near-halves and large values for the rounding to integers;
    // the double range's edges for the conversion to double.
    for (const Native x : {0.5L, 1.5L, 2.5L, -0.5L, -1.5L, -2.5L, 0.49999999999999999999L, 4503599627370496.5L,
                           9223372036854775807.5L, -9223372036854775808.5L, 0x1p63L, 0x1p64L, 1e30L, -1e30L,
                           Native(DBL_MAX), Native(DBL_MAX) * (1 + 0x1p-54L), Native(DBL_MAX) * (1 + 0x1p-53L),
                           Native(DBL_MIN), Native(DBL_TRUE_MIN), Native(DBL_TRUE_MIN) / 2,
                           Native(DBL_TRUE_MIN) / 2 * (1 + 0x1p-60L), Native(DBL_TRUE_MIN) * 1.5L,
                           Native(DBL_MIN) * (1 - 0x1p-53L), 1 + 0x1p-53L, 1 + 0x1p-53L + 0x1p-63L}) {
        checkUnary(bits(x), differences);
        checkUnary(bits(-x), differences);
    }
    for (const Bits a : special)
        checkUnary(a, differences);
    for (const double d : {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN, 0.0, -0.0,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 3.6, 0.1})
        differences.check(same(bits(Native(d)), bits(SoftExtended(d))),
                          [&] { return "conversion of double " + std::to_string(d); });
    // 3.6 as the core writes it and as the compiler reads the literal.
    differences.check(same(bits(3.6L), bits(SoftExtended(36) / 10)), [&] { return "36 / 10"; });
    // Decimal ties at the 18th digit: an integer of 19 digits ending in 5.
    for (const std::uint64_t n : {1234567890123456785ull, 1234567890123456795ull, 9999999999999999995ull})
        differences.check(nativeChars(Native(n)) == softChars(SoftExtended(n)),
                          [&] { return "digits of " + std::to_string(n); });
    EXPECT_EQ(differences.count(), 0);
}

#else
#error "These tests compare with long double as the x87 format; the build leaves them out elsewhere"
#endif
