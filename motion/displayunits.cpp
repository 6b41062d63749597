#include "displayunits.h"

#include "numbertext.h"

namespace motion {
namespace {

constexpr int kDisplayPrecision = 4;

} // namespace

std::string displayUnitText(Quantity quantity, std::string_view boxText, double baseValue,
                            const Separators &separators)
{
    const UnitNames units = unitNames(quantity);
    const bool base = boxText == units.base;
    // The converted value goes to the text unrounded, in long double.
    const long double value = base ? baseValue : toAlternativeUnit(quantity, baseValue);
    std::string text = formatNumberText(value, kDisplayPrecision, separators);
    text += ' ';
    text += base ? units.base : units.alternative;
    return text;
}

} // namespace motion
