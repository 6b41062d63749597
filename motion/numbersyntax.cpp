// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbersyntax.h"

#include "decimalreading.h"
#include "utf8.h"

#include <string>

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

    // Read on the core's own exact path, not with std::from_chars: not every
    // standard library a build uses reads doubles, and strtod follows the C
    // locale, which a front end may switch to the user's.
    return nearestDouble(negative, intDigits, fracDigits, negativeExponent ? -exponent : exponent);
}

} // namespace motion
