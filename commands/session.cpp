// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "inputfields.h"
#include "windowtexts.h"

#include <utility>

namespace commands {

namespace {

std::string joinedLines(const motion::MessageList &messages)
{
    std::string text;
    for (const std::string &line : messages.lines()) {
        if (&line != &messages.lines().front())
            text += '\n';
        text += line;
    }
    return text;
}

FieldLook lookOf(motion::FieldReading reading)
{
    if (reading == motion::FieldReading::Malformed)
        return {true, layout::kMalformedFieldColour, windowtext::kMalformedField};
    return {};
}

void showBlankTables(WindowUpdate &update, const BlankTables &tables)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field)
        update.fieldTexts[field] = tables.fields[field];
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        update.ticks[phase] = tables.ticks[phase];
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
        update.valueTexts[cell] = tables.valueTable[cell];
}

void showEmptyDiagrams(WindowUpdate &update)
{
    const std::string empty = diagrams::emptyDiagramDescription();
    update.diagramDescriptions = {empty, empty};
    update.bitmapChanged[static_cast<int>(Bitmap::Velocity)] = true;
    update.bitmapChanged[static_cast<int>(Bitmap::Acceleration)] = true;
}

} // namespace

WindowUpdate wrongCall(std::string why)
{
    WindowUpdate update;
    update.error = std::move(why);
    return update;
}

Session::Session(const motion::Separators &separators)
    : m_separators(separators),
      m_velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight)
{
}

const diagrams::Canvas &Session::canvas(Bitmap which) const
{
    switch (which) {
    case Bitmap::Velocity:
        return m_velocity;
    case Bitmap::Acceleration:
        return m_acceleration;
    case Bitmap::Backdrop:
        break;
    }
    return m_backdrop;
}

WindowUpdate Session::open(diagrams::Colour lineColour)
{
    m_state = {};
    m_scales = {};
    m_messages = {};
    WindowUpdate update;
    showBlankTables(update, openWindow(m_state, m_velocity, m_acceleration, m_backdrop, lineColour & 0xFFFFFF));
    update.messageText = joinedLines(m_messages);
    showEmptyDiagrams(update);
    update.bitmapChanged[static_cast<int>(Bitmap::Backdrop)] = true;
    return update;
}

WindowUpdate Session::run(layout::Command command, const InputTable &input)
{
    WindowUpdate update;
    switch (command) {
    case layout::Command::Calculate:
        return calculate(input);
    case layout::Command::Draw:
        return draw();
    case layout::Command::ClearAll:
        return clearAll();
    case layout::Command::ClearDiagrams:
        return clearDiagrams();
    case layout::Command::Close:
        update.closeWindow = layout::name::kMainWindow;
        return update;
    case layout::Command::OpenInfoWindow:
        update.openWindow = layout::name::kInfoWindow;
        return update;
    case layout::Command::AskAboutBackdrop:
        update.dialog = DialogRequest{layout::dialog::kBackdropQuestion, {}};
        return update;
    case layout::Command::CloseInfoWindow:
        update.closeWindow = layout::name::kInfoWindow;
        return update;
    case layout::Command::None:
        break;
    }
    return wrongCall("no such command");
}

// An overflow stops "Berechnen" where it happens and is reported in a box;
// the value table then stays as it was.
WindowUpdate Session::calculate(const InputTable &input)
{
    const CalculationResult result = commands::calculate(m_state, m_messages, input, m_separators);
    WindowUpdate update;
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (result.readings[field] != motion::FieldReading::Empty)
            update.looks[field] = lookOf(result.readings[field]);
    }
    if (result.valueTable) {
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            update.valueTexts[cell] = std::move((*result.valueTable)[cell]);
    }
    update.messageText = joinedLines(m_messages);
    if (result.overflow != Overflow::None)
        update.dialog = DialogRequest{layout::dialog::kOverflow, {}};
    return update;
}

WindowUpdate Session::draw()
{
    WindowUpdate update;
    if (const std::optional<diagrams::DrawnDiagrams> drawn =
            drawDiagrams(m_state, m_scales, m_messages, m_velocity, m_acceleration)) {
        update.diagramDescriptions = {diagrams::diagramDescription(drawn->velocity, m_separators),
                                      diagrams::diagramDescription(drawn->acceleration, m_separators)};
        update.bitmapChanged[static_cast<int>(Bitmap::Velocity)] = true;
        update.bitmapChanged[static_cast<int>(Bitmap::Acceleration)] = true;
    }
    update.messageText = joinedLines(m_messages);
    return update;
}

WindowUpdate Session::clearDiagrams()
{
    commands::clearDiagrams(m_velocity, m_acceleration);
    WindowUpdate update;
    showEmptyDiagrams(update);
    return update;
}

// A blank exercise; the fields' looks and the unit boxes stay.
WindowUpdate Session::clearAll()
{
    WindowUpdate update;
    showBlankTables(update, commands::clearAll(m_state, m_messages, m_velocity, m_acceleration));
    update.messageText = joinedLines(m_messages);
    showEmptyDiagrams(update);
    return update;
}

// The start units carry over to all five phases; nothing is recomputed.
WindowUpdate Session::inputUnitEdited(int field, std::string_view text)
{
    if (field < 0 || field >= motion::kInputFieldCount)
        return wrongCall("no such unit box");
    WindowUpdate update;
    if (field == motion::kStartTimeField || field == motion::kStartDistanceField) {
        for (const int follower : coupledUnitFields(field))
            update.unitTexts[follower] = std::string(text);
    }
    return update;
}

WindowUpdate Session::displayUnitEdited(int cell, std::string_view text)
{
    if (cell < 0 || cell >= motion::kValueLabelCount || !motion::displayQuantity(motion::kValueCells[cell].row))
        return wrongCall("no display unit box at this cell");
    WindowUpdate update;
    update.valueTexts[cell] = changeDisplayUnit(m_state, cell, text, m_separators);
    return update;
}

WindowUpdate Session::chooseHelp(std::string_view popup)
{
    const layout::HelpPopup *help = layout::findHelpPopup(popup);
    if (!help)
        return wrongCall("no such help popup");
    WindowUpdate update;
    update.dialog = DialogRequest{layout::dialog::kHelp, help->text};
    return update;
}

// Only the background question's answer changes anything: whether the
// window's own colour shows in place of the table's backdrop.
WindowUpdate Session::answer(std::string_view dialog, layout::Answer answer)
{
    const layout::Dialog *asked = layout::findDialog(dialog);
    if (!asked)
        return wrongCall("no such dialog");
    WindowUpdate update;
    if (asked->name == layout::dialog::kBackdropQuestion) {
        if (answer == layout::Answer::Yes)
            update.backdropShown = false;
        else if (answer == layout::Answer::No)
            update.backdropShown = true;
    }
    return update;
}

} // namespace commands
