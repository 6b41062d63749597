// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertextcheck.h"

#include "numbersyntax.h"
#include "numbertext.h"
#include "utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Ends the process with abort() once the broken rule is on stderr, so the fuzzer stops at the
// input that caused it.
void fail(std::string_view what, std::string_view detail)
{
    // A string_view need not end in a zero byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "\nBroken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "  text: \"%.*s\"\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a number text from left to right.
struct Cursor {
    std::string_view rest;

    // Moves past the token only if the rest starts with it. An empty token counts as not found;
    // otherwise a loop on take() would never end.
    bool take(std::string_view token)
    {
        if (token.empty() || !rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    std::string_view digits()
    {
        std::size_t n = 0;
        while (n < rest.size() && isDigit(rest[n]))
            ++n;
        const std::string_view taken = rest.substr(0, n);
        rest.remove_prefix(n);
        return taken;
    }
};

// Expects the sign to be taken already. With precision 5 and a decimal comma, "1,2345E0012"
// passes: five mantissa digits, four exponent digits, and 12 is at least 5.
bool isScientificWellFormed(Cursor c, int precision, std::string_view decimal)
{
    const std::string_view lead = c.digits();
    if (lead.size() != 1 || lead[0] == '0')
        return false;
    std::size_t mantissaDigits = 1;
    if (c.take(decimal)) {
        const std::string_view more = c.digits();
        // A separator needs digits after it, and the last may not be zero: "1,5E0007" passes,
        // "1,50E0007" does not.
        if (more.empty() || more.back() == '0')
            return false;
        mantissaDigits += more.size();
    }
    if (mantissaDigits > std::size_t(precision) || !c.take("E"))
        return false;
    const std::string_view exponent = c.digits();
    // The exponent is padded to four digits and no further: 0012 and 12345 pass, 012 and 00012
    // fail.
    if (!c.rest.empty() || exponent.size() < 4 || (exponent.size() > 4 && exponent[0] == '0'))
        return false;
    // The scientific form stands only for values with more integer digits
    // than the precision.
    int value = 0;
    const auto [end, error] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
    // On overflow from_chars leaves value at 0, so an exponent too large for int has to be
    // accepted by its error code.
    return error == std::errc::result_out_of_range || (error == std::errc() && value >= precision);
}

// Collects the integer digits without their grouping, then counts significant digits across the
// separator. With precision 5, "12.345,0000" gives "123450000", whose nonzero span is the five
// digits 12345.
bool isFixedWellFormed(Cursor c, bool negative, int precision, std::string_view decimal,
                       std::string_view thousands)
{
    std::string integer(c.digits());
    if (integer.empty())
        return false;
    if (!thousands.empty()) {
        // With grouping in use, the first group has one to three digits and every later one
        // exactly three, so "1234,5000" fails.
        if (integer.size() > 3)
            return false;
        while (c.take(thousands)) {
            const std::string_view group = c.digits();
            if (group.size() != 3)
                return false;
            integer += group;
        }
    }
    if ((integer.size() > 1 && integer[0] == '0') || integer.size() > std::size_t(precision))
        return false;
    if (!c.take(decimal))
        return false;
    const std::string_view decimals = c.digits();
    if (decimals.size() != 4 || !c.rest.empty())
        return false;

    const std::string all = integer + std::string(decimals);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return !negative; // zero never carries a sign
    const std::size_t last = all.find_last_not_of('0');
    // Zeros at either end do not count: "0,0123" becomes "00123", which has three significant
    // digits.
    return last - first + 1 <= std::size_t(precision);
}

} // namespace

bool isWellFormedNumberText(std::string_view text, int precision, const motion::Separators &separators)
{
    const std::string decimal = motion::utf8(separators.decimal);
    const std::string thousands = separators.thousands != 0 ? motion::utf8(separators.thousands) : std::string();
    Cursor c{text};
    const bool negative = c.take("-");
    // The fixed form has no place for an E, so finding one settles which grammar applies.
    if (text.find('E') != std::string_view::npos)
        return isScientificWellFormed(c, precision, decimal);
    return isFixedWellFormed(c, negative, precision, decimal, thousands);
}

// Returns the text it has checked, so callers can compare it with a label.
std::string checkNumberText(motion::Extended value, int precision, const motion::Separators &separators)
{
    std::string text = motion::formatNumberText(value, precision, separators);
    require(text == motion::formatNumberText(value, precision, separators),
            "the same value gives two different number texts", text);
    require(isWellFormedNumberText(text, precision, separators), "malformed number text", text);

    // Read back without the grouping, the text must be the value rounded to
    // its last digit: to the fourth decimal, or to the precision-th
    // significant digit, whichever comes first.
    std::string plain;
    if (separators.thousands == 0) {
        plain = text;
    } else {
        const std::string thousands = motion::utf8(separators.thousands);
        for (std::size_t pos = 0; pos < text.size();) {
            // The grouping character may take several bytes in UTF-8, so it is matched and skipped
            // as a whole.
            if (std::string_view(text).substr(pos).starts_with(thousands)) {
                pos += thousands.size();
            } else {
                plain += text[pos++];
            }
        }
    }
    using motion::Extended;
    const Extended magnitude = motion::magnitude(value);
    const std::optional<double> back = motion::parseNumber(plain, separators.decimal);
    if (!back) {
        // Only a text beyond the double range does not read.
        require(magnitude > 1.79e308, "number text does not read back", text);
        return text;
    }
    // For 12345.678 and precision 5, four divisions give about 1.23 where the exact unit is 1; the
    // result is never below that unit.
    Extended lastDigit = magnitude; // the unit of the precision-th significant digit, roughly
    for (int i = 1; i < precision; ++i)
        lastDigit = lastDigit / 10;
    const Extended halfUnit = Extended(0.5) * std::max(Extended(1e-4), lastDigit);
    // Slack for the 18 digits the rounding starts from and for reading back.
    const Extended tolerance = halfUnit * (1 + 1e-12) + magnitude * 1e-15;
    require(motion::magnitude(*back - value) <= tolerance, "number text is not the rounded value", text);
    // A small negative value such as -0.00001 is written as an unsigned zero, so a zero reading is
    // exempt from the sign comparison.
    require(*back == 0 || std::signbit(*back) == (value < 0), "number text has the wrong sign", text);
    return text;
}

} // namespace fuzz
