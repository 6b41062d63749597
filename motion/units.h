#pragma once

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

} // namespace motion
