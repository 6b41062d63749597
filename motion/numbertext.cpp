// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include "doubledigits.h"
#include "utf8.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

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

// The digits d1..dn of a positive finite magnitude and the exponent E with
// magnitude = 0.d1d2...dn × 10^E: first the 18 digits the value is cut to,
// then the ones kept for display.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int count = 0;
    int exponent = 0;

    std::string_view text() const { return {digits, static_cast<std::size_t>(count)}; }
};

std::to_chars_result scientificChars(char *first, char *last, Extended value)
{
    return toScientificChars(first, last, value, kSignificantDigits - 1);
}

bool digitsFromScientificText(Extended magnitude, DecimalDigits &out)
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
    out.count = count;
    out.exponent = scientificExponent + 1;
    return true;
}

// The first 18 digits of a positive finite magnitude.
bool readDigits(Extended magnitude, DecimalDigits &out)
{
    // Most values come from double variables. The digits of the double are
    // the same, and written by the core's own writer of doubles several
    // times faster than those of an extended value, on every build alike.
    if (magnitude <= DBL_MAX && Extended(static_cast<double>(magnitude)) == magnitude) {
        out.count = kSignificantDigits;
        out.exponent = roundedDoubleDigits(static_cast<double>(magnitude), kSignificantDigits, out.digits) + 1;
        return true;
    }
    return digitsFromScientificText(magnitude, out);
}

// Keeps at most `precision` significant digits and none beyond the fourth
// decimal, rounding half away from zero on the 18 digits, and drops the
// trailing zeros. False when no digit is left: the value shows as zero.
bool roundForDisplay(DecimalDigits &d, int precision)
{
    const int wanted = std::min(precision, d.exponent + kDecimals);
    if (wanted < 0)
        return false;
    int kept = std::min(wanted, d.count);
    if (kept < d.count && d.digits[kept] >= '5') {
        int last = kept - 1;
        while (last >= 0 && d.digits[last] == '9')
            --last;
        if (last < 0) {
            // All nines (or nothing kept): the value rounds up to the next
            // power of ten.
            d.digits[0] = '1';
            kept = 1;
            ++d.exponent;
        } else {
            ++d.digits[last];
            kept = last + 1; // the nines that turned to zeros are trailing
        }
    } else if (kept == 0) {
        return false;
    }
    while (kept > 1 && d.digits[kept - 1] == '0')
        --kept;
    d.count = kept;
    return true;
}

std::string zeroText(std::string_view decimal)
{
    std::string text;
    text.reserve(1 + decimal.size() + kDecimals);
    text.push_back('0');
    text.append(decimal);
    text.append(kDecimals, '0');
    return text;
}

// More integer digits than the precision allows: d1,d2...E0005 stands for
// d1.d2... × 10^5. The exponent is never negative here.
std::string scientificText(bool negative, const DecimalDigits &d, std::string_view decimal)
{
    char exponentText[16];
    const auto [expEnd, expError] =
        std::to_chars(std::begin(exponentText), std::end(exponentText), d.exponent - 1);
    const std::string_view exponentDigits(exponentText, expError == std::errc() ? expEnd - exponentText : 0);
    const std::size_t padding =
        exponentDigits.size() < std::size_t(kExponentWidth) ? kExponentWidth - exponentDigits.size() : 0;
    const std::string_view digits = d.text();

    std::string text;
    text.reserve(negative + 1 + (digits.size() > 1 ? decimal.size() + digits.size() - 1 : 0) + 1 + padding
                 + exponentDigits.size());
    if (negative)
        text.push_back('-');
    text.push_back(digits[0]);
    if (digits.size() > 1) {
        text.append(decimal);
        text.append(digits.substr(1));
    }
    text.push_back('E');
    text.append(padding, '0');
    text.append(exponentDigits);
    return text;
}

// The integer digits grouped by threes, the decimal separator and four
// decimals.
std::string groupedText(bool negative, const DecimalDigits &d, std::string_view decimal,
                        std::string_view thousands)
{
    // Digit i of the kept digits stands for 10^(exponent-1-i); the positions
    // outside them are zeros, before and after.
    const int exponent = d.exponent;
    const auto digitAt = [&](int index) { return index >= 0 && index < d.count ? d.digits[index] : '0'; };
    const int integerDigits = std::max(exponent, 1);
    const std::size_t groupSeparators = (integerDigits - 1) / 3;

    // Written byte by byte into one buffer, made a string once: the value
    // table writes 23 of these on every "Berechnen".
    std::string text(negative + integerDigits + groupSeparators * thousands.size() + decimal.size() + kDecimals,
                     '\0');
    char *out = text.data();
    const auto put = [&out](std::string_view bytes) {
        std::memcpy(out, bytes.data(), bytes.size());
        out += bytes.size();
    };
    if (negative)
        *out++ = '-';
    if (exponent <= 0) {
        *out++ = '0';
    } else {
        for (int i = 0; i < exponent; ++i) {
            if (i > 0 && (exponent - i) % 3 == 0)
                put(thousands);
            *out++ = digitAt(i);
        }
    }
    put(decimal);
    for (int i = exponent; i < exponent + kDecimals; ++i)
        *out++ = digitAt(i);
    return text;
}

} // namespace

// Infinity and NaN never reach the value table (an overflow stops the
// calculation before the labels are written); they get the zero text so the
// function stays total.
std::string formatNumberText(Extended value, int precision, const Separators &separators)
{
    char decimalBytes[4];
    char thousandsBytes[4];
    const std::string_view decimal(decimalBytes, encodeUtf8(separators.decimal, decimalBytes));
    const std::string_view thousands(thousandsBytes,
                                     separators.thousands != 0 ? encodeUtf8(separators.thousands, thousandsBytes) : 0);

    DecimalDigits d;
    if (!isFinite(value) || value == 0 || !readDigits(magnitude(value), d) || !roundForDisplay(d, precision))
        return zeroText(decimal);
    const bool negative = value < 0;
    return d.exponent > precision ? scientificText(negative, d, decimal)
                                  : groupedText(negative, d, decimal, thousands);
}

std::string numberWithUnit(Extended value, int precision, std::string_view unit,
                           const Separators &separators)
{
    std::string text = formatNumberText(value, precision, separators);
    text.reserve(text.size() + 1 + unit.size());
    text += ' ';
    text += unit;
    return text;
}

} // namespace motion
