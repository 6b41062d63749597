// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimalreading.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// The number is D × 10^p with D the integer of its significant digits. Short
// ones (D at most 2^53, |p| at most 22) are one exact product or quotient of
// two doubles, which rounds correctly by itself. The others are worked out in
// integers of any length: with 10^p = 5^p × 2^p only the power of five needs
// multiplying or dividing, and 64 bits of the quotient or product with a
// flag for anything below them decide the rounding exactly.

namespace motion {
namespace {

// An unsigned integer in 32-bit limbs, least significant first, without
// leading zero limbs.
class BigInteger {
public:
    explicit BigInteger(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            m_limbs.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return m_limbs.empty(); }

    int bitLength() const
    {
        if (m_limbs.empty())
            return 0;
        return static_cast<int>(m_limbs.size() - 1) * 32 + std::bit_width(m_limbs.back());
    }

    // this = this × factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfFive(int power)
    {
        constexpr std::uint32_t kFiveToThe13 = 1220703125; // the largest power of five below 2^32
        for (; power >= 13; power -= 13)
            multiplyAdd(kFiveToThe13);
        std::uint32_t rest = 1;
        for (; power > 0; --power)
            rest *= 5;
        multiplyAdd(rest);
    }

    void shiftLeft(int bits)
    {
        if (isZero() || bits == 0)
            return;
        const int whole = bits / 32, part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - part);
                limb = limb << part | carry;
                carry = next;
            }
            if (carry != 0)
                m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(whole), 0);
    }

    // Whether any of the lowest `bits` bits is set.
    bool anyBitBelow(int bits) const
    {
        for (std::size_t i = 0; i < m_limbs.size() && bits > 0; ++i, bits -= 32) {
            const std::uint32_t mask = bits >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << bits) - 1;
            if ((m_limbs[i] & mask) != 0)
                return true;
        }
        return false;
    }

    // The bits from `from` upward, as far as they go, shifted down.
    BigInteger shiftedRight(int from) const
    {
        BigInteger result;
        const std::size_t whole = static_cast<std::size_t>(from / 32);
        const int part = from % 32;
        for (std::size_t i = whole; i < m_limbs.size(); ++i) {
            std::uint32_t limb = m_limbs[i] >> part;
            if (part != 0 && i + 1 < m_limbs.size())
                limb |= m_limbs[i + 1] << (32 - part);
            result.m_limbs.push_back(limb);
        }
        result.trim();
        return result;
    }

    // The 64 bits from `from` upward.
    std::uint64_t bits64(int from) const
    {
        const BigInteger high = shiftedRight(from);
        std::uint64_t value = 0;
        for (std::size_t i = std::min<std::size_t>(high.m_limbs.size(), 2); i-- > 0;)
            value = value << 32 | high.m_limbs[i];
        return value;
    }

    // this = 2 × this + bit
    void doubleAdd(bool bit) { shiftLeftOneAdd(bit); }

    bool notBelow(const BigInteger &other) const
    {
        if (m_limbs.size() != other.m_limbs.size())
            return m_limbs.size() > other.m_limbs.size();
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            if (m_limbs[i] != other.m_limbs[i])
                return m_limbs[i] > other.m_limbs[i];
        }
        return true;
    }

    // this -= other, which is not larger.
    void subtract(const BigInteger &other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::int64_t difference = std::int64_t{m_limbs[i]} - borrow
                                      - (i < other.m_limbs.size() ? std::int64_t{other.m_limbs[i]} : 0);
            borrow = difference < 0;
            if (difference < 0)
                difference += std::int64_t{1} << 32;
            m_limbs[i] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

private:
    void shiftLeftOneAdd(bool bit)
    {
        std::uint32_t carry = bit;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint32_t next = limb >> 31;
            limb = limb << 1 | carry;
            carry = next;
        }
        if (carry != 0)
            m_limbs.push_back(carry);
    }

    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;
};

