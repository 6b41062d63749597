// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "softextended.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cmath>
#include <iterator>
#include <string_view>
#include <gmp.h>
#include <mpfr.h>

namespace motion {
namespace {

static_assert(MPFR_VERSION_MAJOR >= 4, "the extended format needs GNU MPFR 4 or later");
static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32,
              "the extended format needs GMP limbs of 32 or 64 bits without nail bits");

constexpr mpfr_prec_t kPrecision = x87::kSignificandBits;
constexpr int kLimbs = kPrecision / GMP_NUMB_BITS;

// MPFR holds a number as 0.1xxx × 2^e, the format as 1.xxx × 2^p, so e is
// p + 1: the largest finite value is just below 2^16384, the smallest normal
// one is 2^-16382 (e = -16381) and the smallest subnormal one 2^-16445
// (e = -16444). mpfr_subnormalize then rounds every result with an exponent
// below kMinNormalExponent to the bits the format keeps for it.
constexpr mpfr_exp_t kMaxExponent = x87::kMaxPower + 1;
constexpr mpfr_exp_t kMinNormalExponent = x87::kMinNormalPower + 1;
constexpr mpfr_exp_t kMinExponent = x87::kMinSubnormalPower + 1;

// The exponent range is per thread, and nothing else in the program uses
// MPFR, so it is set once in each thread before its first operation. Every
// MPFR allows this range; should one not, nothing could be computed right.
void useFormatRange()
{
    thread_local const bool ready = [] {
        if (mpfr_set_emin(kMinExponent) != 0 || mpfr_set_emax(kMaxExponent) != 0)
            std::abort();
        return true;
    }();
    (void)ready;
}

// An MPFR number of 64 bits on limbs of its own, through MPFR's interface for
// numbers on the caller's memory: making one allocates nothing. (MPFR itself
// still takes temporary memory in a few operations: the second rounding of a
// subnormal result, some quotients, the decimal digits.) It stays where it
// was made (no copy, no move), as MPFR points at its limbs.
class Number {
public:
    // +0
    Number() { initialize(MPFR_ZERO_KIND, 0); }

    explicit Number(const SoftExtended &x)
    {
        const int sign = (x.signExponent() & x87::kSignBit) != 0 ? -1 : 1;
        const int biased = x.signExponent() & x87::kExponentMask;
        std::uint64_t significand = x.significand();
        // An exponent without the integer bit (which no operation makes) is
        // an invalid operand to the x87 unit, as infinity and NaN are.
        if (biased == x87::kExponentMask || (biased != 0 && (significand & x87::kIntegerBit) == 0)) {
            if (biased == x87::kExponentMask && (significand << 1) == 0)
                initialize(sign * MPFR_INF_KIND, 0);
            else
                initialize(MPFR_NAN_KIND, 0);
            return;
        }
        if (significand == 0) {
            initialize(sign * MPFR_ZERO_KIND, 0);
            return;
        }
        mpfr_exp_t exponent = biased - x87::kExponentBias + 1;
        if (biased == 0) {
            const int shift = std::countl_zero(significand);
            significand <<= shift;
            exponent = kMinNormalExponent - shift;
        }
        for (int i = 0; i < kLimbs; ++i)
            m_limbs[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
        initialize(sign * MPFR_REGULAR_KIND, exponent);
    }

    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

    SoftExtended extended() const
    {
        const int kind = mpfr_custom_get_kind(m_value);
        const std::uint16_t sign = kind < 0 ? x87::kSignBit : 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_NAN_KIND: // the x87 unit's default NaN
            return SoftExtended::fromBits(x87::kSignBit | x87::kExponentMask, std::uint64_t{3} << 62);
        case MPFR_INF_KIND:
            return SoftExtended::fromBits(sign | x87::kExponentMask, x87::kIntegerBit);
        case MPFR_ZERO_KIND:
            return SoftExtended::fromBits(sign, 0);
        default:
            break;
        }
        const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(m_value));
        std::uint64_t significand = 0;
        for (int i = 0; i < kLimbs; ++i)
            significand |= static_cast<std::uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS);
        const mpfr_exp_t exponent = mpfr_custom_get_exp(m_value);
        if (exponent < kMinNormalExponent) // subnormal: the bits shifted out are zeros
            return SoftExtended::fromBits(sign, significand >> (kMinNormalExponent - exponent));
        return SoftExtended::fromBits(static_cast<std::uint16_t>(sign | (exponent + x87::kExponentBias - 1)),
                                      significand);
    }

private:
    static_assert(mpfr_custom_get_size(kPrecision) == sizeof(mp_limb_t[kLimbs]));

    // A number of the given kind, its sign that of `kind`; for a regular one
    // the exponent and the limbs already written.
    void initialize(int kind, mpfr_exp_t exponent)
    {
        mpfr_custom_init(m_limbs, kPrecision);
        mpfr_custom_init_set(m_value, kind, exponent, kPrecision, m_limbs);
    }

    mp_limb_t m_limbs[kLimbs] = {};
    mpfr_t m_value;
};

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// One rounding to 64 bits, and for a tiny result the second rounding to the
// subnormal's fewer bits, which knows from `inexact` which way the first one
// went and so rounds as if once from the exact value.
SoftExtended apply(Operation operation, const SoftExtended &a, const SoftExtended &b)
{
    useFormatRange();
    const Number x(a);
    const Number y(b);
    Number result;
    const int inexact = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), inexact, MPFR_RNDN);
    return result.extended();
}

} // namespace

