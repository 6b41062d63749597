// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the C++20 core takes from the standard library and emscripten 3.1.6's
// libc++ 13 does not have yet: std::bit_cast, std::to_chars and
// std::from_chars for double, std::ranges::equal, and <=> on std::pair. The WebAssembly build
// includes this header ahead of every source file; it fills the gaps from
// functions of its own, which keep their own names in namespace
// libcxxcompat so that a native build can test them against the real ones.
//
// to_chars writes the exact decimal digits of the double itself; the C
// library's printf would give the same text, but emscripten's works on a
// 128-bit long double in software and is many times slower. from_chars reads
// short decimals itself and leaves the rest to strtod, which rounds exactly
// as the real function does. strtod is read in the "C" locale's syntax:
// emscripten's C library has no other decimal point, and a native test runs
// in the "C" locale.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace libcxxcompat {

template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}

// The decimal digits of a finite double's magnitude, exactly: |value| is
// digits × 10^exponent, with `digits` the integer written in `text`.
// Every double is m × 2^e with an integer m below 2^53; for e < 0 that is
// m × 5^-e × 10^e. The integer is built in limbs of nine decimal digits, at
// most 86 of them (for the smallest subnormal, m × 5^1074 has 767 digits).
struct ExactDigits {
    char text[800];
    int count = 0;
    int exponent = 0;
};

inline void exactDigits(double magnitude, ExactDigits &out)
{
    constexpr std::uint32_t kLimbBase = 1000000000;
    const auto bits = __builtin_bit_cast(std::uint64_t, magnitude);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0)
        m |= std::uint64_t{1} << 52;

    std::uint32_t limbs[90]; // least significant first
    int used = 0;
    for (; m != 0; m /= kLimbBase)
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
    out.exponent = 0;
    if (e >= 0) {
        for (; e > 0; e -= 29)
            multiply(std::uint32_t{1} << (e < 29 ? e : 29));
    } else {
        out.exponent = e;
        for (int fives = -e; fives > 0; fives -= 13) {
            std::uint32_t factor = 1;
            for (int i = 0; i < (fives < 13 ? fives : 13); ++i)
                factor *= 5;
            multiply(factor);
        }
    }

    char *digit = out.text;
    char head[10];
    int headCount = 0;
    for (std::uint32_t top = limbs[used - 1]; top != 0; top /= 10)
        head[headCount++] = static_cast<char>('0' + top % 10);
    while (headCount > 0)
        *digit++ = head[--headCount];
    for (int i = used - 2; i >= 0; --i) {
        std::uint32_t limb = limbs[i];
        for (int place = 8; place >= 0; --place, limb /= 10)
            digit[place] = static_cast<char>('0' + limb % 10);
        digit += 9;
    }
    out.count = static_cast<int>(digit - out.text);
}

// The fraction digits of `fraction` / 2^k (fraction < 2^k) after `count`
// digits already in `out`, until `wanted` + 1 are there, leading zeros
// counted in `power`. Unsigned must hold 10 × 2^k. Whether digits were cut.
template <typename Unsigned>
bool fractionDigits(Unsigned fraction, int k, int wanted, ExactDigits &out, int &count, int &power)
{
    const Unsigned mask = (Unsigned{1} << k) - 1;
    while (count <= wanted && fraction != 0) {
        fraction *= 10;
        const char digit = static_cast<char>('0' + static_cast<int>(fraction >> k));
        fraction &= mask;
        if (count == 0 && digit == '0') {
            --power;
            continue;
        }
        out.text[count++] = digit;
    }
    return fraction != 0;
}

