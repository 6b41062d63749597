// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the window exercises on the core's session, as a front that renders
// only its answers would: each exercise on a fresh session, the screen kept
// by folding the answers into what the controls show, and every expectation
// checked against that screen and against the session's own record of it.
//
//   exercise_session FILE [NAME]    the exercise NAME, or all of them

#include "exercisefile.h"

#include "inputfields.h"
#include "layout.h"
#include "session.h"
#include "units.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

using exercises::Action;
using exercises::Line;
using exercises::Seen;

// What a malformed field tells a screen reader.
constexpr char kMalformedDescription[] = "Eingabe ungültig: die Zahl konnte nicht gelesen werden.";

// What the controls show, name by name, built from the answers alone.
struct FoldedScreen {
    // Keyed by control name: input fields, unit boxes, value labels, display unit boxes, the
    // message box and both diagrams share this one map. A missing key means that no answer and no
    // step has given the control a text yet, which is different from an empty text.
    std::map<std::string, std::string> texts;
    std::map<std::string, commands::FieldLook> looks;
    std::map<std::string, bool> ticks;
    // Holds a value while a modal box is open. Folding an answer can fill or replace it, but a
    // missing dialog in an answer does not clear it; that happens in take() when the user answers
    // the box.
    std::optional<commands::DialogRequest> dialog;
    bool mainWindowOpen = true;
    bool infoWindowOpen = false;
    bool backdropShown = false;
};

// The dialog's text as the box shows it: the table's, or the command's
// where the table has none.
std::string dialogText(const commands::DialogRequest &request)
{
    const layout::Dialog *dialog = layout::findDialog(request.name);
    return dialog && !dialog->text.empty() ? dialog->text : request.text;
}

// An update carries changes, not a full picture: an entry without a value leaves what the control
// showed before. Folding the answers in the order they came therefore gives the current screen,
// and skipping one would leave stale entries behind.
void fold(FoldedScreen &screen, const commands::WindowUpdate &update)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (update.fieldTexts[field])
            screen.texts[layout::inputFieldName(field)] = *update.fieldTexts[field];
        if (update.unitTexts[field])
            screen.texts[layout::inputUnitBoxName(field)] = *update.unitTexts[field];
        if (update.looks[field])
            screen.looks[layout::inputFieldName(field)] = *update.looks[field];
    }
    // The test asks whether a value is present, not whether it is true: an entry holding false
    // passes it and unticks the switch.
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase) {
        if (update.phaseSwitches[phase])
            screen.ticks[layout::phaseSwitchName(phase)] = *update.phaseSwitches[phase];
    }
    // The units of the display boxes are not folded here. Their texts come from the start values
    // set in play() and from the steps handled in take().
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (update.valueTexts[cell])
            screen.texts[layout::valueLabelName(cell)] = *update.valueTexts[cell];
    }
    if (update.messageText)
        screen.texts[layout::name::kMessageBox] = *update.messageText;
    // Index 0 is the velocity diagram and index 1 the acceleration diagram. recordedText() reads
    // the session's descriptions by the same two indexes, so both places must keep this order.
    const char *diagrams[commands::kDiagramCount] = {layout::name::kVelocityDiagram,
                                                     layout::name::kAccelerationDiagram};
    for (int diagram = 0; diagram < commands::kDiagramCount; ++diagram) {
        if (update.diagramDescriptions[diagram])
            screen.texts[diagrams[diagram]] = *update.diagramDescriptions[diagram];
    }
    if (update.backdropShown)
        screen.backdropShown = *update.backdropShown;
    if (update.dialog)
        screen.dialog = update.dialog;
    if (update.openWindow == layout::name::kInfoWindow)
        screen.infoWindowOpen = true;
    // Tested after the opening, so an update that named the info window in both would leave it
    // closed.
    if (update.closeWindow == layout::name::kInfoWindow)
        screen.infoWindowOpen = false;
    if (update.closeWindow == layout::name::kMainWindow) {
        // The program ends, and its windows with it.
        screen.mainWindowOpen = false;
        screen.infoWindowOpen = false;
    }
}

// The command of a menu entry, searched through the whole menu bar.
const layout::MenuItem *menuEntry(const std::vector<layout::MenuItem> &items, const std::string &name)
{
    // Depth first, an entry before its own children, and the first match wins. A submenu's title
    // can match as well as a command, so the caller has to look at the kind of what it gets.
    for (const layout::MenuItem &item : items) {
        if (item.name == name)
            return &item;
        if (const layout::MenuItem *inner = menuEntry(item.entries, name))
            return inner;
    }
    return nullptr;
}

