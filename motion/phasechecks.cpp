// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phasechecks.h"

#include "inputreading.h"
#include "messagelist.h"
#include "storeresult.h"
#include "texts.h"
#include "units.h"

namespace motion {

namespace {

bool convert(double entered, std::string_view boxText, Quantity quantity, double &result)
{
    Extended value = entered;
    if (boxText == unitNames(quantity).alternative)
        value = toBaseUnit(quantity, value);
    return storeResult(result, value);
}

} // namespace

Outcome normalizeUnits(MotionState &state, const UnitTexts &units)
{
    for (int k = 0; k <= kLastPhase; ++k) {
        if (!convert(state.enteredTime[k], units[endTimeField(k)], Quantity::Time, state.time[k]))
            return Outcome::Overflow;
    }
    for (int k = 0; k <= kLastPhase; ++k) {
        if (!convert(state.enteredDistance[k], units[endDistanceField(k)], Quantity::Distance, state.distance[k]))
            return Outcome::Overflow;
    }
    if (!convert(state.enteredSpeed, units[kStartSpeedField], Quantity::Speed, state.speed[0]))
        return Outcome::Overflow;
    return Outcome::Done;
}

namespace {

// How many of the phase's two end entries (time, distance) hold a number.
int presentEndEntries(const MotionState &state, int k)
{
    return int{state.timePresent[k]} + int{state.distancePresent[k]};
}

// Whether the start time, start distance and start speed all hold a number.
bool startEntriesPresent(const MotionState &state)
{
    return state.timePresent[0] && state.distancePresent[0] && state.speedPresent;
}

// The tests of one ticked phase whose predecessor (if any) is ticked.
void checkPhase(MotionState &state, MessageList &messages, int k)
{
    // The time comparison comes first: a missing end time is compared as
    // the value it still holds from before.
    if (!(state.time[k] > state.time[k - 1])) {
        addMessage(state, messages, text::noTimePassed(k));
        return;
    }
    switch (presentEndEntries(state, k)) {
    case 0:
        addMessage(state, messages, text::bothEntriesMissing(k));
        break;
    case 1:
        addMessage(state, messages, text::oneEntryMissing(k));
        break;
    default:
        // Missing start fields have been reported while reading.
        if (startEntriesPresent(state))
            state.phaseReady[k] = true;
        break;
    }
}

} // namespace

void checkPhases(MotionState &state, MessageList &messages, const PhaseTicks &ticks)
{
    if (state.time[0] < 0) {
        addMessage(state, messages, text::kNegativeStartTime);
        return;
    }
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        if (!ticks[k])
            continue;
        // What counts is whether the previous phase is switched on, not
        // whether it passed its checks.
        if (k > kFirstPhase && !ticks[k - 1])
            addMessage(state, messages, text::previousPhaseNotActive(k));
        else
            checkPhase(state, messages, k);
    }
}

} // namespace motion
