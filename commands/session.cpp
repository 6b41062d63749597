// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "inputfields.h"
#include "windowtexts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace commands {

namespace {

std::string joinedLines(const motion::MessageList &messages)
{
    std::string text;
    for (const std::string &line : messages.lines()) {
        // Comparing addresses, not texts, tells the first line apart, so a later line with the
        // same text as the first still gets its line feed. This needs lines() to refer to the same
        // stored lines at each call. No line feed follows the last line.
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
    // The default look has no mark, no colour and no description, so a field read as well formed
    // loses the mark of an earlier malformed reading.
    return {};
}

bool sameLook(const FieldLook &a, const FieldLook &b)
{
    // Two colours match when both are absent or when all three channels agree. The has_value
    // comparison comes first: once it holds, a colour in `a` guarantees one in `b`, so
    // dereferencing b.colour is valid.
    const bool sameColour = a.colour.has_value() == b.colour.has_value() &&
                            (!a.colour || (a.colour->red == b.colour->red && a.colour->green == b.colour->green &&
                                           a.colour->blue == b.colour->blue));
    return a.malformed == b.malformed && sameColour && a.description == b.description;
}

// The controls the user edits, by name, for a binary search.
class EditedControls {
public:
    // The index keeps views of the names and pointers to the controls, not copies, so the layout
    // table must stay in place as long as the index lives.
    EditedControls()
    {
        for (const layout::Control &control : layout::mainWindow().controls) {
            if (control.kind == layout::Kind::Field || control.kind == layout::Kind::UnitBox ||
                control.kind == layout::Kind::DisplayBox || control.kind == layout::Kind::PhaseSwitch)
                m_controls.emplace_back(control.name, &control);
        }
        std::sort(m_controls.begin(), m_controls.end(),
                  [](const NamedControl &a, const NamedControl &b) { return a.first < b.first; });
    }

    const layout::Control *find(std::string_view name) const
    {
        const auto at = std::lower_bound(
            m_controls.begin(), m_controls.end(), name,
            [](const NamedControl &item, std::string_view wanted) { return item.first < wanted; });
        // lower_bound gives the first name not less than the wanted one. For an unknown name that
        // is a neighbour or the end, hence both tests before the pointer is handed out.
        return at != m_controls.end() && at->first == name ? at->second : nullptr;
    }

private:
    using NamedControl = std::pair<std::string_view, const layout::Control *>;
    std::vector<NamedControl> m_controls;
};

const layout::Control *editedControl(std::string_view name)
{
    // Built and sorted at the first call, then reused by each later lookup.
    static const EditedControls controls;
    return controls.find(name);
}

// What the window shows before it opens: each unit box at the first unit of
// its list, every other text empty.
// The control first in a window's Tab order.
std::string firstInTabOrder(const layout::Window &window)
{
    for (const layout::Control &control : window.controls) {
        if (control.tabOrder == 0)
            return control.name;
    }
    // Without a control at Tab position 0 the window itself takes the focus, as
    // WindowUpdate::focus accepts a window's name too.
    return window.name;
}

Screen blankScreen()
{
    Screen screen;
    for (const layout::Control &control : layout::mainWindow().controls) {
        // Must come before the dereference below, since controls without a unit list are in the
        // same table.
        if (!control.units)
            continue;
        const std::string base(motion::unitNames(*control.units).base);
        if (control.kind == layout::Kind::UnitBox)
            screen.unitTexts[control.index] = base;
        else if (control.kind == layout::Kind::DisplayBox)
            screen.displayUnits[control.index] = base;
    }
    return screen;
}

} // namespace

// Each member of WindowUpdate has to be tested here. A new member left out would let an update
// that carries only that change pass for empty.
bool WindowUpdate::empty() const
{
    // Only the presence of a value counts, not the value: a text changed to "" or a switch changed
    // to false is still a change.
    const auto none = [](const auto &values) {
        return std::none_of(values.begin(), values.end(), [](const auto &value) { return value.has_value(); });
    };
    return none(fieldTexts) && none(unitTexts) && none(phaseSwitches) && none(looks) && none(valueTexts) &&
           none(displayUnitTexts) &&
           !messageText && !announcement && none(diagramDescriptions) &&
           std::none_of(bitmapChanged.begin(), bitmapChanged.end(), [](bool changed) { return changed; }) &&
           !backdropShown && !dialog && openWindow.empty() && closeWindow.empty() && focus.empty() && error.empty();
}

WindowUpdate wrongCall(std::string why)
{
    WindowUpdate update;
    update.error = std::move(why);
    return update;
}

// Until open() runs, the screen record holds just the base units of the unit boxes, and all three
// canvases are plain white.
Session::Session(const motion::Separators &separators)
    : m_separators(separators),
      m_screen(blankScreen()),
      m_velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight)
{
}

