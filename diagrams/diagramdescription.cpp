#include "diagramdescription.h"

#include "numbertext.h"
#include "scales.h"
#include "units.h"

#include <array>
#include <string_view>

namespace diagrams {
namespace {

using motion::kFirstPhase;
using motion::kLastPhase;
using motion::MotionState;
using motion::PointArray;
using motion::Quantity;
using motion::Separators;

// The value table's precision, so that the description and the table agree.
constexpr int kPrecision = 5;

// The phases whose piece of curve a plot drew, in drawing order.
struct Curve {
    std::array<int, kLastPhase> phases{};
    int count = 0;
    // A coordinate that could not be formed ended the curve early.
    bool brokenOff = false;
    // All values are alike: the plot drew its one line along the bottom
    // instead of a curve through the points.
    bool flat = false;
};

// Follows the curve block of the plots: it starts at `startValue` and goes on
// to every phase whose time is not exactly 0, until a column or row cannot be
// formed. With a zero scale no row can be formed; the plot then draws a flat
// line over the whole time span, and every phase lies on it.
Curve traceCurve(const MotionState &state, double scale, double largest, double startValue,
                 const PointArray<double> &values)
{
    Curve curve;
    curve.flat = scale == 0;
    const Coordinates at(state, scale, largest);
    // With a row of the start at hand, the levels of the time axis before it
    // can be formed too: they share its division.
    if (!curve.flat && !at.row(startValue)) {
        curve.brokenOff = true;
        return curve;
    }
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        if (state.Time[k] == 0)
            continue;
        if (!curve.flat && (!at.column(state.Time[k]) || !at.row(values[k]))) {
            curve.brokenOff = true;
            break;
        }
        curve.phases[curve.count++] = k;
    }
    return curve;
}

class Wording {
public:
    explicit Wording(const Separators &separators) : m_separators(separators) {}

    std::string value(double number, std::string_view unit) const
    {
        std::string text = motion::formatNumberText(number, kPrecision, m_separators);
        text += ' ';
        text += unit;
        return text;
    }
    std::string time(double seconds) const { return value(seconds, motion::unitNames(Quantity::Time).base); }

    // The sentence for a flat line; `allAlike` names the quantity.
    std::string flatLine(const MotionState &state, std::string_view allAlike, const std::string &level) const
    {
        return std::string(allAlike) + " sind gleich: eine waagrechte Linie bei " + level + " von "
               + time(state.Time[0]) + " bis " + time(state.SortedTimes[kLastPhase]) + '.';
    }

    // What follows the pieces of a curve, or stands in their place.
    static std::string ending(const Curve &curve)
    {
        if (curve.count == 0 && !curve.flat)
            return " Keine Kurve gezeichnet.";
        if (curve.brokenOff)
            return " Danach bricht die Kurve ab.";
        return {};
    }

private:
    Separators m_separators;
};

} // namespace

std::string emptyDiagramDescription()
{
    return "Das Diagramm ist leer.";
}

std::string velocityDiagramDescription(const MotionState &state, const Separators &separators)
{
    const Wording say(separators);
    const std::string_view unit = motion::unitNames(Quantity::Speed).base;
    const Curve curve =
        traceCurve(state, state.SpeedScale, state.SortedSpeeds[kLastPhase], state.Speed[0], state.Speed);

    std::string text = "Geschwindigkeit über der Zeit.";
    if (curve.flat)
        text += ' ' + say.flatLine(state, "Alle Geschwindigkeiten", say.value(state.Speed[0], unit));
    else if (curve.count > 0)
        text += " Anfang bei " + say.time(state.Time[0]) + ": " + say.value(state.Speed[0], unit) + '.';
    for (int i = 0; i < curve.count; ++i) {
        const int k = curve.phases[i];
        text += " Ende von Phase " + std::to_string(k) + " bei " + say.time(state.Time[k]) + ": "
                + say.value(state.Speed[k], unit) + '.';
    }
    return text + Wording::ending(curve);
}

std::string accelerationDiagramDescription(const MotionState &state, const Separators &separators)
{
    const Wording say(separators);
    const std::string_view unit = motion::kAccelerationUnit;
    const Curve curve = traceCurve(state, state.AccelScale, state.SortedAccels[kLastPhase],
                                   state.Accel[kFirstPhase], state.Accel);

    std::string text = "Beschleunigung über der Zeit, in jeder Phase gleichbleibend.";
    if (curve.flat)
        text += ' ' + say.flatLine(state, "Alle Beschleunigungen", say.value(state.Accel[kFirstPhase], unit));
    // Each segment starts where the one drawn before it ended.
    double from = state.Time[0];
    for (int i = 0; i < curve.count; ++i) {
        const int k = curve.phases[i];
        text += " Phase " + std::to_string(k) + " von " + say.time(from) + " bis " + say.time(state.Time[k])
                + ": " + say.value(state.Accel[k], unit) + '.';
        from = state.Time[k];
    }
    return text + Wording::ending(curve);
}

} // namespace diagrams
