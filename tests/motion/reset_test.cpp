// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionstate.h"
#include "reset.h"

#include <gtest/gtest.h>

TEST(ResetValues, ClearsValuesAndKeepsFlagsAndScales)
{
    motion::MotionState state{};
    for (int k = 0; k <= 5; ++k) {
        state.EnteredTime[k] = state.Time[k] = state.EnteredDistance[k] = state.Distance[k] = k + 1;
        state.Speed[k] = state.Accel[k] = state.SortedTimes[k] = k + 1;
        state.PhaseReady[k] = true;
        state.TimePresent[k] = state.DistancePresent[k] = 1;
    }
    state.EnteredSpeed = 3;
    state.SpeedPresent = 1;
    state.TimeScale = state.SpeedScale = state.AccelScale = 0.5;
    const motion::MotionState before = state;

    motion::resetValues(state);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(state.EnteredTime[k], 0);
        EXPECT_EQ(state.Time[k], 0);
        EXPECT_EQ(state.EnteredDistance[k], 0);
        EXPECT_EQ(state.Distance[k], 0);
        EXPECT_EQ(state.Speed[k], 0);
        EXPECT_EQ(state.Accel[k], 0);
    }
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        EXPECT_FALSE(state.PhaseReady[k]);
    EXPECT_EQ(state.EnteredSpeed, 0);
    EXPECT_EQ(state.TimePresent, before.TimePresent);
    EXPECT_EQ(state.DistancePresent, before.DistancePresent);
    EXPECT_EQ(state.SpeedPresent, 1);
    EXPECT_EQ(state.SortedTimes, before.SortedTimes);
    EXPECT_EQ(state.AccelScale, 0.5);
}
