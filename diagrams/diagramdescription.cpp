// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagramdescription.h"

#include "diagramtexts.h"
#include "numbertext.h"
#include "units.h"

#include <string_view>

namespace diagrams {
namespace {

using motion::Quantity;
using motion::Separators;

// Turns the record of what a plot drew into German sentences. The entry point chooses by diagram
// kind between a velocity and an acceleration text, and both join the same parts: a heading, an
// opening line where one applies, one sentence per drawn phase, and a closing remark. Wording
// supplies the number texts and the sentences common to both kinds, so both format values and
// times identically. Nothing is recomputed from the motion; the text rests on the drawn record
// alone.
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
        // The opening quantity has no leading space, so the callers put one before this sentence;
        // the other pieces bring their own.
        return std::string(allAlike) + std::string(text::kAlikeLineAt) + value(drawn.startValue, unit)
               + std::string(text::kFrom) + time(drawn.startTime) + std::string(text::kTo) + time(drawn.latestTime)
               + '.';
    }

    // What follows the pieces of a curve, or stands in their place.
    static std::string ending(const DrawnDiagram &drawn)
    {
        // Tested before the break, because the break sentence says "Danach" and needs a piece to
        // refer to. A plot that broke off before its first piece therefore gets only this text.
        if (drawn.phases.empty() && !drawn.zeroScale)
            return std::string(text::kNoCurve);
        if (drawn.brokenOffAt)
            return std::string(text::kCurveBreaksOff);
        return {};
    }

private:
    Separators m_separators;
};

std::string velocityDescription(const DrawnDiagram &drawn, const Wording &say)
{
    const std::string_view unit = motion::unitNames(Quantity::Speed).base;
    std::string description(text::kVelocityHeading);
    if (drawn.zeroScale)
        description += ' ' + say.flatLine(drawn, text::kAllSpeeds, unit);
    else if (!drawn.phases.empty())
        description += std::string(text::kCurveStartsAt) + say.time(drawn.startTime) + ": "
                       + say.value(drawn.startValue, unit) + '.';
    // The number comes from the piece, not from a counter: phases ending at time 0 are left out,
    // so the sentences may run 1, 3, 4. On a zero-scale line the phases are still listed after it.
    for (const DrawnPhase &piece : drawn.phases) {
        description += std::string(text::kEndOfPhase) + std::to_string(piece.phase) + std::string(text::kAt)
                       + say.time(piece.endTime) + ": " + say.value(piece.value, unit) + '.';
    }
    return description + Wording::ending(drawn);
}

std::string accelerationDescription(const DrawnDiagram &drawn, const Wording &say)
{
    const std::string_view unit = motion::kAccelerationUnit;
    std::string description(text::kAccelerationHeading);
    if (drawn.zeroScale)
        description += ' ' + say.flatLine(drawn, text::kAllAccelerations, unit);
    // Each segment starts where the one drawn before it ended.
    double from = drawn.startTime;
    for (const DrawnPhase &piece : drawn.phases) {
        description += std::string(text::kPhase) + std::to_string(piece.phase) + std::string(text::kFrom)
                       + say.time(from) + std::string(text::kTo) + say.time(piece.endTime) + ": "
                       + say.value(piece.value, unit) + '.';
        // With phase 2 left out, phase 3 is told as starting at the end of phase 1, just as its
        // segment was drawn.
        from = piece.endTime;
    }
    return description + Wording::ending(drawn);
}

} // namespace

std::string emptyDiagramDescription()
{
    return std::string(text::kEmptyDiagram);
}

std::string diagramDescription(const DrawnDiagram &drawn, const Separators &separators)
{
    const Wording say(separators);
    if (drawn.kind == DiagramKind::Acceleration)
        return accelerationDescription(drawn, say);
    return velocityDescription(drawn, say);
}

} // namespace diagrams
