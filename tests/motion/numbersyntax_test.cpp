// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbersyntax.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct Case {
    const char *text;
    std::optional<double> value; // nothing: malformed
};

void expectReads(const Case &c, char32_t decimalSeparator)
{
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    const std::optional<double> read = motion::parseNumber(c.text, decimalSeparator);
    ASSERT_EQ(read.has_value(), c.value.has_value());
    if (read) {
        EXPECT_EQ(*read, *c.value);
        EXPECT_EQ(std::signbit(*read), std::signbit(*c.value));
    }
}

// A case written with a decimal comma, and once more with comma and full stop
// swapped, read with a full stop.
void expectReadsWithEitherSeparator(const Case &c)
{
    expectReads(c, U',');
    std::string swapped = c.text;
    for (char &ch : swapped)
        ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
    expectReads({swapped.c_str(), c.value}, U'.');
}

} // namespace

// Written with a decimal comma; run once more with comma and full stop
// swapped, for the locales with a full stop.
TEST(NumberSyntax, CommaAndFullStopAsDecimalSeparator)
{
    const Case cases[] = {
        {"0", 0.0},
        {"12,5", 12.5},
        {" 12,5 ", 12.5},
        {"1,5e2", 150.0},
        {"12.5", std::nullopt},
        {",", 0.0},
        {"-,", -0.0},
        {"-0", -0.0},
        {"+,5", 0.5},
        {"+7", 7.0},
        {"7,", 7.0},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"5e", 5.0},
        {"5E-", 5.0},
        {",E5", 0.0},
        {"2,5e-1", 0.25},
        {"  -3  ", -3.0},
        {"0,1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        // malformed
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"1,2,3", std::nullopt},
        {",,", std::nullopt},
        {"1.000", std::nullopt},
        {"12a", std::nullopt},
        {"E5", std::nullopt},
        {"1E5E5", std::nullopt},
        {"1E--5", std::nullopt},
        {"1 000", std::nullopt},
        {"\t5", std::nullopt},
        {"5\t", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case &c : cases)
        expectReadsWithEitherSeparator(c);
}

TEST(NumberSyntax, ExponentDigitLimitAndDoubleRange)
{
    const Case cases[] = {
        // Digits are taken until the exponent reaches 500; one more is malformed.
        {"1E5000", std::nullopt},
        {"0E5000", std::nullopt},
        {"0E4999", 0.0},
        {"0E-4999", 0.0},
        {"1E0499", std::nullopt}, // leading zeros count as digits read below 500
        {"1E-000000000000000000001", 0.1},
        {"1E499", std::nullopt},
        {"1E-499", 0.0},
        // Beyond the largest double: malformed.
        {"1E400", std::nullopt},
        {"1E309", std::nullopt},
        {"-1E309", std::nullopt},
        {"17976931348623157E292", DBL_MAX},
        {"17976931348623159E292", std::nullopt},
        {"0,00001E313", 1e308},
        {"1000E305", 1e308},
        // Too small for a double: zero or the nearest subnormal.
        {"1E-400", 0.0},
        {"-1E-400", -0.0},
        {"2E-324", 0.0},
        {"4,9E-324", 4.9406564584124654e-324},
        {"1E-310", 1e-310},
        {"0,0000001E-317", 0.0},
    };
    for (const Case &c : cases)
        expectReadsWithEitherSeparator(c);
}

TEST(NumberSyntax, MultiByteDecimalSeparator)
{
    // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
    expectReads({"1\u066B5", 1.5}, U'\u066B');
    expectReads({"\u066B", 0.0}, U'\u066B');
    expectReads({"1.5", std::nullopt}, U'\u066B');
    expectReads({"1\xD9", std::nullopt}, U'\u066B'); // a cut-off separator
}
