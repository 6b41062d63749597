// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "backdrop.h"
#include "displayunits.h"
#include "reset.h"

namespace commands {

// Reading the inputs empties the message list; the checks write below what
// the reading wrote.
CalculationResult calculate(motion::MotionState &state, motion::MessageList &messages, const InputTable &input,
                            const motion::Separators &separators)
{
    CalculationResult result;
    motion::clearPhaseReady(state);
    result.readings = motion::readInputs(state, messages, input.fields, separators);
    if (motion::normalizeUnits(state, input.units) == motion::Outcome::Overflow) {
        result.overflow = Overflow::NormalizeUnits;
        return result;
    }
    motion::checkPhases(state, messages, input.ticks);
    if (motion::computePhases(state) == motion::Outcome::Overflow) {
        result.overflow = Overflow::ComputePhases;
        return result;
    }
    result.valueTable.emplace(motion::valueTableTexts(state, separators));
    return result;
}

std::optional<diagrams::DrawnDiagrams> drawDiagrams(motion::MotionState &state, motion::MessageList &messages,
                                                    diagrams::Canvas &velocity, diagrams::Canvas &acceleration)
{
    if (!diagrams::mayDrawDiagrams(state, messages))
        return std::nullopt;
    return diagrams::drawDiagrams(state, velocity, acceleration);
}

void clearDiagrams(diagrams::Canvas &velocity, diagrams::Canvas &acceleration)
{
    diagrams::clearDiagram(velocity);
    diagrams::clearDiagram(acceleration);
}

namespace {

BlankTables blankTables()
{
    BlankTables tables{.valueTable = motion::zeroValueTableTexts()};
    for (const int start : {motion::kStartTimeField, motion::kStartDistanceField, motion::kStartSpeedField})
        tables.fields[start] = "0";
    return tables;
}

} // namespace

BlankTables openWindow(motion::MotionState &state, diagrams::Canvas &velocity, diagrams::Canvas &acceleration,
                       diagrams::Canvas &backdrop, diagrams::Colour lineColour)
{
    motion::clearPhaseReady(state);
    diagrams::prepareDiagram(velocity);
    diagrams::prepareDiagram(acceleration);
    backdrop.fill(diagrams::kBackdropColour);
    diagrams::drawBackdropLines(backdrop, lineColour);
    diagrams::drawValueAxis(velocity);
    diagrams::drawValueAxis(acceleration);
    return blankTables();
}

BlankTables clearAll(motion::MotionState &state, motion::MessageList &messages, diagrams::Canvas &velocity,
                     diagrams::Canvas &acceleration)
{
    motion::startMessages(state, messages);
    clearDiagrams(velocity, acceleration);
    motion::resetValues(state);
    return blankTables();
}

std::string changeDisplayUnit(const motion::MotionState &state, int cell, std::string_view boxText,
                              const motion::Separators &separators)
{
    const motion::ValueCell at = motion::kValueCells[cell];
    return motion::displayUnitText(*motion::displayQuantity(at.row), boxText, motion::cellValue(state, at),
                                   separators);
}

std::array<int, motion::kLastPhase> coupledUnitFields(int startField)
{
    std::array<int, motion::kLastPhase> fields{};
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        fields[k - 1] = startField == motion::kStartTimeField ? motion::endTimeField(k) : motion::endDistanceField(k);
    return fields;
}

} // namespace commands
