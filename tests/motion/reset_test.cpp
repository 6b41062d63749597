// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motionstate.h"
#include "reset.h"

#include <gtest/gtest.h>

// Fills the whole state with nonzero values and set flags, resets it, and expects zero values and
// no ready phase, while the flags telling which fields were read survive.
TEST(ResetValues, ClearsValuesAndKeepsThePresenceFlags)
{
    motion::MotionState state{};
    for (int k = 0; k <= 5; ++k) {
        // k + 1 rather than k, so that index 0 also starts nonzero and a reset that skipped it
        // would show.
        state.enteredTime[k] = state.time[k] = state.enteredDistance[k] = state.distance[k] = k + 1;
        state.speed[k] = state.acceleration[k] = k + 1;
        state.phaseReady[k] = true;
        state.timePresent[k] = state.distancePresent[k] = true;
    }
    state.enteredSpeed = 3;
    state.speedPresent = true;
    // A copy by value, so the presence flags can be compared with their state before the reset.
    const motion::MotionState before = state;

    motion::resetValues(state);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(state.enteredTime[k], 0);
        EXPECT_EQ(state.time[k], 0);
        EXPECT_EQ(state.enteredDistance[k], 0);
        EXPECT_EQ(state.distance[k], 0);
        EXPECT_EQ(state.speed[k], 0);
        EXPECT_EQ(state.acceleration[k], 0);
    }
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        EXPECT_FALSE(state.phaseReady[k]);
    EXPECT_EQ(state.enteredSpeed, 0);
    EXPECT_EQ(state.timePresent, before.timePresent);
    EXPECT_EQ(state.distancePresent, before.distancePresent);
    EXPECT_TRUE(state.speedPresent);
}