// Searches the layouts, not the open windows: a control of the info window is found even while
// that window is closed. A name present in both windows gives the main window's control. Null when
// neither has it.
const layout::Control *control(const std::string &name)
{
    if (const layout::Control *found = layout::find(layout::mainWindow(), name))
        return found;
    return layout::find(layout::infoWindow(), name);
}

// One player serves one exercise. Steps go through take(), which calls the session and folds its
// answer into m_screen; expectations go through check(), which reads m_screen and the session's
// record and changes neither. Failures are counted rather than thrown, so the lines after a failed
// one are still played.
class Player {
public:
    explicit Player(const exercises::Exercise &exercise) : m_exercise(exercise) {}

    // Plays the exercise; false when an expectation failed or a step could
    // not be taken.
    bool play()
    {
        // A front builds its display unit boxes at the first unit of their
        // lists; the session reports every other text as the window opens.
        for (const layout::Control &box : layout::mainWindow().controls) {
            // These texts go in before the opening answer is folded, so a text the session reports
            // for the same name replaces them.
            if (box.kind == layout::Kind::DisplayBox && box.units)
                m_screen.texts[box.name] = motion::unitNames(*box.units).base;
        }
        fold(m_screen, m_session.open(0xa0a0a0));
        for (const Line &line : m_exercise.lines) {
            if (line.isStep())
                take(line);
            else
                check(line);
        }
        return m_failures == 0;
    }

private:
    void fail(const Line &line, const std::string &why)
    {
        // Counts messages, not lines: one expectation can fail twice, once for the folded answers
        // and once for the session's record.
        ++m_failures;
        std::cout << "line " << line.number << ": " << exercises::describe(line) << "\n    " << why << '\n';
    }

    // A refusal is reported, but the update is folded all the same, so the screen follows whatever
    // the session did send back.
    void answerWith(const Line &line, const commands::WindowUpdate &update)
    {
        if (!update.error.empty())
            fail(line, "the session refused the call: " + update.error);
        fold(m_screen, update);
    }

    // The checks made here stand in for what a real window would prevent, such as pressing a
    // button that is not there. Where one of them fails, the function returns before the session
    // is called, and the exercise goes on with the screen as it was.
    void take(const Line &line)
    {
        if (!m_screen.mainWindowOpen) {
            fail(line, "the program has ended");
            return;
        }
        // Taken once, before the step changes anything. While a box is open, only answering it or
        // pressing escape gets past the next test; the answer cases below use the same value to
        // reject an answer when no box is open.
        const bool modal = m_screen.dialog.has_value();
        if (modal && line.action != Action::Answer && line.action != Action::Escape) {
            fail(line, "a modal box is open: " + m_screen.dialog->name);
            return;
        }
        switch (line.action) {
        case Action::Type:
        case Action::Unit:
        case Action::Pick:
            // The control shows what the user typed or chose.
            m_screen.texts[line.name] = line.text;
            // Called after the user's text is stored, so that a text in the session's answer for
            // the same control has the last word. The three actions differ only in the exercise's
            // wording; the session tells the controls apart by name.
            answerWith(line, m_session.edit(line.name, line.text));
            return;
        case Action::Tick:
        case Action::Untick:
            // Set before the call for the same reason as a typed text: if the answer reports this
            // switch, its value replaces the user's.
            m_screen.ticks[line.name] = line.action == Action::Tick;
            answerWith(line, m_session.switchPhase(line.name, line.action == Action::Tick));
            return;
        case Action::Press: {
            const layout::Control *button = control(line.name);
            if (!button || button->kind != layout::Kind::Button) {
                fail(line, "no button of that name");
                return;
            }
            // Needed because control() also finds the button while its window is closed.
            if (button->command == layout::Command::CloseInfoWindow && !m_screen.infoWindowOpen) {
                fail(line, "the info window is not open");
                return;
            }
            answerWith(line, m_session.run(button->command));
            return;
        }
        case Action::Choose: {
            const layout::MenuItem *entry = menuEntry(layout::menuBar(), line.name);
            // Rules out a submenu's title, which menuEntry() returns just like a command.
            if (!entry || entry->kind != layout::MenuKind::Command) {
                fail(line, "no menu entry of that name");
                return;
            }
            answerWith(line, m_session.run(entry->command));
            return;
        }
        case Action::Help: {
            const layout::Control *helped = control(line.name);
            if (!helped || helped->helpPopup.empty()) {
                fail(line, "no control with a help popup of that name");
                return;
            }
            answerWith(line, m_session.chooseHelp(helped->helpPopup));
            return;
        }
        case Action::Answer:
        case Action::Escape: {
            if (!modal) {
                fail(line, "no modal box is open");
                return;
            }
            const layout::Dialog *dialog = layout::findDialog(m_screen.dialog->name);
            // Escape becomes the answer the layout assigns to it and then passes through the same
            // tests as a named answer.
            std::optional<layout::Answer> answer =
                line.action == Action::Escape ? dialog->escapeButton : layout::answerNamed(line.name);
            if (!answer) {
                fail(line, "no answer of that name");
                return;
            }
            // Knowing the answer's name is not enough: the open box itself must have that button.
            bool offered = false;
            for (const layout::Answer button : dialog->buttons)
                offered = offered || button == *answer;
            if (!offered) {
                fail(line, "the box has no such button");
                return;
            }
            // Must come before the answer is folded, since the session may reply with a further
            // box and a later reset would wipe it out. From here on the name is read from the
            // layout's entry, because m_screen.dialog no longer holds a request.
            m_screen.dialog.reset();
            answerWith(line, m_session.answer(dialog->name, *answer));
            return;
        }
        }
    }

