// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionstate.h"
#include "unitconversion.h"

#include <gtest/gtest.h>

#include <cfloat>

using motion::MotionState;
using motion::Outcome;

namespace {

// Checks that motion::normalizeUnits turns the entered times, distances and start speed of a
// MotionState into seconds, metres and metres per second. The tests start from the base unit table
// built here, replace single unit texts, set entered values, and read the converted members after
// the call. Marker values put there beforehand show which members it left alone. The last test
// compares the km/h factor itself with a fresh division.
motion::UnitTexts baseUnits()
{
    motion::UnitTexts units;
    for (int k = 0; k <= motion::kLastPhase; ++k) {
        units[motion::endTimeField(k)] = "s";
        units[motion::endDistanceField(k)] = "m";
    }
    units[motion::kStartSpeedField] = "m/s";
    return units;
}

} // namespace

TEST(NormalizeUnits, OnlyTheExactAlternativeTextConverts)
{
    struct Case {
        const char *name;
        int field;
        std::string_view unit;
        double entered, expected;
    };
    const Case cases[] = {
        {"start time in hours", motion::kStartTimeField, "h", 2, 7200},
        {"phase time in hours", motion::endTimeField(1), "h", 3, 10800},
        {"capital H is seconds", motion::endTimeField(2), "H", 3, 3},
        {"empty text is seconds", motion::endTimeField(5), "", 3, 3},
        {"kilometres", motion::endDistanceField(4), "km", 1.5, 1500},
        {"km with a blank is metres", motion::endDistanceField(3), "km ", 1.5, 1.5},
        {"another quantity's unit is the base unit", motion::kStartDistanceField, "h", 4, 4},
        {"km/h to m/s", motion::kStartSpeedField, "km/h", 36, 10},
        {"km/h rounded once", motion::kStartSpeedField, "km/h", 1, 0.27777777777777779},
        {"KM/H is m/s", motion::kStartSpeedField, "KM/H", 36, 36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MotionState state{};
        // The speed must be tested first: its field number lies past the distances too, so the
        // last branch would index beyond the end of enteredDistance.
        double *entered = c.field == motion::kStartSpeedField ? &state.enteredSpeed
                          : c.field < motion::kStartDistanceField
                              ? &state.enteredTime[c.field]
                              : &state.enteredDistance[c.field - motion::kStartDistanceField];
        *entered = c.entered;
        motion::UnitTexts units = baseUnits();
        units[c.field] = c.unit;
        ASSERT_EQ(motion::normalizeUnits(state, units), Outcome::Done);
        const double result = c.field == motion::kStartSpeedField ? state.speed[0]
                              : c.field < motion::kStartDistanceField
                                  ? state.time[c.field]
                                  : state.distance[c.field - motion::kStartDistanceField];
        EXPECT_EQ(result, c.expected);
    }
}

TEST(NormalizeUnits, ConvertsEveryValueWhateverItsPresence)
{
    MotionState state{};
    state.enteredTime[4] = 2; // left over from an earlier reading
    state.timePresent[4] = false;
    // 99 is a marker: had the absent value been skipped, it would still be there instead of 2 *
    // 3600 = 7200.
    state.time[4] = 99;
    motion::UnitTexts units = baseUnits();
    units[motion::endTimeField(4)] = "h";
    ASSERT_EQ(motion::normalizeUnits(state, units), Outcome::Done);
    EXPECT_EQ(state.time[4], 7200);
}

TEST(NormalizeUnits, OverflowStopsAtTheValueThatOverflowed)
{
    MotionState state{};
    // The entered distances and speed are 0, so -1 tells a value that was not written from one
    // converted to 0.
    state.time.fill(-1);
    state.distance.fill(-1);
    state.speed[0] = -1;
    // 1e305 hours times 3600 is 3.6e308, above the largest double of about 1.8e308.
    state.enteredTime = {1, 2, 1e305, 4, 5, 6};
    motion::UnitTexts units = baseUnits();
    units[motion::endTimeField(2)] = "h";

    EXPECT_EQ(motion::normalizeUnits(state, units), Outcome::Overflow);
    EXPECT_EQ(state.time[1], 2);  // converted before
    EXPECT_EQ(state.time[2], -1); // keeps its value
    EXPECT_EQ(state.time[3], -1); // not reached
    // Times are converted before distances and the speed, so a failing time leaves these
    // untouched.
    EXPECT_EQ(state.distance[0], -1);
    EXPECT_EQ(state.speed[0], -1);

    // The largest times and distances that still convert.
    state.enteredTime[2] = DBL_MAX / 3600;
    // Time 2 now fits, so the conversion reaches the distances, where 2e305 * 1000 = 2e308 is too
    // large.
    state.enteredDistance[5] = 2e305;
    units[motion::endDistanceField(5)] = "km";
    EXPECT_EQ(motion::normalizeUnits(state, units), Outcome::Overflow);
    EXPECT_EQ(state.distance[5], -1);
    // Converted from the entered 0, so the run did get as far as distance 5.
    EXPECT_EQ(state.distance[4], 0);
}

// The factor of km/h is written as its bits; they must be the quotient the
// extended format gives for 36 / 10.
TEST(NormalizeUnits, KilometresPerHourFactorIsTheRoundedQuotient)
{
    // 36 and 10 are exact in Extended, so only the division rounds; a double literal 3.6 would
    // already be rounded.
    const motion::Extended quotient = motion::Extended(36) / motion::Extended(10);
    EXPECT_EQ(motion::kKilometresPerHourPerMetrePerSecond, quotient);
    EXPECT_EQ(motion::toAlternativeUnit(motion::Quantity::Speed, 1), quotient);
}
