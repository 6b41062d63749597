// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasechecks.h"

#include "messagelist.h"
#include "texts.h"

namespace motion {

namespace {

// How many of the phase's two end entries (time, distance) hold a number.
int presentEndEntries(const MotionState &state, int phase)
{
    return int{state.timePresent[phase]} + int{state.distancePresent[phase]};
}

// Whether the start time, start distance and start speed all hold a number.
bool startEntriesPresent(const MotionState &state)
{
    return state.timePresent[0] && state.distancePresent[0] && state.speedPresent;
}

// The tests of one ticked phase whose predecessor (if any) is ticked.
void checkPhase(MotionState &state, MessageList &messages, int phase)
{
    // The time comparison comes first: a missing end time is compared as
    // the value it still holds from before.
    if (!(state.time[phase] > state.time[phase - 1])) {
        messages.add(text::noTimePassed(phase));
        return;
    }
    switch (presentEndEntries(state, phase)) {
    case 0:
        messages.add(text::bothEntriesMissing(phase));
        break;
    case 1:
        messages.add(text::oneEntryMissing(phase));
        break;
    default:
        // Missing start fields have been reported while reading.
        if (startEntriesPresent(state))
            state.phaseReady[phase] = true;
        break;
    }
}

} // namespace

void checkPhases(MotionState &state, MessageList &messages, const PhaseSwitches &switches)
{
    if (state.time[0] < 0) {
        messages.add(text::kNegativeStartTime);
        return;
    }
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        if (!switches[phase])
            continue;
        // What counts is whether the previous phase is switched on, not
        // whether it passed its checks.
        if (phase > kFirstPhase && !switches[phase - 1])
            messages.add(text::previousPhaseNotActive(phase));
        else
            checkPhase(state, messages, phase);
    }
}

} // namespace motion
