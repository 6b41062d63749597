// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extended.h"

#include <string_view>

namespace motion {

enum class Quantity { Time, Distance, Speed };

// Every unit box lists the base unit first and starts with it; the second
// item is the alternative unit (1 h = 3600 s, 1 km = 1000 m,
// 1 m/s = 3.6 km/h).
struct UnitNames {
    std::string_view base;
    std::string_view alternative;
};

constexpr UnitNames unitNames(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Time:
        return {"s", "h"};
    case Quantity::Distance:
        return {"m", "km"};
    case Quantity::Speed:
        break;
    }
    return {"m/s", "km/h"};
}

inline constexpr std::string_view kAccelerationUnit = "m/s²";

// 1 h = 3600 s, 1 km = 1000 m, 1 m/s = 3.6 km/h. The conversions run in the
// extended format, where 3.6 is the value of that format nearest to 3.6: the
// quotient 36 / 10 rounded once, 1.1100110011…0110 × 2^1. It is written as
// its bits because the software type would otherwise divide while the
// program loads.
inline constexpr Extended kSecondsPerHour = 3600;
inline constexpr Extended kMetresPerKilometre = 1000;
inline const Extended kKilometresPerHourPerMetrePerSecond = extendedFromBits(0x4000, 0xE666666666666666);

inline Extended toBaseUnit(Quantity quantity, Extended alternativeValue)
{
    switch (quantity) {
    case Quantity::Time:
        return alternativeValue * kSecondsPerHour;
    case Quantity::Distance:
        return alternativeValue * kMetresPerKilometre;
    case Quantity::Speed:
        break;
    }
    return alternativeValue / kKilometresPerHourPerMetrePerSecond;
}

inline Extended toAlternativeUnit(Quantity quantity, Extended baseValue)
{
    switch (quantity) {
    case Quantity::Time:
        return baseValue / kSecondsPerHour;
    case Quantity::Distance:
        return baseValue / kMetresPerKilometre;
    case Quantity::Speed:
        break;
    }
    return baseValue * kKilometresPerHourPerMetrePerSecond;
}

} // namespace motion