SoftExtended operator+(const SoftExtended &a, const SoftExtended &b) { return apply(mpfr_add, a, b); }
SoftExtended operator-(const SoftExtended &a, const SoftExtended &b) { return apply(mpfr_sub, a, b); }
SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) { return apply(mpfr_mul, a, b); }
SoftExtended operator/(const SoftExtended &a, const SoftExtended &b) { return apply(mpfr_div, a, b); }

SoftExtended nearestInteger(const SoftExtended &x)
{
    useFormatRange();
    const Number value(x);
    Number result;
    // An integer of the format needs no more than its 64 bits: exact.
    mpfr_rint(result.get(), value.get(), MPFR_RNDN);
    return result.extended();
}

SoftExtended::operator double() const
{
    // Rounds once, from the exact value, to the bits a double keeps at its
    // exponent (53, fewer for a subnormal double), ties to even; beyond the
    // largest double, infinity. Works on the bits, as the x87 unit stores a
    // double.
    const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = 0x7FF0000000000000u;
    const int biased = m_signExponent & x87::kExponentMask;
    if (biased == x87::kExponentMask || (biased != 0 && (m_significand & x87::kIntegerBit) == 0)) {
        if (biased == x87::kExponentMask && m_significand == x87::kIntegerBit)
            return std::bit_cast<double>(sign | kInfinity);
        if (biased == x87::kExponentMask && (m_significand & x87::kIntegerBit) != 0) // NaN: quiet, payload cut
            return std::bit_cast<double>(sign | kInfinity | std::uint64_t{1} << 51 | (m_significand << 1 >> 12));
        return std::bit_cast<double>(0xFFF8000000000000u); // an invalid encoding: the default NaN
    }
    if (m_significand == 0)
        return std::bit_cast<double>(sign);

    // The value is significand × 2^(power - 63) with the top bit set.
    const int shift = std::countl_zero(m_significand);
    const std::uint64_t significand = m_significand << shift;
    const int power = (biased == 0 ? x87::kMinNormalPower : biased - x87::kExponentBias) - shift;
    if (power > 1023)
        return std::bit_cast<double>(sign | kInfinity);
    // The bits kept: 53 for a normal double, down to 2^-1074 for a subnormal.
    const int kept = power >= -1022 ? 53 : power + 1075;
    if (kept < 0)
        return std::bit_cast<double>(sign);
    std::uint64_t mantissa = kept == 0 ? 0 : significand >> (64 - kept);
    const std::uint64_t dropped = kept == 0 ? significand : significand << kept; // left aligned
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (dropped > kHalf || (dropped == kHalf && (mantissa & 1) != 0))
        ++mantissa; // may carry into the exponent, up to infinity
    // The integer bit of a normal double adds one to the exponent field.
    const std::uint64_t exponentField = power >= -1022 ? static_cast<std::uint64_t>(power + 1022) << 52 : 0;
    return std::bit_cast<double>(sign | (exponentField + mantissa));
}

SoftExtended::operator std::int64_t() const
{
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    const int biased = m_signExponent & x87::kExponentMask;
    if (biased < x87::kExponentBias)
        return 0; // |x| < 1, an integral value here is zero
    const int power = biased - x87::kExponentBias; // 2^power <= |x| < 2^(power+1)
    if (power > 63)
        return kIndefinite;
    const std::uint64_t magnitude = m_significand >> (63 - power);
    if (isNegative())
        return magnitude <= std::uint64_t{1} << 63 ? static_cast<std::int64_t>(0 - magnitude) : kIndefinite;
    return power < 63 ? static_cast<std::int64_t>(magnitude) : kIndefinite;
}

std::to_chars_result toScientificChars(char *first, char *last, const SoftExtended &x, int precision)
{
    // d.ddd…e±XX for finite values, and the texts of std::to_chars for
    // infinity and NaN, written here: the library's writer of doubles at a
    // precision brings about 100 KB of tables into the WebAssembly module.
    if (!isFinite(x)) {
        const double value = static_cast<double>(x);
        const std::string_view text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                                        : (std::signbit(value) ? "-inf" : "inf");
        if (static_cast<std::size_t>(last - first) < text.size())
            return {last, std::errc::value_too_large};
        return {std::copy(text.begin(), text.end(), first), std::errc()};
    }
    if (precision < 0 || precision > 100)
        return {last, std::errc::value_too_large};
    useFormatRange();
    const Number value(x);
    char digits[128];
    mpfr_exp_t exponent = 0;
    const bool zero = mpfr_zero_p(value.get());
    if (zero) {
        std::fill_n(digits, precision + 1, '0');
        digits[precision + 1] = '\0';
    } else {
        mpfr_get_str(digits, &exponent, 10, static_cast<std::size_t>(precision) + 1, value.get(), MPFR_RNDN);
        --exponent; // 0.d1d2… × 10^e is d1.d2… × 10^(e-1)
    }
    const char *digit = digits;
    const bool negative = x < 0 || (zero && (x.signExponent() & x87::kSignBit) != 0);
    if (*digit == '-')
        ++digit;

    char text[160];
    char *out = text;
    if (negative)
        *out++ = '-';
    *out++ = *digit++;
    if (precision > 0) {
        *out++ = '.';
        out = std::copy_n(digit, precision, out);
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const long magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        *out++ = '0';
    out = std::to_chars(out, std::end(text), magnitude).ptr;

    const std::size_t length = static_cast<std::size_t>(out - text);
    if (static_cast<std::size_t>(last - first) < length)
        return {last, std::errc::value_too_large};
    return {std::copy_n(text, length, first), std::errc()};
}

} // namespace motion
