// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"
#include "units.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace {

using motion::formatNumberText;
using motion::Quantity;
using motion::Separators;
using motion::toAlternativeUnit;

struct Case {
    const char *input; // how the value came about, for the failure message
    motion::Extended value;
    int precision;
    const char *german; // expected text with German separators
};

// The expected text under other separators: the German ',' and '.' swapped
// for the given decimal and thousands characters.
std::string withSeparators(std::string_view german, const Separators &separators)
{
    std::string text;
    for (char c : german) {
        if (c == ',')
            motion::appendUtf8(text, separators.decimal);
        else if (c == '.') {
            if (separators.thousands != 0)
                motion::appendUtf8(text, separators.thousands);
        } else
            text += c;
    }
    return text;
}

constexpr Separators kNoGrouping{U',', 0};

// The value of the extended format nearest to a / b, as a long double literal
// gives it on x86.
motion::Extended fraction(std::int64_t a, std::int64_t b) { return motion::Extended(a) / b; }

// base^exponent, each product rounded: within a few units of the last of 64
// bits of the exact power.
motion::Extended power(double base, int exponent)
{
    motion::Extended result = 1;
    for (int i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}
// A narrow no-break space for grouping and the Arabic decimal separator:
// three and two bytes in UTF-8.
constexpr Separators kMultiByte{U'\u066B', U'\u202F'};

void expectTexts(std::span<const Case> cases)
{
    for (const Separators &separators :
         {motion::kGermanSeparators, motion::kEnglishSeparators, kNoGrouping, kMultiByte}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.input) + " with precision " + std::to_string(c.precision)
                         + ", separator code points " + std::to_string(unsigned(separators.decimal))
                         + "/" + std::to_string(unsigned(separators.thousands)));
            EXPECT_EQ(formatNumberText(c.value, c.precision, separators),
                      withSeparators(c.german, separators));
        }
    }
}

} // namespace

// The values arrive as doubles from the calculation state, so the table
// literals are doubles widened to the extended format.
TEST(NumberText, FixedAndScientificForms)
{
    const Case cases[] = {
        {"1234.5678", 1234.5678, 5, "1.234,6000"},
        {"0.123456", 0.123456, 5, "0,1235"},
        {"0.00005", 0.00005, 5, "0,0001"},
        {"-0.00004", -0.00004, 5, "0,0000"},
        {"12000", 12000.0, 5, "12.000,0000"},
        {"-12.5", -12.5, 5, "-12,5000"},
        {"99999.4", 99999.4, 5, "99.999,0000"},
        {"99999.99", 99999.99, 5, "1E0005"},
        {"123456", 123456.0, 5, "1,2346E0005"},
        {"-123456", -123456.0, 5, "-1,2346E0005"},
        {"12.34567", 12.34567, 5, "12,3460"},
        {"12.34567", 12.34567, 4, "12,3500"},
        {"12345.6", 12345.6, 4, "1,235E0004"},
        {"10800", 10800.0, 4, "1,08E0004"},
        {"10800", 10800.0, 5, "10.800,0000"},
        {"10000", 10000.0, 4, "1E0004"},
        {"9999", 9999.0, 4, "9.999,0000"},
        {"3", 3.0, 4, "3,0000"},
        {"100", 100.0, 5, "100,0000"},
        {"-1", -1.0, 5, "-1,0000"},
        {"0.0123456", 0.0123456, 5, "0,0123"},
        {"0.000123456", 0.000123456, 5, "0,0001"},
        {"1e-5", 1e-5, 5, "0,0000"},
        {"1e20", 1e20, 5, "1E0020"},
        {"1.5e-300", 1.5e-300, 5, "0,0000"},
        {"0", 0.0, 5, "0,0000"},
        {"-0", -0.0, 5, "0,0000"},
    };
    expectTexts(cases);
}

TEST(NumberText, RoundingHalfAwayFromZeroWithCarry)
{
    const Case cases[] = {
        {"9999.99995", 9999.99995, 5, "10.000,0000"},
        {"-9999.99995", -9999.99995, 5, "-10.000,0000"},
        {"99999.5", 99999.5, 5, "1E0005"},
        {"9999.5", 9999.5, 4, "1E0004"},
        {"999.99999", 999.99999, 4, "1.000,0000"},
        {"0.99995", 0.99995, 5, "1,0000"},
        {"0.099995", 0.099995, 5, "0,1000"},
        {"-9.99996", -9.99996, 4, "-10,0000"},
        {"19.5", 19.5, 2, "20,0000"},
        {"0.00006", 0.00006, 5, "0,0001"},
        {"-0.00005", -0.00005, 5, "-0,0001"},
        {"0.00049999", 0.00049999, 5, "0,0005"},
        {"0.000049999", 0.000049999, 5, "0,0000"},
        {"-0.000049999", -0.000049999, 5, "0,0000"},
        {"1.23449", 1.23449, 5, "1,2345"},
        {"12345.4", 12345.4, 5, "12.345,0000"},
        {"12345.5", 12345.5, 5, "12.346,0000"},
    };
    expectTexts(cases);
}

