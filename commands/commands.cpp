// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "backdrop.h"
#include "displayunits.h"
#include "reset.h"

namespace commands {
namespace {

// The steps of "Berechnen"; each passes on to the next unless an overflow
// stops it.
class Calculation {
public:
    Calculation(motion::MotionState &state, motion::MessageList &messages, const InputTable &input,
                const motion::Separators &separators, CalculationResult &result)
        : m_state(state), m_messages(messages), m_input(input), m_separators(separators), m_result(result)
    {
    }

    void run()
    {
        m_messages.clear();
        motion::clearPhaseReady(m_state);
        ReadInputs();
        if (NormalizeUnits())
            CheckPhases();
    }

private:
    void ReadInputs() { m_result.readings = motion::readInputs(m_state, m_messages, m_input.fields, m_separators); }

    bool NormalizeUnits()
    {
        if (motion::normalizeUnits(m_state, m_input.units) == motion::Outcome::Overflow) {
            m_result.overflow = Overflow::NormalizeUnits;
            return false;
        }
        return true;
    }

    void CheckPhases()
    {
        motion::checkPhases(m_state, m_messages, m_input.ticks);
        ComputePhases();
    }

    void ComputePhases()
    {
        if (motion::computePhases(m_state) == motion::Outcome::Overflow) {
            m_result.overflow = Overflow::ComputePhases;
            return;
        }
        ShowValueTable();
    }

    void ShowValueTable() { m_result.valueTable.emplace(motion::valueTableTexts(m_state, m_separators)); }

    motion::MotionState &m_state;
    motion::MessageList &m_messages;
    const InputTable &m_input;
    const motion::Separators &m_separators;
    CalculationResult &m_result;
};

} // namespace

CalculationResult calculate(motion::MotionState &state, motion::MessageList &messages, const InputTable &input,
                            const motion::Separators &separators)
{
    CalculationResult result;
    Calculation(state, messages, input, separators, result).run();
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

std::string changeDisplayUnit(const motion::MotionState &state, int label, std::string_view boxText,
                              const motion::Separators &separators)
{
    const motion::ValueCell cell = motion::kValueCells[label];
    return motion::displayUnitText(*motion::displayQuantity(cell.row), boxText, motion::cellValue(state, cell),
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
