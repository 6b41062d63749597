// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubledigits.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// Every finite positive double is m × 2^e with an integer m below 2^53, and
// its decimal value is finite: for e < 0 it is m × 5^-e × 10^e. The values a
// program shows have binary exponents of -124 to 11: their integer part
// fits 64 bits and their fraction, a multiple of 2^-124, 128 bits, so the
// digits come from repeated multiplication by ten in one or two machine
// words, and only as many as the rounding needs. The rest are written out in
// full in a big integer of nine-digit limbs.

namespace motion {
namespace {

// The binary exponents whose digits come from machine integers. A
// processor without a 128-bit integer (armhf) takes the fractions of more
// than 60 binary places to the big integer too.
#ifdef __SIZEOF_INT128__
constexpr int kLowestWordExponent = -124;
#else
constexpr int kLowestWordExponent = -60;
#endif
constexpr int kHighestWordExponent = 11;

struct Binary {
    std::uint64_t significand; // below 2^53
    int exponent;
};

Binary binaryOf(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        return {fraction, -1074}; // subnormal
    return {fraction | std::uint64_t{1} << 52, biased - 1075};
}

// Leading digits of the exact decimal value, and whether any digit after
// them is not zero, which is all the rounding needs of those.
struct ExactDigits {
    char text[kAllDoubleDigits + 1];
    int count = 0;
    int power = 0; // of the first digit
    bool nonZeroCut = false;
};

// The digits of fraction / 2^places after those already written, until
// `limit` are there. Unsigned holds 10 × 2^places.
template <typename Unsigned>
void appendFractionDigits(Unsigned fraction, int places, int limit, ExactDigits &out)
{
    const Unsigned mask = (Unsigned{1} << places) - 1;
    while (out.count < limit && fraction != 0) {
        fraction *= 10;
        const auto digit = static_cast<char>('0' + static_cast<int>(fraction >> places));
        fraction &= mask;
        if (out.count == 0 && digit == '0') {
            --out.power; // a leading zero of a value below one
            continue;
        }
        out.text[out.count++] = digit;
    }
    out.nonZeroCut = out.nonZeroCut || fraction != 0;
}

// The first `limit` digits, for binary exponents of the word range.
void leadingDigitsInWords(Binary value, int limit, ExactDigits &out)
{
    const int places = value.exponent < 0 ? -value.exponent : 0; // binary places after the point
    const std::uint64_t whole = value.exponent >= 0 ? value.significand << value.exponent
                                : places >= 64      ? 0
                                                    : value.significand >> places;
    char reversed[20];
    int wholeDigits = 0;
    for (std::uint64_t rest = whole; rest != 0; rest /= 10)
        reversed[wholeDigits++] = static_cast<char>('0' + rest % 10);
    out.power = wholeDigits - 1;
    while (wholeDigits > 0) {
        const char digit = reversed[--wholeDigits];
        if (out.count < limit)
            out.text[out.count++] = digit;
        else
            out.nonZeroCut = out.nonZeroCut || digit != '0';
    }
    if (places == 0)
        return;
    const std::uint64_t fraction =
        places >= 64 ? value.significand : value.significand & ((std::uint64_t{1} << places) - 1);
#ifdef __SIZEOF_INT128__
    if (places > 60) {
        appendFractionDigits<unsigned __int128>(fraction, places, limit, out);
        return;
    }
#endif
    appendFractionDigits<std::uint64_t>(fraction, places, limit, out);
}

// Every digit, for any exponent: m × 2^e, or m × 5^-e for e < 0, as an
// integer of up to 767 digits.
void allDigits(Binary value, ExactDigits &out)
{
    constexpr std::uint32_t kLimbBase = 1000000000;
    std::uint32_t limbs[86]; // least significant first
    int used = 0;
    for (std::uint64_t m = value.significand; m != 0; m /= kLimbBase)
        limbs[used++] = static_cast<std::uint32_t>(m % kLimbBase);
    const auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        for (; carry != 0; carry /= kLimbBase)
            limbs[used++] = static_cast<std::uint32_t>(carry % kLimbBase);
    };
    int exponent = 0; // of the integer's last digit
    if (value.exponent >= 0) {
        for (int twos = value.exponent; twos > 0; twos -= 29)
            multiply(std::uint32_t{1} << std::min(twos, 29));
    } else {
        exponent = value.exponent;
        for (int fives = -value.exponent; fives > 0; fives -= 13) {
            std::uint32_t factor = 1;
            for (int i = std::min(fives, 13); i > 0; --i)
                factor *= 5;
            multiply(factor);
        }
    }

    char *digit = out.text;
    char reversed[9];
    int headDigits = 0;
    for (std::uint32_t top = limbs[used - 1]; top != 0; top /= 10)
        reversed[headDigits++] = static_cast<char>('0' + top % 10);
    while (headDigits > 0)
        *digit++ = reversed[--headDigits];
    for (int i = used - 2; i >= 0; --i) {
        std::uint32_t limb = limbs[i];
        for (int place = 8; place >= 0; --place, limb /= 10)
            digit[place] = static_cast<char>('0' + limb % 10);
        digit += 9;
    }
    out.count = static_cast<int>(digit - out.text);
    out.power = out.count - 1 + exponent;
    out.nonZeroCut = false;
}

} // namespace

int roundedDoubleDigits(double magnitude, int count, char *digits)
{
    // One digit beyond those kept decides the rounding, with the flag for
    // what follows it.
    const int limit = std::min(count, kAllDoubleDigits) + 1;
    const Binary value = binaryOf(magnitude);
    ExactDigits exact;
    if (value.exponent >= kLowestWordExponent && value.exponent <= kHighestWordExponent)
        leadingDigitsInWords(value, limit, exact);
    else
        allDigits(value, exact);

    int power = exact.power;
    if (exact.count <= count) {
        std::fill(std::copy_n(exact.text, exact.count, digits), digits + count, '0');
        return power;
    }

    std::copy_n(exact.text, count, digits);
    const char next = exact.text[count];
    bool up = next > '5';
    if (next == '5') {
        const char *const after = exact.text + count + 1;
        const char *const end = exact.text + exact.count;
        const bool aboveHalf = exact.nonZeroCut || std::find_if(after, end, [](char c) { return c != '0'; }) != end;
        up = aboveHalf || (digits[count - 1] - '0') % 2 != 0;
    }
    if (up) {
        int at = count - 1;
        while (at >= 0 && digits[at] == '9')
            digits[at--] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            // All nines: the next power of ten.
            digits[0] = '1';
            ++power;
        }
    }
    return power;
}

} // namespace motion
