// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayunits.h"

#include <gtest/gtest.h>

using motion::Quantity;

// Checks the text a value label shows for a quantity, the unit text in its box and a value in base
// units. A box text equal to the base unit keeps the value as it is; the other texts tried here,
// even an empty one, convert it to the alternative unit. Rounding and the choice of the scientific
// form come after the conversion.
TEST(DisplayUnits, OnlyTheExactBaseTextShowsTheBaseUnit)
{
    struct Case {
        Quantity quantity;
        const char *box;
        double value;
        const char *expected;
    };
    // For example, 10800 in seconds reaches 10 000 and turns scientific, but as 3 hours it stays
    // plain. 9999.4 is rounded to 9999 and so stays below the limit, and negative zero loses its
    // sign.
    const Case cases[] = {
        {Quantity::Time, "h", 5400, "1,5000 h"},
        {Quantity::Time, "s", 5400, "5.400,0000 s"},
        {Quantity::Time, "S", 3600, "1,0000 h"},
        {Quantity::Time, "sec", 3600, "1,0000 h"},
        {Quantity::Time, "", 3600, "1,0000 h"},
        {Quantity::Speed, "km/h", 10, "36,0000 km/h"},
        {Quantity::Speed, "m/s", 10, "10,0000 m/s"},
        {Quantity::Speed, "km/h", -10, "-36,0000 km/h"},
        {Quantity::Distance, "k", 1000, "1,0000 km"},
        {Quantity::Distance, "km", 1000, "1,0000 km"},
        {Quantity::Distance, "m ", 1000, "1,0000 km"},
        {Quantity::Distance, "m", 1000, "1.000,0000 m"},
        {Quantity::Time, "h", 0, "0,0000 h"},
        {Quantity::Distance, "km", -0.0, "0,0000 km"},
        // Four significant digits; the scientific form from 10 000 on.
        {Quantity::Time, "s", 12.34567, "12,3500 s"},
        {Quantity::Time, "s", 10800, "1,08E0004 s"},
        {Quantity::Time, "h", 10800, "3,0000 h"},
        {Quantity::Distance, "m", 10000, "1E0004 m"},
        {Quantity::Distance, "m", 9999.4, "9.999,0000 m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.value));
        EXPECT_EQ(motion::displayUnitText(c.quantity, c.box, c.value, motion::kGermanSeparators), c.expected);
    }
    // The English separators swap the roles of comma and full stop.
    EXPECT_EQ(motion::displayUnitText(Quantity::Time, "s", 5400, motion::kEnglishSeparators), "5,400.0000 s");
}
