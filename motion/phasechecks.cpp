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
        if (!convert(state.EnteredTime[k], units[endTimeField(k)], Quantity::Time, state.Time[k]))
            return Outcome::Overflow;
    }
    for (int k = 0; k <= kLastPhase; ++k) {
        if (!convert(state.EnteredDistance[k], units[endDistanceField(k)], Quantity::Distance, state.Distance[k]))
            return Outcome::Overflow;
    }
    if (!convert(state.EnteredSpeed, units[kStartSpeedField], Quantity::Speed, state.Speed[0]))
        return Outcome::Overflow;
    return Outcome::Done;
}

namespace {

// The tests of one ticked phase whose predecessor (if any) is ticked.
void checkPhase(MotionState &state, MessageList &messages, int k)
{
    // The time comparison comes first: a missing end time is compared as
    // the value it still holds from before.
    if (!(state.Time[k] > state.Time[k - 1])) {
        addMessage(state, messages, text::noTimePassed(k));
        return;
    }
    switch (state.TimePresent[k] + state.DistancePresent[k]) {
    case 0:
        addMessage(state, messages, text::bothEntriesMissing(k));
        break;
    case 1:
        addMessage(state, messages, text::oneEntryMissing(k));
        break;
    default:
        // Missing start fields have been reported while reading.
        if (state.TimePresent[0] + state.DistancePresent[0] + state.SpeedPresent == 3)
            state.PhaseReady[k] = true;
        break;
    }
}

} // namespace

void checkPhases(MotionState &state, MessageList &messages, const PhaseTicks &ticks)
{
    if (state.Time[0] < 0) {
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