// The reference is to the session's own canvas, so later commands draw into what the caller holds,
// and it must not outlive the session.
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

void Session::showFieldText(WindowUpdate &update, int field, std::string_view text)
{
    // The model for the other show methods: compare with the record, then assign from right to
    // left, first the record and then the update. If the record holds "2" and the new text is "2",
    // nothing is noted; if the new text is "", the update holds an empty string, which tells the
    // front to empty the field. The index is not checked here.
    if (m_screen.fieldTexts[field] != text)
        update.fieldTexts[field] = m_screen.fieldTexts[field] = text;
}

void Session::showUnitText(WindowUpdate &update, int field, std::string_view text)
{
    if (m_screen.unitTexts[field] != text)
        update.unitTexts[field] = m_screen.unitTexts[field] = text;
}

void Session::showPhaseSwitch(WindowUpdate &update, int phase, bool on)
{
    if (m_screen.phaseSwitches[phase] != on)
        update.phaseSwitches[phase] = m_screen.phaseSwitches[phase] = on;
}

void Session::showLook(WindowUpdate &update, int field, FieldLook look)
{
    // The look is moved into the record, and the update then copies it from there, so neither ends
    // up with a moved-from value.
    if (!sameLook(m_screen.looks[field], look))
        update.looks[field] = m_screen.looks[field] = std::move(look);
}

void Session::showValueText(WindowUpdate &update, int cell, std::string text)
{
    if (m_screen.valueTexts[cell] != text)
        update.valueTexts[cell] = m_screen.valueTexts[cell] = std::move(text);
}

void Session::showMessages(WindowUpdate &update)
{
    std::string text = joinedLines(m_messages);
    if (m_screen.messageText != text)
        update.messageText = m_screen.messageText = std::move(text);
}

void Session::showAndTellMessages(WindowUpdate &update)
{
    // Has to run first, because the announcement is taken from the record it refreshes. When a
    // command leaves the same message twice, the second update has no messageText but still an
    // announcement.
    showMessages(update);
    if (!m_screen.messageText.empty())
        update.announcement = m_screen.messageText;
}

void Session::showDiagrams(WindowUpdate &update, std::string velocity, std::string acceleration)
{
    // The order must match Bitmap, where Velocity is 0 and Acceleration is 1, as the loop index
    // addresses both this array and the record.
    std::string descriptions[kDiagramCount] = {std::move(velocity), std::move(acceleration)};
    for (int diagram = 0; diagram < kDiagramCount; ++diagram) {
        if (m_screen.diagramDescriptions[diagram] != descriptions[diagram])
            update.diagramDescriptions[diagram] = m_screen.diagramDescriptions[diagram] =
                std::move(descriptions[diagram]);
    }
    // Pixels are not compared, so both bitmaps count as changed even when their descriptions stay
    // the same. The canvases must already hold the new picture, since nothing is painted here.
    update.bitmapChanged[static_cast<int>(Bitmap::Velocity)] = true;
    update.bitmapChanged[static_cast<int>(Bitmap::Acceleration)] = true;
}

// Both diagrams cleared; nothing changes when they already were.
void Session::showEmptyDiagrams(WindowUpdate &update)
{
    // A second clearing in a row therefore yields no diagram changes. The flag falls back to false
    // when draw() succeeds or open() resets the record.
    if (m_screen.diagramsCleared)
        return;
    const std::string empty = diagrams::emptyDiagramDescription();
    showDiagrams(update, empty, empty);
    m_screen.diagramsCleared = true;
}

void Session::showBlankTables(WindowUpdate &update, const BlankTables &tables)
{
    // Going through the comparing helpers means that fields, switches and cells that are already
    // blank add nothing to the update.
    for (int field = 0; field < motion::kInputFieldCount; ++field)
        showFieldText(update, field, tables.fields[field]);
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        showPhaseSwitch(update, phase, tables.phaseSwitches[phase]);
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
        showValueText(update, cell, tables.valueTable[cell]);
}