// (significand + a little where `sticky`) × 2^binaryExponent, rounded to the
// nearest double, ties to even; significand is not zero.
std::optional<double> rounded(std::uint64_t significand, int binaryExponent, bool sticky, bool negative)
{
    const int lead = std::countl_zero(significand);
    significand <<= lead;
    binaryExponent -= lead;
    // The value now lies in [2^(e+63), 2^(e+64)); a normal double keeps its
    // top 53 bits, a subnormal those down to 2^-1074.
    int dropped = 11;
    if (binaryExponent + dropped < -1074)
        dropped = -1074 - binaryExponent;
    const double zero = negative ? -0.0 : 0.0;
    if (dropped > 64)
        return zero; // below half the smallest subnormal
    std::uint64_t kept = dropped == 64 ? 0 : significand >> dropped;
    const bool half = (significand >> (dropped - 1) & 1) != 0;
    const bool rest = sticky || (significand & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
    if (half && (rest || (kept & 1) != 0))
        ++kept;
    if (kept == 0)
        return zero;
    // kept has at most 54 bits: exact as a double, and scaled exactly.
    const double magnitude = std::ldexp(static_cast<double>(kept), binaryExponent + dropped);
    if (std::isinf(magnitude))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// More digits than this do not change the rounding, only whether the digits
// left off are all zeros: a tie between two doubles has at most 767
// significant digits.
constexpr std::size_t kDigitsKept = 800;

} // namespace

std::optional<double> nearestDouble(bool negative, std::string_view intDigits, std::string_view fracDigits,
                                    int exponent)
{
    std::string digits;
    digits.reserve(intDigits.size() + fracDigits.size());
    digits.append(intDigits).append(fracDigits);
    long long power = static_cast<long long>(exponent) - static_cast<long long>(fracDigits.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return negative ? -0.0 : 0.0;
    const std::size_t last = digits.find_last_not_of('0');
    power += static_cast<long long>(digits.size() - 1 - last);
    std::string_view significant = std::string_view(digits).substr(first, last + 1 - first);

    // The value lies in [10^(n-1+p), 10^(n+p)) for n digits: beyond 10^309
    // it is above the largest double (about 1.8e308), below 10^-324 under
    // half the smallest subnormal (about 4.9e-324).
    const long long count = static_cast<long long>(significant.size());
    if (count - 1 + power > 309)
        return std::nullopt;
    if (count + power < -324)
        return negative ? -0.0 : 0.0;

    bool sticky = false;
    if (significant.size() > kDigitsKept) {
        // The last digit is not a zero, so something non-zero is left off.
        sticky = true;
        power += static_cast<long long>(significant.size() - kDigitsKept);
        significant = significant.substr(0, kDigitsKept);
    }

    if (significant.size() <= 16 && power >= -22 && power <= 22) {
        std::uint64_t integer = 0;
        for (const char c : significant)
            integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
        if (integer <= std::uint64_t{1} << 53) {
            static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double value = static_cast<double>(integer);
            const double magnitude = power < 0 ? value / kPowers[-power] : value * kPowers[power];
            return negative ? -magnitude : magnitude;
        }
    }

    BigInteger integer;
    for (std::size_t at = 0; at < significant.size(); at += 9) {
        const std::size_t end = std::min(significant.size(), at + 9);
        std::uint32_t chunk = 0, scale = 1;
        for (std::size_t i = at; i < end; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(significant[i] - '0');
            scale *= 10;
        }
        integer.multiplyAdd(scale, chunk);
    }

    if (power >= 0) {
        integer.multiplyByPowerOfFive(static_cast<int>(power));
        const int shift = integer.bitLength() - 64;
        if (shift <= 0)
            return rounded(integer.bits64(0) << -shift, static_cast<int>(power) + shift, sticky, negative);
        return rounded(integer.bits64(shift), static_cast<int>(power) + shift, sticky || integer.anyBitBelow(shift),
                       negative);
    }

    // D / 5^q × 2^-q: the dividend is scaled by 2^s so that the quotient has
    // 63 or 64 bits. Its bits above the lowest 64 are then below the divisor
    // and start the remainder; each of the 64 bits after them gives one bit
    // of the quotient.
    const int q = static_cast<int>(-power);
    BigInteger divisor(1);
    divisor.multiplyByPowerOfFive(q);
    int binaryExponent = -q;
    const int scale = divisor.bitLength() + 63 - integer.bitLength();
    if (scale >= 0) {
        integer.shiftLeft(scale);
    } else {
        // floor(floor(D / 2^t) / B) = floor(D / (2^t B)); the bits shifted
        // off only tell whether there is a remainder.
        sticky = sticky || integer.anyBitBelow(-scale);
        integer = integer.shiftedRight(-scale);
    }
    binaryExponent -= scale;
    BigInteger remainder = integer.shiftedRight(64);
    const std::uint64_t low = integer.bits64(0);
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        remainder.doubleAdd((low >> bit & 1) != 0);
        quotient <<= 1;
        if (remainder.notBelow(divisor)) {
            remainder.subtract(divisor);
            quotient |= 1;
        }
    }
    return rounded(quotient, binaryExponent, sticky || !remainder.isZero(), negative);
}

} // namespace motion
