// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayunits.h"

#include "numbertext.h"

namespace motion {
std::string displayUnitText(Quantity quantity, std::string_view boxText, double baseValue,
                            const Separators &separators)
{
    const UnitNames units = unitNames(quantity);
    const bool base = boxText == units.base;
    // The converted value goes to the text unrounded, in the extended format.
    const Extended value = base ? Extended(baseValue) : toAlternativeUnit(quantity, baseValue);
    return numberWithUnit(value, kDisplayUnitPrecision, base ? units.base : units.alternative, separators);
}

} // namespace motion
