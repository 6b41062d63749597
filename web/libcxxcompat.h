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
// to_chars and from_chars go through the C library's snprintf and strtod,
// which round exactly as the real functions do. strtod is read in the "C"
// locale's syntax: emscripten's C library has no other decimal point, and a
// native test runs in the "C" locale.

#include <cerrno>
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

// std::to_chars(first, last, value, std::chars_format::scientific, precision).
inline std::to_chars_result to_chars(char *first, char *last, double value, std::chars_format format,
                                     int precision)
{
    if (format != std::chars_format::scientific)
        return {last, std::errc::invalid_argument};
    if (precision < 0)
        precision = 6;
    char small[64];
    std::string large;
    char *text = small;
    int length = std::snprintf(small, sizeof small, "%.*e", precision, value);
    if (length >= static_cast<int>(sizeof small)) {
        large.resize(static_cast<std::size_t>(length) + 1);
        length = std::snprintf(large.data(), large.size(), "%.*e", precision, value);
        text = large.data();
    }
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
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