// The first `wanted` + 1 digits of exactDigits(magnitude), for a finite
// non-zero magnitude m × 2^e with -124 <= e <= 11, about every value a
// program shows: both its integer part and its fraction fit 128-bit
// integers. A further digit 1 stands for the non-zero digits cut off, which
// is all that rounding needs of them. False for other magnitudes.
inline bool leadingExactDigits(double magnitude, int wanted, ExactDigits &out)
{
    const auto bits = __builtin_bit_cast(std::uint64_t, magnitude);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    const int e = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0)
        m |= std::uint64_t{1} << 52;
    if (e > 11 || e < -124 || wanted + 2 > static_cast<int>(sizeof out.text))
        return false;

    const int k = e < 0 ? -e : 0; // binary places after the point
    const std::uint64_t whole = e >= 0 ? m << e : k >= 64 ? 0 : m >> k;
    char head[20];
    int headCount = 0;
    for (std::uint64_t rest = whole; rest != 0; rest /= 10)
        head[headCount++] = static_cast<char>('0' + rest % 10);
    int count = 0;
    int power = headCount - 1; // of the first digit
    bool cut = false;
    while (headCount > 0) {
        const char digit = head[--headCount];
        if (count <= wanted)
            out.text[count++] = digit;
        else
            cut = cut || digit != '0';
    }
    if (k > 0) {
        const std::uint64_t low = m & (k >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1);
        cut = (k <= 60 ? fractionDigits<std::uint64_t>(low, k, wanted, out, count, power)
                       : fractionDigits<unsigned __int128>(low, k, wanted, out, count, power))
              || cut;
    }
    if (cut)
        out.text[count++] = '1';
    out.count = count;
    out.exponent = power - (count - 1);
    return true;
}

// std::to_chars(first, last, value, std::chars_format::scientific, precision):
// the exact value rounded to precision + 1 significant digits, ties to even.
// Infinity and NaN are written by snprintf, which has the same texts.
inline std::to_chars_result to_chars(char *first, char *last, double value, std::chars_format format,
                                     int precision)
{
    if (format != std::chars_format::scientific)
        return {last, std::errc::invalid_argument};
    if (precision < 0)
        precision = 6;
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    if ((bits >> 52 & 0x7FF) == 0x7FF) {
        char text[8];
        const int length = std::snprintf(text, sizeof text, "%e", value);
        if (length < 0 || length > last - first)
            return {last, std::errc::value_too_large};
        std::memcpy(first, text, static_cast<std::size_t>(length));
        return {first + length, std::errc{}};
    }

    const bool negative = (bits >> 63) != 0;
    const double magnitude = negative ? -value : value;
    ExactDigits exact;
    int power = 0; // of the first digit
    const int wanted = precision + 1;
    if (magnitude == 0) {
        exact.count = 0;
    } else {
        if (!leadingExactDigits(magnitude, wanted, exact))
            exactDigits(magnitude, exact);
        power = exact.count - 1 + exact.exponent;
        if (exact.count > wanted) {
            const char *rest = exact.text + wanted;
            const char *const end = exact.text + exact.count;
            bool up = *rest > '5';
            if (*rest == '5') {
                up = std::find_if(rest + 1, end, [](char c) { return c != '0'; }) != end
                     || (exact.text[wanted - 1] - '0') % 2 != 0;
            }
            exact.count = wanted;
            if (up) {
                int at = wanted - 1;
                while (at >= 0 && exact.text[at] == '9')
                    exact.text[at--] = '0';
                if (at >= 0) {
                    ++exact.text[at];
                } else {
                    exact.text[0] = '1';
                    ++power;
                }
            }
        }
    }

    const int exponentDigits = (power <= -100 || power >= 100) ? 3 : 2;
    const std::ptrdiff_t length = negative + 1 + (precision > 0 ? 1 + precision : 0) + 2 + exponentDigits;
    if (length > last - first)
        return {last, std::errc::value_too_large};
    char *out = first;
    if (negative)
        *out++ = '-';
    const auto digitAt = [&](int i) { return i < exact.count ? exact.text[i] : '0'; };
    *out++ = digitAt(0);
    if (precision > 0) {
        *out++ = '.';
        for (int i = 1; i <= precision; ++i)
            *out++ = digitAt(i);
    }
    *out++ = 'e';
    *out++ = power < 0 ? '-' : '+';
    int shown = power < 0 ? -power : power;
    for (int place = exponentDigits - 1; place >= 0; --place, shown /= 10)
        out[place] = static_cast<char>('0' + shown % 10);
    return {out + exponentDigits, std::errc{}};
}

