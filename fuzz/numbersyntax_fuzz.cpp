// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any byte string as the text of an input field: reading it must be total and
// repeatable, what reads must be a finite number, and the number texts of the
// value table and the display units must be well formed for every value.

#include "numbersyntax.h"
#include "numbertextcheck.h"
#include "units.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using motion::Separators;

// The German and English separators, a locale without grouping, and a
// decimal separator of two bytes with a grouping character of three.
constexpr std::array<Separators, 4> kSeparatorSets = {
    motion::kGermanSeparators,
    motion::kEnglishSeparators,
    Separators{U',', 0},
    Separators{U'\u066B', U'\u202F'},
};

bool sameReading(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0; // tells -0 from 0
}

// The value table writes doubles with precision 5; a display unit box writes
// precision 4, after a conversion in the extended format.
void checkNumberTexts(double value, const Separators &separators)
{
    fuzz::checkNumberText(value, 5, separators);
    fuzz::checkNumberText(value, 4, separators);
    for (const motion::Quantity quantity :
         {motion::Quantity::Time, motion::Quantity::Distance, motion::Quantity::Speed})
        fuzz::checkNumberText(motion::toAlternativeUnit(quantity, value), 4, separators);
}

std::string swapCommaAndFullStop(std::string_view text)
{
    std::string swapped(text);
    for (char &c : swapped) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    return swapped;
}

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    for (const Separators &separators : kSeparatorSets) {
        const std::optional<double> value = motion::parseNumber(text, separators.decimal);
        fuzz::require(sameReading(value, motion::parseNumber(text, separators.decimal)),
                      "the same text reads differently twice");
        if (!value)
            continue;
        fuzz::require(std::isfinite(*value), "a text reads as a value that is not finite");
        checkNumberTexts(*value, separators);
    }

    // Blanks around a text do not change its reading.
    const std::string padded = "  " + std::string(text) + " ";
    fuzz::require(sameReading(motion::parseNumber(padded, U','), motion::parseNumber(text, U',')),
                  "blanks around the text change its reading");

    // The separator is the only difference between locales: a text read with
    // the decimal comma reads the same with the full stop once the two are
    // swapped, and the same with a separator of several bytes in place of the
    // comma.
    const std::optional<double> german = motion::parseNumber(text, U',');
    fuzz::require(sameReading(german, motion::parseNumber(swapCommaAndFullStop(text), U'.')),
                  "comma and full stop as decimal separators read differently");
    if (isAscii(text)) {
        std::string arabic;
        for (const char c : text) {
            if (c == ',')
                arabic += "\u066B";
            else
                arabic += c;
        }
        fuzz::require(sameReading(german, motion::parseNumber(arabic, U'\u066B')),
                      "a decimal separator of two bytes reads differently");
    }

    // Any finite double, as the calculation may produce it.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            for (const Separators &separators : kSeparatorSets)
                checkNumberTexts(raw, separators);
        }
    }
    return 0;
}
