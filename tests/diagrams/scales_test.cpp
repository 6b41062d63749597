// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagramframe.h"
#include "scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using diagrams::Coordinates;
using diagrams::roundCoordinate;
using motion::MotionState;

// Checks the arithmetic that turns motion values into pixel positions: rounding, the time scale
// with its columns, and the value scale with its rows. The scale tests share one path: a scale is
// computed from times or values, a Coordinates is built on it, and that is asked for columns, rows
// or levels. Scales are compared as exact doubles and positions as exact pixels. Where no position
// can be formed, an empty optional is expected.
TEST(RoundCoordinate, NearestWithHalvesToEvenThenLow32Bits)
{
    // The case 2^63 - 1 needs a type with at least 64 bits of mantissa. In a double it would round
    // up to 2^63, which is already out of range, while -2^63 is still in.
    const motion::Extended kTwoTo63 = std::uint64_t{1} << 63;
    const struct {
        motion::Extended value;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {12.5, 12},
        {13.5, 14},
        {-0.5, 0},
        {-1.5, -2},
        {331.666, 332},
        {2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {4294967301.0, 5},
        {-4294967296.0, 0},
        {kTwoTo63 - 1, -1}, // 2^63 - 1: low 32 bits all ones
        {-kTwoTo63, 0},
        {kTwoTo63, std::nullopt},
        {-kTwoTo63 - 1.5, std::nullopt},
        {1e30, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(roundCoordinate(c.value), c.expected);
    }
}

TEST(TimeScale, StartTimeOnColumn5AndLatestTimeOn985)
{
    MotionState state{};
    diagrams::Scales scales{};
    state.time = {0, 10, 20, 0, 0, 0};
    diagrams::computeTimeScale(state, scales);
    EXPECT_EQ(scales.timeScale, 20.0 / 980);
    // The sorted copy is ascending and keeps the zeros of unused phases, so the latest time is its
    // last element.
    EXPECT_EQ(scales.sortedTimes, (motion::PointArray<double>{0, 0, 0, 0, 10, 20}));
    const Coordinates at(state, scales.timeScale, 1, 0);
    EXPECT_EQ(at.column(10), 495);
    EXPECT_EQ(at.column(20), 985);

    // The origin is the start time, not the smallest time.
    state.time = {2, 10, 0, 0, 0, 0};
    diagrams::computeTimeScale(state, scales);
    const Coordinates shifted(state, scales.timeScale, 1, 0);
    // The 8 s from 2 to 10 span 980 columns, so time 0 lies 245 columns left of column 5, at -240.
    EXPECT_EQ(shifted.column(0), -240);
    EXPECT_EQ(shifted.column(10), 985);
}

TEST(TimeScale, CurveColumnsAndStepwiseMarkColumnsDiffer)
{
    struct Case {
        motion::PointArray<double> times;
        std::array<std::int32_t, 5> curve, marks;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 0, 0}, {332, 658, 985, 5, 5}, {332, 659, 986, 6, 6}},
        {{0, 10, 0, 0, 0, 0}, {985, 5, 5, 5, 5}, {985, 5, 5, 5, 5}},
        {{0, 10, 0, 25, 0, 0}, {397, 5, 985, 5, 5}, {397, 5, 985, 5, 5}},
        {{2, 10, 0, 0, 0, 0}, {985, -240, -240, -240, -240}, {985, -240, -240, -240, -240}},
    };
    for (const Case &c : cases) {
        MotionState state{};
        diagrams::Scales scales{};
        state.time = c.times;
        diagrams::computeTimeScale(state, scales);
        const Coordinates at(state, scales.timeScale, 1, 0);
        // Each mark column is reckoned from the previous, already rounded one, so x is handed on
        // and errors add up. With times 0, 1, 2, 3 a phase is 326.67 columns wide: the curve has 5
        // + 653.33 = 658, but the mark has 332 + 326.67 = 659.
        std::int32_t x = diagrams::kStartColumn;
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(testing::Message() << "times " << c.times[1] << ", " << c.times[2] << "; phase " << k);
            EXPECT_EQ(at.column(c.times[k]), c.curve[k - 1]);
            const auto mark = at.markColumn(k, x);
            ASSERT_TRUE(mark);
            EXPECT_EQ(*mark, c.marks[k - 1]);
            x = *mark;
        }
    }
}

TEST(ValueScale, RowsOfTheValues)
{
    struct Case {
        const char *name;
        std::vector<double> values;
        double scale;
        int zeroLevel, largestRow, smallestRow, arrowTop, arrowBottom, markTop;
    };
    // The largest value lies on row 15 and the smallest 210 rows below. For -6 to -1 the zero
    // level is 15 - 1 / (5 / 210) = -27, above the image. Arrow edges and mark top keep fixed
    // distances of 3 and 5 rows from it.
    const Case cases[] = {
        {"speeds from 0 to 10", {0, 10, 10, 0, 0, 0}, 10.0 / 210, 225, 15, 225, 222, 228, 220},
        {"accelerations from -1 to 1", {1, 0, -1, 0, 0}, 2.0 / 210, 120, 15, 225, 117, 123, 115},
        {"all negative", {-6, -5, -4, -3, -2, -1}, 5.0 / 210, -27, 15, 225, -30, -24, -32},
        {"one negative", {-2, 0, 0, 0, 0}, 2.0 / 210, 15, 15, 225, 12, 18, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> sorted(c.values.size());
        const double scale = diagrams::valueScale(c.values, sorted);
        EXPECT_EQ(scale, c.scale);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
        // The time scale may be 0 here because only rows and levels are asked for; columns would
        // fail.
        const MotionState state{};
        const Coordinates at(state, 0, scale, sorted.back());
        EXPECT_EQ(at.level(15), c.zeroLevel);
        EXPECT_EQ(at.row(sorted.back()), c.largestRow);
        EXPECT_EQ(at.row(sorted.front()), c.smallestRow);
        EXPECT_EQ(at.level(12), c.arrowTop);
        EXPECT_EQ(at.level(18), c.arrowBottom);
        EXPECT_EQ(at.level(10), c.markTop);
    }
}

TEST(ValueScale, ZeroScaleMakesEveryCoordinateFail)
{
    // Equal values give scale 0 whether or not they are zero themselves.
    for (const std::vector<double> &values : {std::vector<double>{0, 0, 0, 0, 0, 0},
                                              std::vector<double>{-3, -3, -3, -3, -3}}) {
        std::vector<double> sorted(values.size());
        const double scale = diagrams::valueScale(values, sorted);
        EXPECT_EQ(scale, 0);
        const MotionState state{};
        const Coordinates at(state, 0, scale, sorted.back());
        EXPECT_FALSE(at.level(15));
        EXPECT_FALSE(at.row(0));
    }
    // A zero time scale fails every column the same way.
    const MotionState state{};
    const Coordinates at(state, 0, 1, 1);
    EXPECT_FALSE(at.column(1));
    EXPECT_FALSE(at.markColumn(1, 5));
}
