// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "backdrop.h"
#include "commandtexts.h"
#include "displayunits.h"
#include "kinematics.h"
#include "reset.h"

namespace commands {

// Reading the inputs empties the message list; the checks write below what
// the reading wrote.
CalculationResult calculate(motion::MotionState &state, motion::MessageList &messages, const InputTable &input,
                            const motion::Separators &separators, motion::KnownValueTexts *known)
{
    CalculationResult result;
    // Clearing comes before the steps that can return early, so a calculation stopped at the unit
    // conversion leaves no ready flag of the previous one for mayDrawDiagrams to accept.
    motion::clearPhaseReady(state);
    result.readings = motion::readInputs(state, messages, input.fields, separators);
    // On this exit the readings are already in the result, so the fields can still be marked,
    // while `valueTable` stays empty and the labels keep their old texts.
    if (motion::normalizeUnits(state, input.units) == motion::Outcome::Overflow) {
        result.overflow = Overflow::NormalizeUnits;
        return result;
    }
    // The values must be in base units by now: an end time of 0,02 h is 72 s and lies after one of
    // 10 s, although its bare number is smaller.
    motion::checkPhases(state, messages, input.phaseSwitches);
    if (motion::computePhases(state) == motion::Outcome::Overflow) {
        result.overflow = Overflow::ComputePhases;
        return result;
    }
    result.valueTable.emplace(motion::valueTableTexts(state, separators, known));
    return result;
}

namespace {

// Whether "Diagramme" draws: only after an error-free calculation in which
// phase 1 was computed. When nothing was computed it adds, once, the hint why
// nothing can be drawn; while the message box holds a message it does nothing.
bool mayDrawDiagrams(const motion::MotionState &state, motion::MessageList &messages)
{
    // Every message text is non-empty, so an empty line 0 means that the
    // last calculation reported nothing.
    if (!messages.line(0).empty())
        return false;
    if (state.phaseReady[motion::kFirstPhase])
        return true;
    bool hintShown = false;
    for (int line = 1; line <= messages.messageCount(); ++line) {
        if (messages.line(line) == text::kNothingComputed[1])
            hintShown = true;
    }
    if (!hintShown) {
        messages.add(text::kNothingComputed[0]);
        messages.add(text::kNothingComputed[1]);
    }
    return false;
}

} // namespace

std::optional<diagrams::DrawnDiagrams> drawDiagrams(const motion::MotionState &state, diagrams::Scales &scales,
                                                    motion::MessageList &messages, diagrams::Canvas &velocity,
                                                    diagrams::Canvas &acceleration)
{
    // The check comes first, so a refusal leaves the scales and both canvases as they were.
    if (!mayDrawDiagrams(state, messages))
        return std::nullopt;
    return diagrams::drawDiagrams(state, scales, velocity, acceleration);
}

void clearDiagrams(diagrams::Canvas &velocity, diagrams::Canvas &acceleration)
{
    diagrams::clearDiagram(velocity);
    diagrams::clearDiagram(acceleration);
}

namespace {

BlankTables blankTables()
{
    // The members not named here take their defaults: empty field texts and unticked switches. Of
    // the thirteen fields, the loop then sets three to "0" and ten stay empty.
    BlankTables tables{.valueTable = motion::zeroValueTableTexts()};
    for (const int start : {motion::kStartTimeField, motion::kStartDistanceField, motion::kStartSpeedField})
        tables.fields[start] = "0";
    return tables;
}

} // namespace

BlankTables openWindow(motion::MotionState &state, diagrams::Canvas &velocity, diagrams::Canvas &acceleration,
                       diagrams::Canvas &backdrop, diagrams::Colour lineColour)
{
    // Only the ready flags are reset here; the returned texts are the fixed blank ones and are not
    // read from `state`.
    motion::clearPhaseReady(state);
    diagrams::prepareDiagram(velocity);
    diagrams::prepareDiagram(acceleration);
    // The fill covers the whole backdrop, so it has to come before the lines.
    backdrop.fill(diagrams::kBackdropColour);
    diagrams::drawBackdropLines(backdrop, lineColour);
    diagrams::drawValueAxis(velocity);
    diagrams::drawValueAxis(acceleration);
    return blankTables();
}

BlankTables clearAll(motion::MotionState &state, motion::MessageList &messages, diagrams::Canvas &velocity,
                     diagrams::Canvas &acceleration)
{
    // This also removes an earlier hint, so the next refused "Diagramme" can add it again.
    messages.clear();
    clearDiagrams(velocity, acceleration);
    motion::resetValues(state);
    return blankTables();
}

std::string changeDisplayUnit(const motion::MotionState &state, int cell, std::string_view boxText,
                              const motion::Separators &separators)
{
    // The text is formed from the number kept in `state`, not from the label's present text, so
    // switching units back and forth adds up no rounding.
    const motion::ValueCell valueCell = motion::kValueCells[cell];
    return motion::displayUnitText(*motion::displayQuantity(valueCell.row), boxText,
                                   motion::cellValue(state, valueCell), separators);
}

std::array<int, motion::kLastPhase> coupledUnitFields(int startField)
{
    std::array<int, motion::kLastPhase> fields{};
    // Phase 1 goes to index 0 and phase 5 to index 4. Any `startField` other than the start time's
    // yields the distance fields, so callers must pass one of the two documented fields.
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        fields[phase - 1] =
            startField == motion::kStartTimeField ? motion::endTimeField(phase) : motion::endDistanceField(phase);
    return fields;
}

} // namespace commands
