// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbersyntax.h"

#include "utf8.h"

#include <charconv>
#include <string>
#include <system_error>

namespace motion {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent's digits are taken while the value read so far is below this;
// a further digit makes the text malformed.
constexpr int kExponentDigitLimit = 500;

} // namespace

std::optional<double> parseNumber(std::string_view text, char32_t decimalSeparator)
{
    const std::string separator = utf8(decimalSeparator);
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };

    skipBlanks();

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t intBegin = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    const std::string_view intDigits = text.substr(intBegin, pos - intBegin);

    bool hasSeparator = false;
    std::string_view fracDigits;
    if (text.substr(pos).starts_with(separator)) {
        hasSeparator = true;
        pos += separator.size();
        const std::size_t fracBegin = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        fracDigits = text.substr(fracBegin, pos - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty() && !hasSeparator)
        return std::nullopt;

    bool negativeExponent = false;
    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        while (pos < text.size() && isDigit(text[pos])) {
            if (exponent >= kExponentDigitLimit)
                return std::nullopt;
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
    }

    skipBlanks();
    if (pos != text.size())
        return std::nullopt;

    // Hand a canonical form to from_chars, which rounds correctly to the
    // nearest double and does not depend on the C locale.
    std::string canonical;
    canonical.reserve(intDigits.size() + fracDigits.size() + 10);
    if (negative)
        canonical += '-';
    canonical += intDigits.empty() ? std::string_view("0") : intDigits;
    canonical += '.';
    canonical += fracDigits.empty() ? std::string_view("0") : fracDigits;
    canonical += 'e';
    if (negativeExponent)
        canonical += '-';
    canonical += std::to_string(exponent);

    double value = 0.0;
    const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (ec == std::errc())
        return value;
    if (ec != std::errc::result_out_of_range || end != canonical.data() + canonical.size())
        return std::nullopt;

    // Out of range is either overflow (malformed) or underflow below the
    // smallest subnormal (zero). The decimal order of magnitude tells which:
    // overflow needs about 10^309, underflow about 10^-324.
    long order = 0;
    if (const auto first = intDigits.find_first_not_of('0'); first != std::string_view::npos) {
        order = static_cast<long>(intDigits.size() - first);
    } else {
        const auto firstFrac = fracDigits.find_first_not_of('0');
        if (firstFrac == std::string_view::npos)
            return negative ? -0.0 : 0.0;
        order = -static_cast<long>(firstFrac);
    }
    order += negativeExponent ? -exponent : exponent;
    if (order > 0)
        return std::nullopt;
    return negative ? -0.0 : 0.0;
}

} // namespace motion