// The display rounding works on the first 18 decimal digits, which for these
// values end in ...5000: the binary values lie just below the half, yet they
// round up.
TEST(NumberText, RoundsTheEighteenDigitsNotTheBinaryValue)
{
    const Case cases[] = {
        {"0.01405 (0.01404999...9889)", 0.01405, 5, "0,0141"},
        {"-0.01405", -0.01405, 5, "-0,0141"},
        {"0.10295 (0.10294999...9845)", 0.10295, 5, "0,1030"},
        {"0.00005L", fraction(5, 100000), 5, "0,0001"},
        {"0.00025L (0.00024999...99896)", fraction(25, 100000), 5, "0,0003"},
        {"0.00125L (0.00124999...99975)", fraction(125, 100000), 4, "0,0013"},
    };
    expectTexts(cases);
}

// Unit conversions hand their extended-precision result on without rounding
// it to double first.
TEST(NumberText, ExtendedPrecisionResults)
{
    const Case cases[] = {
        {"5400 s in h", toAlternativeUnit(Quantity::Time, 5400), 4, "1,5000"},
        {"10800 s in h", toAlternativeUnit(Quantity::Time, 10800), 4, "3,0000"},
        {"10 m/s in km/h", toAlternativeUnit(Quantity::Speed, 10), 4, "36,0000"},
        {"-25 m/s in km/h", toAlternativeUnit(Quantity::Speed, -25), 4, "-90,0000"},
        {"12345.6 m in km", toAlternativeUnit(Quantity::Distance, 12345.6), 4, "12,3500"},
        {"1 s in h", toAlternativeUnit(Quantity::Time, 1), 4, "0,0003"},
        {"0.1 s in h", toAlternativeUnit(Quantity::Time, 0.1), 4, "0,0000"},
        {"1e9 m/s in km/h", toAlternativeUnit(Quantity::Speed, 1e9), 4, "3,6E0009"},
    };
    expectTexts(cases);
}

TEST(NumberText, RangeLimits)
{
    const Case cases[] = {
        {"DBL_MAX", DBL_MAX, 5, "1,7977E0308"},
        {"-DBL_MAX", -DBL_MAX, 5, "-1,7977E0308"},
        {"DBL_MAX", DBL_MAX, 4, "1,798E0308"},
        {"largest extended", motion::extendedFromBits(0x7FFE, ~std::uint64_t{0}), 5, "1,1897E4932"},
        {"1e4000", power(1e250, 16), 5, "1E4000"},
        {"-9.99999e4931", -9.99999e131 * power(1e300, 16), 5, "-1E4932"},
        {"DBL_MIN", DBL_MIN, 5, "0,0000"},
        {"DBL_TRUE_MIN", DBL_TRUE_MIN, 5, "0,0000"},
        {"-DBL_TRUE_MIN", -DBL_TRUE_MIN, 5, "0,0000"},
        {"smallest extended", motion::extendedFromBits(0, 1), 5, "0,0000"},
        {"1e-4000", power(1e-250, 16), 5, "0,0000"},
        // A precision beyond 18 digits writes zeros where the digits run out.
        {"1e25 (digits 1.00000000000000009e25)", 1e25, 30,
         "10.000.000.000.000.000.900.000.000,0000"},
        {"1/3", fraction(1, 3), 25, "0,3333"},
    };
    expectTexts(cases);
}

TEST(NumberText, SeparatorsAsWritten)
{
    EXPECT_EQ(formatNumberText(1234.5678, 5, motion::kEnglishSeparators), "1,234.6000");
    EXPECT_EQ(formatNumberText(123456.0, 5, motion::kEnglishSeparators), "1.2346E0005");
    EXPECT_EQ(formatNumberText(12000.0, 5, kNoGrouping), "12000,0000");
    EXPECT_EQ(formatNumberText(-12000.0, 5, kMultiByte), "-12\u202F000\u066B0000");
    EXPECT_EQ(formatNumberText(0.0, 5, kMultiByte), "0\u066B0000");
    EXPECT_EQ(formatNumberText(1.5e6, 4, kMultiByte), "1\u066B5E0006");
    EXPECT_EQ(formatNumberText(1234.5, 5, Separators{U'\U0001F600', U'\U0001F601'}),
              "1\U0001F601234\U0001F6005000");
}

// The calculation never produces these; they get the zero text rather than
// garbage.
TEST(NumberText, NonFiniteGivesZeroText)
{
    const motion::Extended inf = std::numeric_limits<double>::infinity();
    const motion::Extended nan = std::numeric_limits<double>::quiet_NaN();
    for (const motion::Extended &value : {inf, -inf, nan, -nan}) {
        EXPECT_EQ(formatNumberText(value, 5, motion::kGermanSeparators), "0,0000");
        EXPECT_EQ(formatNumberText(value, 4, motion::kEnglishSeparators), "0.0000");
    }
}

// The Qt front end sets the C library's numeric locale from the user's
// settings; a comma as the C decimal point must not reach the digits. The
// build makes a German locale for this test (localedef into the build tree,
// found through LOCPATH), so it runs on a machine that has none installed.
TEST(NumberText, IndependentOfCLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char *german = nullptr;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if ((german = std::setlocale(LC_NUMERIC, name)))
            break;
    }
    if (!german)
        FAIL() << "no German locale: the build makes one with localedef from the Debian package locales";

    EXPECT_EQ(formatNumberText(fraction(12345678, 10000), 5, motion::kEnglishSeparators), "1,234.6000");
    EXPECT_EQ(formatNumberText(fraction(5, 100000), 5, motion::kGermanSeparators), "0,0001");
    EXPECT_EQ(formatNumberText(motion::Extended(123456), 5, motion::kGermanSeparators), "1,2346E0005");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
