// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinematics.h"
#include "motionstate.h"
#include "valuetable.h"

#include <gtest/gtest.h>

#include <cfloat>

using motion::MotionState;
using motion::Outcome;

namespace {

// Start values 0 s, 0 m, 0 m/s, then phase end times and distances.
MotionState fivePhases(std::array<double, 6> times, std::array<double, 6> distances)
{
    MotionState state{};
    for (int k = 0; k <= 5; ++k) {
        state.time[k] = times[k];
        state.distance[k] = distances[k];
        state.phaseReady[k] = k > 0;
    }
    return state;
}

} // namespace

TEST(ComputePhases, FivePhasesChainTheirSpeeds)
{
    MotionState state = fivePhases({0, 10, 20, 30, 40, 50}, {0, 100, 300, 450, 500, 500});
    ASSERT_EQ(motion::computePhases(state), Outcome::Done);

    const double acceleration[] = {2, 0, -1, -1, 0};
    const double speed[] = {20, 20, 10, 0, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(state.acceleration[k], acceleration[k - 1]) << "phase " << k;
        EXPECT_EQ(state.speed[k], speed[k - 1]) << "phase " << k;
    }

    const motion::ValueTableTexts texts = motion::valueTableTexts(state, motion::kGermanSeparators);
    const motion::ValueTableTexts expected = {
        "0,0000 s",  "0,0000 m",   "0,0000 m/s",  "10,0000 s", "100,0000 m", "20,0000 m/s",
        "2,0000 m/s²", "20,0000 s", "300,0000 m",  "20,0000 m/s", "0,0000 m/s²", "30,0000 s",
        "450,0000 m", "10,0000 m/s", "-1,0000 m/s²", "40,0000 s", "500,0000 m", "0,0000 m/s",
        "-1,0000 m/s²", "50,0000 s", "500,0000 m", "0,0000 m/s", "0,0000 m/s²"};
    EXPECT_EQ(texts, expected);
}

// Five significant digits: up to five integer digits in the fixed form, more
// in the scientific form.
TEST(ValueTable, LargeValuesAtPrecisionFive)
{
    MotionState state{};
    state.time = {10000, 12345.6, 99999.4, 99999.99, 123456, DBL_MAX};
    state.distance = {-10000, -12345.6, -99999.4, -123456, -DBL_MAX, 0};
    const motion::ValueTableTexts expected = {
        "10.000,0000 s", "-10.000,0000 m", "0,0000 m/s",
        "12.346,0000 s", "-12.346,0000 m", "0,0000 m/s", "0,0000 m/s²",
        "99.999,0000 s", "-99.999,0000 m", "0,0000 m/s", "0,0000 m/s²",
        "1E0005 s", "-1,2346E0005 m", "0,0000 m/s", "0,0000 m/s²",
        "1,2346E0005 s", "-1,7977E0308 m", "0,0000 m/s", "0,0000 m/s²",
        "1,7977E0308 s", "0,0000 m", "0,0000 m/s", "0,0000 m/s²"};
    EXPECT_EQ(motion::valueTableTexts(state, motion::kGermanSeparators), expected);
}

TEST(ComputePhases, DurationCountsFromThePreviousEnd)
{
    MotionState state{};
    state.time = {5, 15, 0, 0, 0, 0};
    state.distance[1] = 100;
    state.phaseReady[1] = true;
    ASSERT_EQ(motion::computePhases(state), Outcome::Done);
    EXPECT_EQ(state.acceleration[1], 2);
    EXPECT_EQ(state.speed[1], 20);
}

TEST(ComputePhases, PhaseThatIsNotReadyKeepsItsValuesAndPassesItsSpeedOn)
{
    MotionState state = fivePhases({0, 10, 20, 0, 0, 0}, {0, 100, 300, 0, 0, 0});
    state.phaseReady = {false, false, true, false, false, false};
    state.acceleration[1] = 7;
    state.speed[1] = 4; // left over from an earlier calculation
    ASSERT_EQ(motion::computePhases(state), Outcome::Done);
    EXPECT_EQ(state.acceleration[1], 7);
    EXPECT_EQ(state.speed[1], 4);
    // From 100 m at 4 m/s to 300 m in 10 s.
    EXPECT_EQ(state.acceleration[2], 3.2);
    EXPECT_EQ(state.speed[2], 36);
}

TEST(ComputePhases, ResultsAreRoundedOnceFromExtended)
{
    // The acceleration is rounded once from extended, and the end speed comes
    // from the acceleration as stored: where the exact end speed lies halfway
    // between two four-decimal texts, that rounding decides the last digit
    // shown.
    struct Case {
        const char *what;
        double endTime, endDistance, startSpeed;
        double acceleration, speed;
        const char *speedLabel;
    };
    const Case cases[] = {
        {"1/3 m in 1 s from rest: a = 2/3", 1, 1.0 / 3, 0, 0x1.5555555555555p-1 /* 0.66666666666666663 */,
         0x1.5555555555555p-1, "0,6667 m/s"},
        {"3,622815 m in 4,2 s from rest: v = 1,72515", 4.2, 3.622815, 0, 0x1.a49ba5e353f7dp-2, 0x1.b9a36e2eb1c44p+0,
         "1,7252 m/s"},
        {"9,032895 m in 1,8 s from 5 m/s: v = 5,03655", 1.8, 9.032895, 5, 0x1.4cafac427238p-6, 0x1.4256d5cfaacdap+2,
         "5,0366 m/s"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MotionState state{};
        state.time[1] = c.endTime;
        state.distance[1] = c.endDistance;
        state.speed[0] = c.startSpeed;
        state.phaseReady[1] = true;
        ASSERT_EQ(motion::computePhases(state), Outcome::Done);
        EXPECT_EQ(state.acceleration[1], c.acceleration);
        EXPECT_EQ(state.speed[1], c.speed);
        const motion::ValueTableTexts texts = motion::valueTableTexts(state, motion::kGermanSeparators);
        EXPECT_EQ(texts[motion::valueCellIndex(1, motion::ValueRow::Speed)], c.speedLabel);
    }
}

TEST(ComputePhases, OverflowStopsAtTheStoreThatOverflowed)
{
    // The acceleration overflows in phase 2; phase 3 is not computed.
    MotionState state = fivePhases({0, 1, 1 + 1e-10, 3, 0, 0}, {0, 1, 1e300, 5, 0, 0});
    state.phaseReady = {false, true, true, true, false, false};
    state.acceleration = {0, 0, -5, -6, 0, 0};
    state.speed = {0, 0, -5, -6, 0, 0};
    EXPECT_EQ(motion::computePhases(state), Outcome::Overflow);
    EXPECT_EQ(state.acceleration[1], 2);
    EXPECT_EQ(state.acceleration[2], -5);
    EXPECT_EQ(state.speed[2], -5);
    EXPECT_EQ(state.acceleration[3], -6);

    // The acceleration fits, the end speed does not.
    MotionState fast{};
    fast.time[1] = 1;
    fast.speed[0] = 1e308;
    fast.distance[1] = DBL_MAX;
    fast.speed[1] = -1;
    fast.phaseReady[1] = true;
    EXPECT_EQ(motion::computePhases(fast), Outcome::Overflow);
    // 2 (DBL_MAX - 1E308) / 1 s², worked out exactly and rounded once.
    EXPECT_EQ(fast.acceleration[1], 1.5953862697246314e308);
    EXPECT_EQ(fast.speed[1], -1);
}