// The window as it opens: everything it shows is in the update, since the
// fronts build their controls empty.
WindowUpdate Session::open(diagrams::Colour lineColour)
{
    m_state = {};
    m_scales = {};
    m_messages = {};
    // Must precede the loops below, which copy the unit texts and looks from this record. It also
    // resets diagramsCleared to false.
    m_screen = blankScreen();
    // The diagrams as new, whatever pen and brush they were last drawn with.
    static const diagrams::Canvas newDiagram(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    m_velocity = m_acceleration = newDiagram;
    // The mask drops whatever lies above the 24 colour bits: 0xFF102030 becomes 0x102030.
    const BlankTables tables =
        openWindow(m_state, m_velocity, m_acceleration, m_backdrop, lineColour & 0xFFFFFF);
    WindowUpdate update;
    // The values are written straight into the update instead of through the show methods. Those
    // would leave out each text that equals the blank record, such as an empty field, and the
    // update would no longer be complete.
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        m_screen.fieldTexts[field] = tables.fields[field];
        update.fieldTexts[field] = tables.fields[field];
        update.unitTexts[field] = m_screen.unitTexts[field];
        update.looks[field] = m_screen.looks[field];
    }
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        // Only cells whose row has a display quantity have a unit box; for the others the update
        // stays unset.
        if (motion::displayQuantity(motion::kValueCells[cell].row))
            update.displayUnitTexts[cell] = m_screen.displayUnits[cell];
    }
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        update.phaseSwitches[phase] = m_screen.phaseSwitches[phase] = tables.phaseSwitches[phase];
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
        update.valueTexts[cell] = m_screen.valueTexts[cell] = tables.valueTable[cell];
    update.messageText = m_screen.messageText = joinedLines(m_messages);
    // The opening picture is not the cleared one: the first clearing
    // repaints.
    const std::string empty = diagrams::emptyDiagramDescription();
    showDiagrams(update, empty, empty);
    // Sets both descriptions whatever the comparison in showDiagrams decided, so the opening
    // update always carries them.
    update.diagramDescriptions = {empty, empty};
    update.bitmapChanged[static_cast<int>(Bitmap::Backdrop)] = true;
    update.backdropShown = m_screen.backdropShown = true;
    update.focus = firstInTabOrder(layout::mainWindow());
    return update;
}

WindowUpdate Session::edit(std::string_view control, std::string_view text)
{
    const layout::Control *edited = editedControl(control);
    // The lookup also finds phase switches, which have no text to edit, so they are refused here
    // along with unknown names.
    if (!edited || edited->kind == layout::Kind::PhaseSwitch)
        return wrongCall("no input field or unit box of that name");
    WindowUpdate update;
    switch (edited->kind) {
    case layout::Kind::Field:
        // The text is stored as typed, without parsing; calculate() reads it from the record. The
        // update stays empty because the control already shows what the user typed.
        m_screen.fieldTexts[edited->index] = text;
        return update;
    case layout::Kind::UnitBox:
        return inputUnitEdited(edited->index, text);
    // Only display unit boxes get here: the index holds four kinds of control, and the other three
    // are handled above.
    default:
        return displayUnitEdited(edited->index, text);
    }
}

WindowUpdate Session::switchPhase(std::string_view control, bool on)
{
    const layout::Control *switched = editedControl(control);
    if (!switched || switched->kind != layout::Kind::PhaseSwitch)
        return wrongCall("no phase switch of that name");
    // For a phase switch the control's index is the phase number. Nothing is recomputed until the
    // next calculation.
    m_screen.phaseSwitches[switched->index] = on;
    return {};
}

WindowUpdate Session::run(layout::Command command)
{
    WindowUpdate update;
    switch (command) {
    case layout::Command::Calculate:
        return calculate();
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
        update.focus = firstInTabOrder(layout::infoWindow());
        return update;
    case layout::Command::AskAboutBackdrop:
        // Only asks the question; the backdrop changes when the reply comes in through answer().
        update.dialog = DialogRequest{layout::dialog::kBackdropQuestion, {}};
        return update;
    case layout::Command::CloseInfoWindow:
        update.closeWindow = layout::name::kInfoWindow;
        update.focus = layout::name::kMainWindow;
        return update;
    case layout::Command::None:
        break;
    }
    // Reached by Command::None and by any value outside the enumeration.
    return wrongCall("no such command");
}

