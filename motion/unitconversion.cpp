// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitconversion.h"

#include "motionstate.h"
#include "storeresult.h"
#include "units.h"

namespace motion {

namespace {

// Turns entered values into base units, computing in extended precision and rounding once on
// storing. The entered values stay unchanged, so a repeated run does not convert twice. An
// overflow stops normalizeUnits at once: values stored before it are new, later ones keep their
// old contents.
bool convert(double entered, std::string_view boxText, Quantity quantity, double &result)
{
    Extended value = entered;
    // Any other text, the base unit's name included, leaves the number unconverted.
    if (boxText == unitNames(quantity).alternative)
        value = toBaseUnit(quantity, value);
    return storeResult(result, value);
}

} // namespace

Outcome normalizeUnits(MotionState &state, const UnitTexts &units)
{
    for (int point = 0; point <= kLastPhase; ++point) {
        if (!convert(state.enteredTime[point], units[endTimeField(point)], Quantity::Time, state.time[point]))
            return Outcome::Overflow;
    }
    for (int point = 0; point <= kLastPhase; ++point) {
        if (!convert(state.enteredDistance[point], units[endDistanceField(point)], Quantity::Distance,
                     state.distance[point]))
            return Outcome::Overflow;
    }
    // Element 0 is the start speed; no other speed is written here.
    if (!convert(state.enteredSpeed, units[kStartSpeedField], Quantity::Speed, state.speed[0]))
        return Outcome::Overflow;
    return Outcome::Done;
}

} // namespace motion