// Most texts are short decimals, d.ddd or d.ddde±x with at most 15
// significant digits and a power of ten up to 22: both the digits and the
// power are doubles exactly, so one product or quotient of the two is the
// correctly rounded value. The end of what was read, or nullptr where the
// text is something else and strtod must read it (emscripten's strtod, like
// its printf, works on a 128-bit long double in software).
inline const char *shortDecimal(const char *digits, const char *last, bool negative, double &value)
{
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::uint64_t mantissa = 0;
    int significant = 0;
    int scale = 0; // digits after the point
    bool any = false;
    const char *at = digits;
    const auto take = [&](bool afterPoint) {
        for (; at != last && isDigit(*at); ++at) {
            any = true;
            if (mantissa == 0 && *at == '0') {
                scale += afterPoint;
                continue;
            }
            if (++significant > 15)
                return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
            scale += afterPoint;
        }
        return true;
    };
    if (!take(false))
        return nullptr;
    if (at != last && *at == '.') {
        ++at;
        if (!take(true))
            return nullptr;
    }
    if (!any)
        return nullptr;
    int exponent = 0;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char *e = at + 1;
        bool negativeExponent = false;
        if (e != last && (*e == '+' || *e == '-'))
            negativeExponent = *e++ == '-';
        if (e != last && isDigit(*e)) {
            for (; e != last && isDigit(*e); ++e) {
                if (exponent > 1000)
                    return nullptr;
                exponent = exponent * 10 + (*e - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            at = e;
        }
    }
    const int power = exponent - scale;
    double magnitude = static_cast<double>(mantissa);
    if (mantissa != 0) {
        if (power < -22 || power > 22)
            return nullptr;
        magnitude = power < 0 ? magnitude / kPowers[-power] : magnitude * kPowers[power];
    }
    value = negative ? -magnitude : magnitude;
    return at;
}

// std::from_chars(first, last, value) for double, in the general format.
// strtod reads more than from_chars does; the differences are settled
// before and after it:
// - from_chars takes no leading blanks and no '+';
// - it reads no hexadecimal numbers: of "0x1p3" it reads the "0";
// - a result that lies among the subnormal numbers is a value, which strtod
//   reports as out of range; only a result rounded to zero or beyond the
//   largest double is out of range, and then the value stays as it was.
inline std::from_chars_result from_chars(const char *first, const char *last, double &value)
{
    const std::size_t size = static_cast<std::size_t>(last - first);
    const char *digits = first;
    if (digits != last && *digits == '-')
        ++digits;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    if (const char *end = shortDecimal(digits, last, *first == '-', value))
        return {end, std::errc{}};

    char small[64];
    std::string large;
    char *text = small;
    if (size >= sizeof small) {
        large.assign(first, size);
        text = large.data();
    } else {
        std::memcpy(small, first, size);
        small[size] = '\0';
    }
    const std::size_t digitsAt = static_cast<std::size_t>(digits - first);
    if (size - digitsAt >= 2 && text[digitsAt] == '0' && (text[digitsAt + 1] == 'x' || text[digitsAt + 1] == 'X'))
        text[digitsAt + 1] = '\0';

    char *end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const double read = std::strtod(text, &end);
    const bool outOfRange = errno == ERANGE;
    errno = savedErrno;
    if (end == text)
        return {first, std::errc::invalid_argument};
    const char *const stop = first + (end - text);
    if (outOfRange && (read == 0.0 || read == HUGE_VAL || read == -HUGE_VAL))
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

// x <=> y for two pairs of types that have <=> themselves: the firsts
// decide, and where they are equivalent, the seconds.
template <typename First, typename Second>
constexpr auto pairThreeWay(const std::pair<First, Second> &x, const std::pair<First, Second> &y)
    -> std::common_comparison_category_t<decltype(x.first <=> y.first), decltype(x.second <=> y.second)>
{
    if (const auto order = x.first <=> y.first; order != 0)
        return order;
    return x.second <=> y.second;
}

namespace ranges {

struct Equal {
    template <typename First, typename Second>
    constexpr bool operator()(First &&first, Second &&second) const
    {
        auto a = std::begin(first);
        auto b = std::begin(second);
        const auto aEnd = std::end(first);
        const auto bEnd = std::end(second);
        for (; a != aEnd && b != bEnd; ++a, ++b) {
            if (!(*a == *b))
                return false;
        }
        return a == aEnd && b == bEnd;
    }
};

// std::ranges::equal(first, second) for two ranges.
inline constexpr Equal equal{};

} // namespace ranges

} // namespace libcxxcompat

// libc++ before version 14: the functions above stand in for the missing
// ones.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
using ::libcxxcompat::bit_cast;
using ::libcxxcompat::from_chars;
using ::libcxxcompat::to_chars;
namespace ranges {
using ::libcxxcompat::ranges::equal;
}
template <typename First, typename Second>
constexpr auto operator<=>(const pair<First, Second> &x, const pair<First, Second> &y)
    -> decltype(::libcxxcompat::pairThreeWay(x, y))
{
    return ::libcxxcompat::pairThreeWay(x, y);
}
} // namespace std
#endif