// An overflow stops "Berechnen" where it happens and is reported in a box;
// the value table then stays as it was.
WindowUpdate Session::calculate()
{
    // The input comes from the session's record, not from the controls, so an edit that was never
    // reported through edit() or switchPhase() has no effect.
    InputTable input;
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        input.fields[field] = m_screen.fieldTexts[field];
        input.units[field] = m_screen.unitTexts[field];
    }
    input.phaseSwitches = m_screen.phaseSwitches;
    // The qualification is needed: inside the class the plain name finds the member function,
    // which takes no arguments.
    CalculationResult result = commands::calculate(m_state, m_messages, input, m_separators, &m_knownValueTexts);
    WindowUpdate update;
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        // A field read as Empty keeps the look it had; any other reading sets or removes the
        // malformed mark.
        if (result.readings[field] != motion::FieldReading::Empty)
            showLook(update, field, lookOf(result.readings[field]));
    }
    if (result.valueTable) {
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            showValueText(update, cell, std::move((*result.valueTable)[cell]));
    }
    showAndTellMessages(update);
    if (result.overflow != Overflow::None)
        update.dialog = DialogRequest{layout::dialog::kOverflow, {}};
    return update;
}

WindowUpdate Session::draw()
{
    WindowUpdate update;
    // Without a result the diagrams, their descriptions and the cleared flag stay as they were,
    // and only the messages can still change the update.
    if (const std::optional<diagrams::DrawnDiagrams> drawn =
            drawDiagrams(m_state, m_scales, m_messages, m_velocity, m_acceleration)) {
        showDiagrams(update, diagrams::diagramDescription(drawn->velocity, m_separators),
                     diagrams::diagramDescription(drawn->acceleration, m_separators));
        // Without this the next clearing would be taken for a repeated one and the front would
        // keep showing the old curves.
        m_screen.diagramsCleared = false;
    }
    showAndTellMessages(update);
    return update;
}

WindowUpdate Session::clearDiagrams()
{
    // The canvases are cleared on each call, while showEmptyDiagrams decides whether the front has
    // to repaint.
    commands::clearDiagrams(m_velocity, m_acceleration);
    WindowUpdate update;
    showEmptyDiagrams(update);
    return update;
}

// A blank exercise; the fields' looks and the unit boxes stay.
WindowUpdate Session::clearAll()
{
    WindowUpdate update;
    // The core's clearAll runs first, as an argument, so the state, the messages and the canvases
    // are already reset when the following calls report them. Messages are shown here but not
    // announced.
    showBlankTables(update, commands::clearAll(m_state, m_messages, m_velocity, m_acceleration));
    showMessages(update);
    showEmptyDiagrams(update);
    return update;
}

// The start units carry over to all five phases; nothing is recomputed.
WindowUpdate Session::inputUnitEdited(int field, std::string_view text)
{
    if (field < 0 || field >= motion::kInputFieldCount)
        return wrongCall("no such unit box");
    // Recorded without being noted, since the box already shows the user's choice; only the
    // followers below go into the update.
    m_screen.unitTexts[field] = text;
    WindowUpdate update;
    if (field == motion::kStartTimeField || field == motion::kStartDistanceField) {
        // If two of five followers already show the new unit, the update names the other three.
        for (const int follower : coupledUnitFields(field))
            showUnitText(update, follower, text);
    }
    return update;
}

WindowUpdate Session::displayUnitEdited(int cell, std::string_view text)
{
    // The range tests must stay in front, as the last test indexes kValueCells with the cell.
    if (cell < 0 || cell >= motion::kValueLabelCount || !motion::displayQuantity(motion::kValueCells[cell].row))
        return wrongCall("no display unit box at this cell");
    m_screen.displayUnits[cell] = text;
    WindowUpdate update;
    // Only this one label is converted, from the stored state, so no new calculation is needed and
    // the other cells keep their units.
    showValueText(update, cell, changeDisplayUnit(m_state, cell, text, m_separators));
    return update;
}

WindowUpdate Session::chooseHelp(std::string_view popup)
{
    const layout::HelpPopup *help = layout::findHelpPopup(popup);
    if (!help)
        return wrongCall("no such help popup");
    WindowUpdate update;
    // The request holds its own copy of the text, because DialogRequest stores strings.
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
    // Cancel and Ok leave the backdrop as it is, and so does any answer to another dialog; the
    // update is then empty.
    if (asked->name == layout::dialog::kBackdropQuestion && answer != layout::Answer::Cancel &&
        answer != layout::Answer::Ok) {
        // No gives true, and the remaining answers give false. If the backdrop is showing and the
        // answer is No, nothing is noted; a change to false is noted as a present value, so the
        // update does not count as empty.
        const bool shown = answer == layout::Answer::No;
        if (m_screen.backdropShown != shown)
            update.backdropShown = m_screen.backdropShown = shown;
    }
    return update;
}

} // namespace commands
