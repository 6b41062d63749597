// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include "utf8.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace motion {
namespace {

// The value is first cut to this many significant decimal digits, and the
// display rounding then works on those digits alone. A value just below a
// half in binary may therefore round up: the double nearest 0.01405 is
// 0.0140499999999999999889..., whose 18 digits end in 5000, so it shows as
// 0,0141.
constexpr int kSignificantDigits = 18;
constexpr int kDecimals = 4;
// The scientific form pads its exponent with zeros to at least this width.
constexpr int kExponentWidth = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits d1..d18 of a positive finite magnitude and the exponent E with
// magnitude = 0.d1d2...d18 × 10^E.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int exponent = 0;
};

std::to_chars_result scientificChars(char *first, char *last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, kSignificantDigits - 1);
}

std::to_chars_result scientificChars(char *first, char *last, Extended value)
{
    return toScientificChars(first, last, value, kSignificantDigits - 1);
}

template <typename Float>
bool readDigits(Float magnitude, DecimalDigits &out)
{
    // to_chars rounds correctly and is meant to be locale-free, but a library
    // may build the long double text with the C library's printf, and the Qt
    // front end switches LC_NUMERIC to the user's locale. So the text is read
    // without trusting the decimal point to be '.': every digit before the
    // 'e' counts.
    char buffer[64];
    const auto [end, error] = scientificChars(std::begin(buffer), std::end(buffer), magnitude);
    if (error != std::errc())
        return false;

    int count = 0;
    const char *pos = buffer;
    for (; pos != end && *pos != 'e' && *pos != 'E'; ++pos) {
        if (isDigit(*pos)) {
            if (count == kSignificantDigits)
                return false;
            out.digits[count++] = *pos;
        }
    }
    if (count != kSignificantDigits || pos == end || out.digits[0] == '0')
        return false;

    ++pos;
    if (pos != end && *pos == '+')
        ++pos; // from_chars takes a minus sign but no plus sign
    int scientificExponent = 0;
    const auto [expEnd, expError] = std::from_chars(pos, end, scientificExponent);
    if (expError != std::errc() || expEnd != end)
        return false;

    // d1.d2... × 10^e is 0.d1d2... × 10^(e+1)
    out.exponent = scientificExponent + 1;
    return true;
}

// The parts of a number text, written in one go into a string of the exact
// length, so a usual text of a dozen bytes never leaves the string's own
// buffer and no byte is appended one at a time.
class TextWriter
{
public:
    explicit TextWriter(std::size_t length) : m_text(length, '0'), m_pos(m_text.data()) { }

    void put(char c) { *m_pos++ = c; }
    void put(std::string_view s) { m_pos = std::copy(s.begin(), s.end(), m_pos); }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
    char *m_pos;
};

std::string zeroText(std::string_view decimal)
{
    TextWriter text(1 + decimal.size() + kDecimals);
    text.put('0');
    text.put(decimal);
    return text.take(); // the decimals are already zeros
}

} // namespace

// Infinity and NaN never reach the value table (an overflow stops the
// calculation before the labels are written); they get the zero text so the
// function stays total.
std::string formatNumberText(Extended value, int precision, const Separators &separators)
{
    // Both separators fit the short-string buffer, so this allocates nothing.
    const std::string decimal = utf8(separators.decimal);
    const std::string thousands = separators.thousands != 0 ? utf8(separators.thousands) : std::string();

    if (!isFinite(value) || value == 0)
        return zeroText(decimal);

    // Most values come from double variables. The digits of the double are
    // the same, and to_chars writes a double several times faster than an
    // extended value.
    const Extended magnitude = motion::magnitude(value);
    const bool exactDouble = magnitude <= DBL_MAX && Extended(static_cast<double>(magnitude)) == magnitude;
    DecimalDigits d;
    const bool read = exactDouble ? readDigits(static_cast<double>(magnitude), d)
                                  : readDigits(magnitude, d);
    if (!read)
        return zeroText(decimal);
    int exponent = d.exponent;

    // At most `precision` significant digits, and none beyond the fourth
    // decimal; rounding half away from zero on the 18 digits.
    const int wanted = std::min(precision, exponent + kDecimals);
    if (wanted < 0)
        return zeroText(decimal);
    int kept = std::min(wanted, kSignificantDigits);
    if (kept < kSignificantDigits && d.digits[kept] >= '5') {
        int last = kept - 1;
        while (last >= 0 && d.digits[last] == '9')
            --last;
        if (last < 0) {
            // All nines (or nothing kept): the value rounds up to the next
            // power of ten.
            d.digits[0] = '1';
            kept = 1;
            ++exponent;
        } else {
            ++d.digits[last];
            kept = last + 1; // the nines that turned to zeros are trailing
        }
    } else if (kept == 0) {
        return zeroText(decimal);
    }
    while (kept > 1 && d.digits[kept - 1] == '0')
        --kept;

    const bool negative = value < 0;
    const std::string_view keptDigits(d.digits, kept);

    if (exponent > precision) {
        // More integer digits than the precision allows: d1,d2...E0005 stands
        // for d1.d2... × 10^5. The exponent is never negative here.
        char exponentText[16];
        const auto [expEnd, expError] =
            std::to_chars(std::begin(exponentText), std::end(exponentText), exponent - 1);
        const std::string_view exponentDigits(exponentText,
                                              expError == std::errc() ? expEnd - exponentText : 0);
        const std::size_t padding = exponentDigits.size() < std::size_t(kExponentWidth)
                                        ? kExponentWidth - exponentDigits.size()
                                        : 0;

        TextWriter text(negative + 1 + (kept > 1 ? decimal.size() + kept - 1 : 0) + 1 + padding
                        + exponentDigits.size());
        if (negative)
            text.put('-');
        text.put(keptDigits[0]);
        if (kept > 1) {
            text.put(decimal);
            text.put(keptDigits.substr(1));
        }
        text.put('E');
        for (std::size_t i = 0; i < padding; ++i)
            text.put('0');
        text.put(exponentDigits);
        return text.take();
    }

    // Digit i of the kept digits stands for 10^(exponent-1-i); the positions
    // outside them are zeros, before and after.
    const auto digitAt = [&](int index) { return index >= 0 && index < kept ? d.digits[index] : '0'; };
    const int integerDigits = std::max(exponent, 1);
    const std::size_t groupSeparators = (integerDigits - 1) / 3;

    TextWriter text(negative + integerDigits + groupSeparators * thousands.size() + decimal.size()
                    + kDecimals);
    if (negative)
        text.put('-');
    if (exponent <= 0) {
        text.put('0');
    } else {
        for (int i = 0; i < exponent; ++i) {
            if (i > 0 && (exponent - i) % 3 == 0)
                text.put(thousands);
            text.put(digitAt(i));
        }
    }
    text.put(decimal);
    for (int i = exponent; i < exponent + kDecimals; ++i)
        text.put(digitAt(i));
    return text.take();
}

std::string numberWithUnit(Extended value, int precision, std::string_view unit,
                           const Separators &separators)
{
    std::string text = formatNumberText(value, precision, separators);
    text += ' ';
    text += unit;
    return text;
}

} // namespace motion