    // What the session's own record says of a text, where it keeps one.
    std::optional<std::string> recordedText(const std::string &name) const
    {
        // The name is compared with the generated name of each field and cell, as the record is
        // indexed by number. An empty result means the session keeps no text under that name, and
        // check() then relies on the folded answers alone.
        const commands::Screen &screen = m_session.screen();
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            if (name == layout::inputFieldName(field))
                return screen.fieldTexts[field];
            if (name == layout::inputUnitBoxName(field))
                return screen.unitTexts[field];
        }
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
            if (name == layout::valueLabelName(cell))
                return screen.valueTexts[cell];
            if (name == layout::displayBoxName(cell))
                return screen.displayUnits[cell];
        }
        if (name == layout::name::kMessageBox)
            return screen.messageText;
        if (name == layout::name::kVelocityDiagram)
            return screen.diagramDescriptions[0];
        if (name == layout::name::kAccelerationDiagram)
            return screen.diagramDescriptions[1];
        return std::nullopt;
    }

    // Looks exist for the input fields, not for their unit boxes, so a unit box's name gives an
    // empty result and check() reports that there is no such field.
    std::optional<commands::FieldLook> recordedLook(const std::string &name) const
    {
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            if (name == layout::inputFieldName(field))
                return m_session.screen().looks[field];
        }
        return std::nullopt;
    }

    // An empty result means the name is no phase switch; a switch that is off gives a present
    // false. Callers must keep the two apart.
    std::optional<bool> recordedTick(const std::string &name) const
    {
        for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase) {
            if (name == layout::phaseSwitchName(phase))
                return m_session.screen().phaseSwitches[phase];
        }
        return std::nullopt;
    }

    // The message gives only the text seen, as fail() already prints the exercise line with the
    // expected one.
    void compare(const Line &line, const std::string &what, const std::string &seen, const std::string &expected)
    {
        if (seen != expected)
            fail(line, what + ": " + exercises::quoted(seen));
    }

    // Spells out a look for a failure message. A malformed flag with the colour 255, 0, 0 and an
    // empty description reads: malformed, colour #ff0000, description "".
    static std::string lookName(const commands::FieldLook &look)
    {
        if (!look.malformed && !look.colour && look.description.empty())
            return "wellformed";
        std::ostringstream out;
        out << (look.malformed ? "malformed" : "not malformed") << ", colour ";
        if (look.colour) {
            // Eight characters hold the # sign, three pairs of hex digits and the terminating
            // zero.
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", look.colour->red, look.colour->green, look.colour->blue);
            out << hex;
        } else {
            out << "of the palette";
        }
        out << ", description " << exercises::quoted(look.description);
        return out.str();
    }

    // All three signs must agree: the flag, pure red and the exact sentence for the screen reader.
    // This is not the opposite of looksWellformed(): a field with the flag set but no colour
    // satisfies neither, and so fails whichever of the two is expected.
    static bool looksMalformed(const commands::FieldLook &look)
    {
        return look.malformed && look.colour && look.colour->red == 255 && look.colour->green == 0 &&
               look.colour->blue == 0 && look.description == kMalformedDescription;
    }

    static bool looksWellformed(const commands::FieldLook &look)
    {
        return !look.malformed && !look.colour && look.description.empty();
    }

    // Where the session keeps a record, it is checked as well as the folded screen, each with its
    // own message. That shows whether an answer left out a change or the session itself holds the
    // wrong value. Expectations are still checked after the main window has closed, unlike steps.
    void check(const Line &line)
    {
        switch (*line.expectation) {
        case Seen::Text: {
            const auto shown = m_screen.texts.find(line.name);
            const std::optional<std::string> recorded = recordedText(line.name);
            // The name counts as unknown only if both sources lack it. With a record but no folded
            // text, the next test reports the missing answer and the record is still compared.
            if (shown == m_screen.texts.end() && !recorded) {
                fail(line, "no control of that name shows a text");
                return;
            }
            if (shown == m_screen.texts.end())
                fail(line, "no answer gave the control a text");
            else
                compare(line, "the folded answers", shown->second, line.text);
            if (recorded)
                compare(line, "the session's record", *recorded, line.text);
            return;
        }
        case Seen::Malformed:
        case Seen::Wellformed: {
            const std::optional<commands::FieldLook> recorded = recordedLook(line.name);
            if (!recorded) {
                fail(line, "no input field of that name");
                return;
            }
            const auto folded = m_screen.looks.find(line.name);
            // A field that no answer has given a look is judged by a default FieldLook instead of
            // being reported as missing.
            const commands::FieldLook shown = folded == m_screen.looks.end() ? commands::FieldLook{} : folded->second;
            const bool malformed = *line.expectation == Seen::Malformed;
            // The first pair fixes the element type and the second is converted to it, which is
            // why only the first names std::pair.
            for (const auto &[what, look] : {std::pair{"the folded answers", shown}, {"the session's record", *recorded}}) {
                if (malformed ? !looksMalformed(look) : !looksWellformed(look))
                    fail(line, std::string(what) + " show the field " + lookName(look));
            }
            return;
        }
        case Seen::Ticked:
        case Seen::Unticked: {
            const std::optional<bool> recorded = recordedTick(line.name);
            const auto shown = m_screen.ticks.find(line.name);
            // Unlike a look, a tick has no default here: the switch must have been reported by an
            // answer or set by a step before it can be checked.
            if (!recorded || shown == m_screen.ticks.end()) {
                fail(line, "no phase switch of that name");
                return;
            }
            const bool ticked = *line.expectation == Seen::Ticked;
            if (shown->second != ticked)
                fail(line, std::string("the folded answers show it ") + (shown->second ? "ticked" : "unticked"));
            if (*recorded != ticked)
                fail(line, std::string("the session's record shows it ") + (*recorded ? "ticked" : "unticked"));
            return;
        }
        // The name is compared first, so a wrong box is reported by its name and its text is not
        // compared.
        case Seen::Dialog:
            if (!m_screen.dialog)
                fail(line, "no modal box is open");
            else if (m_screen.dialog->name != line.name)
                fail(line, "the open box is " + m_screen.dialog->name);
            else
                compare(line, "the box", dialogText(*m_screen.dialog), line.text);
            return;
        case Seen::NoDialog:
            if (m_screen.dialog)
                fail(line, "the box " + m_screen.dialog->name + " is open");
            return;
        // Judged by the folded answers alone; the session's record is not consulted for windows.
        case Seen::Window: {
            bool open = false;
            if (line.name == layout::name::kMainWindow) {
                open = m_screen.mainWindowOpen;
            } else if (line.name == layout::name::kInfoWindow) {
                open = m_screen.infoWindowOpen;
            } else {
                fail(line, "no window of that name");
                return;
            }
            if (open != line.open)
                fail(line, std::string("the window is ") + (open ? "open" : "closed"));
            return;
        }
        case Seen::Backdrop:
            if (m_screen.backdropShown != line.open)
                fail(line, std::string("the folded answers show the backdrop ") +
                               (m_screen.backdropShown ? "shown" : "hidden"));
            if (m_session.screen().backdropShown != line.open)
                fail(line, std::string("the session's record shows the backdrop ") +
                               (m_session.screen().backdropShown ? "shown" : "hidden"));
            return;
        }
    }

    // A reference, not a copy: the exercise must outlive the player.
    const exercises::Exercise &m_exercise;
    // Created with the player, so no state carries over from one exercise to the next. The German
    // separators mean that numbers in the exercises use a decimal comma.
    commands::Session m_session{motion::kGermanSeparators};
    FoldedScreen m_screen;
    int m_failures = 0;
};

} // namespace

// The temporary Player lives until play() has returned, and each call from playFile() makes a new
// one. The exit code is the one playFile() computes from the results.
int main(int argc, char **argv)
{
    return exercises::playFile(argc, argv,
                               [](const exercises::Exercise &exercise) { return Player(exercise).play(); });
}
