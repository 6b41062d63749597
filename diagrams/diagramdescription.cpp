#include "diagramdescription.h"

#include "numbertext.h"
#include "units.h"

#include <string_view>

namespace diagrams {
namespace {

using motion::Quantity;
using motion::Separators;

class Wording {
public:
    explicit Wording(const Separators &separators) : m_separators(separators) {}

    // With the value table's precision, so that the description and the
    // table agree.
    std::string value(double number, std::string_view unit) const
    {
        return motion::numberWithUnit(number, motion::kValueTablePrecision, unit, m_separators);
    }
    std::string time(double seconds) const { return value(seconds, motion::unitNames(Quantity::Time).base); }

    // The sentence for the zero-scale line; `allAlike` names the quantity.
    std::string flatLine(const DrawnDiagram &drawn, std::string_view allAlike, std::string_view unit) const
    {
        return std::string(allAlike) + " sind gleich: eine waagrechte Linie bei " + value(drawn.startValue, unit) + " von "
               + time(drawn.startTime) + " bis " + time(drawn.latestTime) + '.';
    }

    // What follows the pieces of a curve, or stands in their place.
    static std::string ending(const DrawnDiagram &drawn)
    {
        if (drawn.phases.empty() && !drawn.zeroScale)
            return " Keine Kurve gezeichnet.";
        if (drawn.brokenOffAt)
            return " Danach bricht die Kurve ab.";
        return {};
    }

private:
    Separators m_separators;
};

std::string velocityDescription(const DrawnDiagram &drawn, const Wording &say)
{
    const std::string_view unit = motion::unitNames(Quantity::Speed).base;
    std::string text = "Geschwindigkeit über der Zeit.";
    if (drawn.zeroScale)
        text += ' ' + say.flatLine(drawn, "Alle Geschwindigkeiten", unit);
    else if (!drawn.phases.empty())
        text += " Anfang bei " + say.time(drawn.startTime) + ": " + say.value(drawn.startValue, unit) + '.';
    for (const DrawnPhase &piece : drawn.phases) {
        text += " Ende von Phase " + std::to_string(piece.phase) + " bei " + say.time(piece.endTime) + ": "
                + say.value(piece.value, unit) + '.';
    }
    return text + Wording::ending(drawn);
}

std::string accelerationDescription(const DrawnDiagram &drawn, const Wording &say)
{
    const std::string_view unit = motion::kAccelerationUnit;
    std::string text = "Beschleunigung über der Zeit, in jeder Phase gleichbleibend.";
    if (drawn.zeroScale)
        text += ' ' + say.flatLine(drawn, "Alle Beschleunigungen", unit);
    // Each segment starts where the one drawn before it ended.
    double from = drawn.startTime;
    for (const DrawnPhase &piece : drawn.phases) {
        text += " Phase " + std::to_string(piece.phase) + " von " + say.time(from) + " bis "
                + say.time(piece.endTime) + ": " + say.value(piece.value, unit) + '.';
        from = piece.endTime;
    }
    return text + Wording::ending(drawn);
}

} // namespace

std::string emptyDiagramDescription()
{
    return "Das Diagramm ist leer.";
}

std::string diagramDescription(const DrawnDiagram &drawn, const Separators &separators)
{
    const Wording say(separators);
    if (drawn.kind == DiagramKind::Acceleration)
        return accelerationDescription(drawn, say);
    return velocityDescription(drawn, say);
}

} // namespace diagrams
