// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitconversion.h"

#include "motionstate.h"
#include "storeresult.h"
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

} // namespace motion
