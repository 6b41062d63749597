// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's session as both fronts drive it: random sequences of every
// method of commands::Session, and the same sequence through the page
// entry's exports (web/coreentry.h), whose names come from outside.
//
// Each input is a list of calls, one per line ('\n'). A line is an
// operation letter, a name, and after a tab an argument:
//   e<name>\t<text>     edit(name, text), tp_edit
//   p<name>\t<on>       switchPhase: "0" off, "1" or nothing on, any other
//                       byte the number of that signed byte
//   r<name>             run the command of that name (tp_run); a name of no
//                       command runs layout::Command::None
//   h<name>             chooseHelp, tp_chooseHelp
//   a<name>\t<answer>   answer(dialog, answer), tp_answer
//   o<colour>           open with the colour's bytes, low byte first
//                       (nothing for #A0A0A0)
//   s<separators>       setSeparators: the decimal and the group separator
//                       as UTF-8 (a byte that starts no character stands for
//                       itself, a missing group for none), or '#' and two
//                       32-bit numbers, low byte first, as tp_setSeparators
//                       takes them
// A name "#<byte>" is the byte's entry in the list of every name of the
// table and some near misses (allNames below), also for an answer. In a
// text "\n" stands for a line feed and "\\" for a backslash. NUL bytes are
// dropped, since the page's texts are C strings.
//
// Four runs of each input, each from the window as it opens with German
// separators: one session that served the inputs before and a new one,
// whose answers must be equal, and the page entry twice, whose replies must be equal byte for byte apart from the
// bitmaps' addresses. After every call:
//   - an answer names only what the table has; an error answers a call that
//     named nothing of the table, and then nothing changes;
//   - the session's screen() is what it was, with what the answer reports
//     and the user's own edit; what the answer reports differs from what
//     the screen showed, and the edited control itself is not reported;
//   - a bitmap not reported is not changed;
//   - a call repeated at once changes nothing more;
//   - the entry's reply is strict JSON (UTF-8 where every text handed in
//     was) with only the documented members, each of them named as in the
//     table and saying what the session's answer says, the bitmaps' bytes
//     at the address it gives; and the entry's session shows what the
//     first session shows.

#include "coreentry.h"
#include "jsoncheck.h"
#include "layout.h"
#include "numbertextcheck.h"
#include "session.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using commands::Bitmap;
using commands::FieldLook;
using commands::Screen;
using commands::Session;
using commands::WindowUpdate;
using fuzz::require;
using fuzz::json::Value;
using layout::Kind;

// Enough for calculations, drawings and their repetitions, few enough to
// keep an input quick.
constexpr std::size_t kMaxCalls = 32;
constexpr diagrams::Colour kLineColour = 0xA0A0A0;

// Every name of the table: controls, windows, menus, popups, dialogs,
// commands and answers; then names that are almost those.
std::vector<std::string> makeAllNames()
{
    std::vector<std::string> names;
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()}) {
        names.push_back(window->name);
        for (const layout::Control &control : window->controls)
            names.push_back(control.name);
    }
    const auto addMenu = [&names](const auto &self, const std::vector<layout::MenuItem> &items) -> void {
        for (const layout::MenuItem &item : items) {
            names.push_back(item.name);
            self(self, item.entries);
        }
    };
    addMenu(addMenu, layout::menuBar());
    for (const layout::HelpPopup &popup : layout::helpPopups()) {
        names.push_back(popup.name);
        names.push_back(popup.itemName);
    }
    for (const layout::Dialog &dialog : layout::dialogs())
        names.push_back(dialog.name);
    for (int command = 0; command <= static_cast<int>(layout::Command::CloseInfoWindow); ++command)
        names.push_back(layout::commandName(static_cast<layout::Command>(command)));
    for (const layout::Answer answer : {layout::Answer::Ok, layout::Answer::Yes, layout::Answer::No,
                                        layout::Answer::Cancel})
        names.push_back(layout::answerName(answer));
    for (const char *near : {"phaseSwitch0", "phaseSwitch6", "startAccelerationDisplayBox", "endTimeField0",
                             "endTimeField6", "startTimeField ", "StartTimeField", "startTime", "Field",
                             "startSpeedUnitBox1", "endSpeedField1", "endTimeDisplayBox0", "OK", "Yes", "help ",
                             "calculateHelp\n", "mainwindow", "Calculate"})
        names.push_back(near);
    return names;
}

const std::vector<std::string> &allNames()
{
    static const std::vector<std::string> names = makeAllNames();
    return names;
}

std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else if (text[i] != '\0') {
            out += text[i];
        }
    }
    return out;
}

std::string nameOf(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '#')
        return allNames()[static_cast<unsigned char>(text[1]) % allNames().size()];
    return unescaped(text);
}

std::uint32_t littleEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

// The character at the start of `text` and its length; a byte that starts
// none stands for itself.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view text)
{
    const std::size_t length = fuzz::json::utf8Length(text);
    if (length == 0)
        return {static_cast<unsigned char>(text[0]), 1};
    char32_t c = static_cast<unsigned char>(text[0]);
    if (length > 1) {
        c &= 0x7F >> length;
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return {c, length};
}

struct Call {
    char op = 0;
    std::string name;
    std::string argument;
    // For 'p' and 's'.
    int on = 1;
    int decimal = 0;
    int group = 0;

    bool operator==(const Call &) const = default;
};

std::vector<Call> callsOf(std::string_view input)
{
    std::vector<Call> calls;
    while (!input.empty() && calls.size() < kMaxCalls) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty())
            continue;
        Call call;
        call.op = line[0];
        const std::string_view rest = line.substr(1);
        const std::size_t tab = rest.find('\t');
        const std::string_view name = rest.substr(0, tab);
        const std::string_view argument = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        switch (call.op) {
        case 'e':
        case 'r':
        case 'h':
            call.name = nameOf(name);
            call.argument = unescaped(argument);
            break;
        case 'a':
            call.name = nameOf(name);
            call.argument = nameOf(argument);
            break;
        case 'p':
            call.name = nameOf(name);
            call.on = argument.empty() ? 1 : argument[0] == '0' ? 0 : argument[0] == '1' ? 1
                                                                  : static_cast<signed char>(argument[0]);
            break;
        case 'o':
            call.argument = std::string(rest);
            break;
        case 's':
            if (!rest.empty() && rest[0] == '#') {
                call.decimal = static_cast<int>(littleEndian(rest.substr(1)));
                call.group = static_cast<int>(littleEndian(rest.size() > 5 ? rest.substr(5) : std::string_view()));
            } else if (!rest.empty()) {
                const auto [decimal, length] = firstCharacter(rest);
                call.decimal = static_cast<int>(decimal);
                if (rest.size() > length)
                    call.group = static_cast<int>(firstCharacter(rest.substr(length)).first);
            }
            break;
        default:
            continue;
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

diagrams::Colour colourOf(const Call &call)
{
    return call.argument.empty() ? kLineColour : littleEndian(call.argument);
}

bool isScalarValue(int c) { return c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

// ---- comparisons

bool sameLook(const FieldLook &a, const FieldLook &b)
{
    const bool sameColour =
        a.colour.has_value() == b.colour.has_value() &&
        (!a.colour || (a.colour->red == b.colour->red && a.colour->green == b.colour->green &&
                       a.colour->blue == b.colour->blue));
    return a.malformed == b.malformed && sameColour && a.description == b.description;
}

bool sameLooks(const std::optional<FieldLook> &a, const std::optional<FieldLook> &b)
{
    return a.has_value() == b.has_value() && (!a || sameLook(*a, *b));
}

bool sameUpdate(const WindowUpdate &a, const WindowUpdate &b)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (!sameLooks(a.looks[field], b.looks[field]))
            return false;
    }
    const bool sameDialog = a.dialog.has_value() == b.dialog.has_value() &&
                            (!a.dialog || (a.dialog->name == b.dialog->name && a.dialog->text == b.dialog->text));
    return a.fieldTexts == b.fieldTexts && a.unitTexts == b.unitTexts && a.phaseSwitches == b.phaseSwitches &&
           a.valueTexts == b.valueTexts && a.displayUnitTexts == b.displayUnitTexts && a.messageText == b.messageText &&
           a.diagramDescriptions == b.diagramDescriptions && a.bitmapChanged == b.bitmapChanged &&
           a.backdropShown == b.backdropShown && sameDialog && a.openWindow == b.openWindow &&
           a.closeWindow == b.closeWindow && a.focus == b.focus && a.announcement == b.announcement &&
           a.error == b.error;
}

// Everything a user sees of the screen; whether the diagrams count as
// cleared is the session's own bookkeeping.
bool sameScreen(const Screen &a, const Screen &b)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (!sameLook(a.looks[field], b.looks[field]))
            return false;
    }
    return a.fieldTexts == b.fieldTexts && a.unitTexts == b.unitTexts && a.phaseSwitches == b.phaseSwitches &&
           a.valueTexts == b.valueTexts && a.displayUnits == b.displayUnits && a.messageText == b.messageText &&
           a.diagramDescriptions == b.diagramDescriptions && a.backdropShown == b.backdropShown;
}

__attribute__((no_sanitize("coverage"))) bool samePixels(const diagrams::Canvas &a, const diagrams::Canvas &b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.bits(), b.bits(), a.pixels().size_bytes()) == 0;
}

// What the screen shows besides the answer: the texts, looks and switches
// that the answer leaves as they are.
bool reportsState(const WindowUpdate &u)
{
    const auto any = [](const auto &values) {
        return std::any_of(values.begin(), values.end(), [](const auto &v) { return v.has_value(); });
    };
    return any(u.fieldTexts) || any(u.unitTexts) || any(u.phaseSwitches) || any(u.looks) || any(u.valueTexts) ||
           u.messageText || any(u.diagramDescriptions) || u.backdropShown;
}

// ---- what the table says a call names

const layout::Control *mainControl(std::string_view name) { return layout::find(layout::mainWindow(), name); }

bool namesEditedControl(const Call &call)
{
    const layout::Control *control = mainControl(call.name);
    return control && (control->kind == Kind::Field || control->kind == Kind::UnitBox ||
                       control->kind == Kind::DisplayBox);
}

const layout::HelpPopup *popupNamed(std::string_view name)
{
    for (const layout::HelpPopup &popup : layout::helpPopups()) {
        if (popup.name == name)
            return &popup;
    }
    return nullptr;
}

const layout::Dialog *dialogNamed(std::string_view name)
{
    for (const layout::Dialog &dialog : layout::dialogs()) {
        if (dialog.name == name)
            return &dialog;
    }
    return nullptr;
}

layout::Command commandOf(const Call &call) { return layout::commandNamed(call.name).value_or(layout::Command::None); }

// Whether the call names nothing the session knows, so that it must answer
// an error.
bool wrongForSession(const Call &call)
{
    switch (call.op) {
    case 'e':
        return !namesEditedControl(call);
    case 'p': {
        const layout::Control *control = mainControl(call.name);
        return !control || control->kind != Kind::PhaseSwitch;
    }
    case 'r':
        return commandOf(call) == layout::Command::None;
    case 'h':
        return !popupNamed(call.name);
    case 'a':
        return !dialogNamed(call.name);
    default:
        return false;
    }
}

// The calls the entry refuses before the session sees them.
bool refusedByEntry(const Call &call)
{
    switch (call.op) {
    case 'r':
        return commandOf(call) == layout::Command::None;
    case 'a':
        return !layout::answerNamed(call.argument);
    case 's':
        return call.decimal <= 0 || call.group < 0;
    default:
        return false;
    }
}

// ---- the session

// Runs one call; nothing for a call the session does not take.
std::optional<WindowUpdate> perform(Session &session, const Call &call)
{
    switch (call.op) {
    case 'e':
        return session.edit(call.name, call.argument);
    case 'p':
        return session.switchPhase(call.name, call.on != 0);
    case 'r':
        return session.run(commandOf(call));
    case 'h':
        return session.chooseHelp(call.name);
    case 'a':
        if (const std::optional<layout::Answer> answer = layout::answerNamed(call.argument))
            return session.answer(call.name, *answer);
        return std::nullopt;
    case 'o':
        return session.open(colourOf(call));
    case 's':
        if (!refusedByEntry(call))
            session.setSeparators({static_cast<char32_t>(call.decimal), static_cast<char32_t>(call.group)});
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The screen as it was, with what the answer reports and the user's own
// edit. Checks on the way that each reported thing differs from what the
// screen showed, unless the window opens, which reports everything.
Screen expectedScreen(const Screen &before, const WindowUpdate &u, const Call &call)
{
    Screen expected = before;
    const bool opening = call.op == 'o';
    const auto take = [opening](auto &shown, const auto &reported, const char *what) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!reported[i])
                continue;
            require(opening || shown[i] != *reported[i], "an answer reports what the screen already shows", what);
            shown[i] = *reported[i];
        }
    };
    take(expected.fieldTexts, u.fieldTexts, "a field's text");
    take(expected.unitTexts, u.unitTexts, "a unit box's text");
    take(expected.phaseSwitches, u.phaseSwitches, "a phase switch");
    take(expected.valueTexts, u.valueTexts, "a value label's text");
    require(opening || std::ranges::none_of(u.displayUnitTexts, [](const auto &text) { return text.has_value(); }),
            "a display unit box's text reported other than by the opening");
    take(expected.displayUnits, u.displayUnitTexts, "a display unit box's text");
    take(expected.diagramDescriptions, u.diagramDescriptions, "a diagram's description");
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (!u.looks[field])
            continue;
        require(opening || !sameLook(expected.looks[field], *u.looks[field]),
                "an answer reports a field's look that the screen already shows");
        expected.looks[field] = *u.looks[field];
    }
    if (u.messageText) {
        require(opening || expected.messageText != *u.messageText,
                "an answer reports the message box's text that the screen already shows");
        expected.messageText = *u.messageText;
    }
    if (u.backdropShown) {
        require(opening || expected.backdropShown != *u.backdropShown,
                "an answer reports the backdrop as the screen already shows it");
        expected.backdropShown = *u.backdropShown;
    }

    // The user's own edit, which the answer does not echo.
    const layout::Control *control = mainControl(call.name);
    if (call.op == 'e' && u.error.empty() && control) {
        switch (control->kind) {
        case Kind::Field:
            require(!u.fieldTexts[control->index], "an edited field's text is echoed", call.name);
            expected.fieldTexts[control->index] = call.argument;
            break;
        case Kind::UnitBox:
            require(!u.unitTexts[control->index], "an edited unit box's text is echoed", call.name);
            expected.unitTexts[control->index] = call.argument;
            break;
        case Kind::DisplayBox:
            expected.displayUnits[control->index] = call.argument;
            break;
        default:
            break;
        }
    }
    if (call.op == 'p' && u.error.empty() && control && control->kind == Kind::PhaseSwitch) {
        require(!u.phaseSwitches[control->index], "a switched phase switch is echoed", call.name);
        expected.phaseSwitches[control->index] = call.on != 0;
    }
    return expected;
}

// The bitmaps before a command that may draw.
struct Pictures {
    diagrams::Canvas velocity{0, 0};
    diagrams::Canvas acceleration{0, 0};
    diagrams::Canvas backdrop{0, 0};
};

bool mayDraw(const Call &call) { return call.op == 'o' || call.op == 'r'; }

// A new session opened with `lineColour`; made again only for another
// colour, since the opening's pictures depend on nothing else.
const Session &newSessionOpened(diagrams::Colour lineColour)
{
    static std::unique_ptr<Session> opened;
    static diagrams::Colour openedWith = 0;
    if (!opened || openedWith != lineColour) {
        opened.reset();
        opened = std::make_unique<Session>();
        opened->open(lineColour);
        openedWith = lineColour;
    }
    return *opened;
}

void checkAnswer(const Session &session, const Screen &before, const Pictures &pictures, const Call &call,
                 const WindowUpdate &u)
{
    const Screen &after = session.screen();
    if (!u.error.empty()) {
        WindowUpdate rest = u;
        rest.error.clear();
        require(rest.empty(), "an error answer reports more than the error", u.error);
        require(sameScreen(before, after), "a wrong call changes the screen", u.error);
        require(wrongForSession(call), "a call that names what the table has answers an error", call.name);
        return;
    }
    require(!wrongForSession(call), "a call that names nothing of the table answers no error", call.name);

    if (u.dialog) {
        const layout::Dialog *dialog = dialogNamed(u.dialog->name);
        require(dialog != nullptr, "an answer opens a dialog the table does not have", u.dialog->name);
        require(call.op == 'r' || call.op == 'h', "a dialog opens on an edit, an answer or the opening");
        require(u.dialog->text.empty() || dialog->text.empty(), "a dialog's text given where the table has one",
                u.dialog->name);
        require((call.op == 'h') == (u.dialog->name == layout::dialog::kHelp),
                "a help box opens other than by a help entry", u.dialog->name);
        if (call.op == 'h')
            require(u.dialog->text == popupNamed(call.name)->text, "a help box's text is not its popup's",
                    call.name);
    } else {
        require(call.op != 'h', "a help entry opens no help box", call.name);
    }
    for (const std::string *window : {&u.openWindow, &u.closeWindow}) {
        require(window->empty() || *window == layout::mainWindow().name || *window == layout::infoWindow().name,
                "an answer names a window the table does not have", *window);
        require(window->empty() || call.op == 'r', "a window opens or closes other than by a command", *window);
    }
    // The focus goes to a control of a window, or back into a window.
    if (!u.focus.empty()) {
        require(u.focus == layout::mainWindow().name || layout::find(layout::mainWindow(), u.focus) ||
                    layout::find(layout::infoWindow(), u.focus),
                "the focus goes where the table has nothing", u.focus);
        require(call.op == 'r' || call.op == 'o', "the focus moves other than by a command or the opening", u.focus);
    }
    // A screen reader hears the message box as the session shows it, and
    // never an empty one.
    if (u.announcement)
        require(!u.announcement->empty() && *u.announcement == after.messageText && call.op == 'r',
                "an announcement that is not the message box after a command", *u.announcement);

    Screen expected = expectedScreen(before, u, call);
    require(sameScreen(expected, after), "the screen differs from what it showed with the answer and the edit",
            std::string(1, call.op) + call.name);

    if (call.op == 'o') {
        // The opening reports all a front shows, since the fronts build
        // their controls empty.
        for (int field = 0; field < motion::kInputFieldCount; ++field)
            require(u.fieldTexts[field] && u.unitTexts[field] && u.looks[field],
                    "the opening leaves out a field, its look or its unit box");
        for (const layout::Control &control : layout::mainWindow().controls) {
            if (control.kind == Kind::DisplayBox)
                require(u.displayUnitTexts[control.index] == motion::unitNames(*control.units).base,
                        "a display unit box opens with another unit than its first", control.name);
        }
        for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
            require(u.phaseSwitches[phase].has_value(), "the opening leaves out a phase switch");
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            require(u.valueTexts[cell].has_value(), "the opening leaves out a value label");
        require(u.messageText && u.diagramDescriptions[0] && u.diagramDescriptions[1] && u.backdropShown &&
                    std::ranges::all_of(u.bitmapChanged, [](bool changed) { return changed; }),
                "the opening leaves out the message box, a diagram or the backdrop");
        // Whatever was drawn before, the window opens as a new one does.
        const Session &fresh = newSessionOpened(colourOf(call));
        for (const Bitmap which : {Bitmap::Velocity, Bitmap::Acceleration, Bitmap::Backdrop})
            require(samePixels(fresh.canvas(which), session.canvas(which)),
                    "opened again, the window shows other pictures than when it first opened",
                    std::to_string(static_cast<int>(which)));
    }
    if (mayDraw(call)) {
        require(u.bitmapChanged[0] || samePixels(pictures.velocity, session.canvas(Bitmap::Velocity)),
                "the velocity diagram changes unreported");
        require(u.bitmapChanged[1] || samePixels(pictures.acceleration, session.canvas(Bitmap::Acceleration)),
                "the acceleration diagram changes unreported");
        require(u.bitmapChanged[2] || samePixels(pictures.backdrop, session.canvas(Bitmap::Backdrop)),
                "the backdrop changes unreported");
    } else {
        require(std::ranges::none_of(u.bitmapChanged, [](bool changed) { return changed; }),
                "a bitmap changes on an edit, a help entry or an answer");
    }
}

// A call repeated at once changes nothing more: what it asks for (a
// dialog, a window) it asks again, a bitmap it may paint again.
void checkRepeated(const Call &call, const WindowUpdate &first, const WindowUpdate &again)
{
    if (call.op == 'o') {
        require(sameUpdate(first, again), "opening twice answers differently");
        return;
    }
    require(!reportsState(again), "a call repeated at once changes the screen again",
            std::string(1, call.op) + call.name);
    if (call.op == 'r' && (commandOf(call) == layout::Command::ClearDiagrams ||
                           commandOf(call) == layout::Command::ClearAll))
        require(again.empty(), "clearing once more paints again", call.name);
    for (int which = 0; which < commands::kBitmapCount; ++which)
        require(first.bitmapChanged[which] || !again.bitmapChanged[which],
                "a call repeated at once changes a bitmap it did not change the first time");
    const bool sameDialog =
        first.dialog.has_value() == again.dialog.has_value() &&
        (!first.dialog || (first.dialog->name == again.dialog->name && first.dialog->text == again.dialog->text));
    require(sameDialog && first.openWindow == again.openWindow && first.closeWindow == again.closeWindow &&
                first.error == again.error,
            "a call repeated at once asks for another dialog or window");
}

struct Run {
    std::vector<std::optional<WindowUpdate>> answers;
};

// The window as it opens with German separators, then the calls, each
// answer checked.
Run runSession(Session &session, const std::vector<Call> &calls, bool check)
{
    static Pictures pictures;
    Run run;
    const Call opening{.op = 'o'};
    session.setSeparators(motion::kGermanSeparators);
    std::optional<WindowUpdate> previous;
    const Call *previousCall = nullptr;
    for (std::size_t i = 0; i <= calls.size(); ++i) {
        const Call &call = i == 0 ? opening : calls[i - 1];
        const Screen before = session.screen();
        if (check && mayDraw(call)) {
            pictures.velocity = session.canvas(Bitmap::Velocity);
            pictures.acceleration = session.canvas(Bitmap::Acceleration);
            pictures.backdrop = session.canvas(Bitmap::Backdrop);
        }
        std::optional<WindowUpdate> answer = perform(session, call);
        if (check && answer) {
            checkAnswer(session, before, pictures, call, *answer);
            if (previous && previousCall && *previousCall == call)
                checkRepeated(call, *previous, *answer);
        }
        previous = answer;
        previousCall = &call;
        if (i > 0)
            run.answers.push_back(std::move(answer));
    }
    return run;
}

// ---- the page entry

// Whether the reply's strings must be UTF-8: every text handed in so far
// was, and so were the separators.
struct Handed {
    bool utf8 = true;

    void note(const Call &call)
    {
        utf8 = utf8 && fuzz::json::isUtf8(call.name) && fuzz::json::isUtf8(call.argument);
        if (call.op == 's' && !refusedByEntry(call))
            utf8 = utf8 && isScalarValue(call.decimal) && isScalarValue(call.group);
    }
};

const char *callEntry(const Call &call)
{
    switch (call.op) {
    case 'e':
        return tp_edit(call.name.c_str(), call.argument.c_str());
    case 'p':
        return tp_switchPhase(call.name.c_str(), call.on);
    case 'r':
        return tp_run(call.name.c_str());
    case 'h':
        return tp_chooseHelp(call.name.c_str());
    case 'a':
        return tp_answer(call.name.c_str(), call.argument.c_str());
    case 'o':
        return tp_open(static_cast<int>(colourOf(call)));
    default:
        return tp_setSeparators(call.decimal, call.group);
    }
}

const Value &requireType(const Value &value, Value::Type type, std::string_view what)
{
    require(value.type == type, "a reply's member has another type", what);
    return value;
}

int bitmapIndex(std::string_view name)
{
    const layout::Control *control = mainControl(name);
    require(control && (control->kind == Kind::Diagram || control->kind == Kind::Backdrop),
            "a reply names a bitmap the table does not have", name);
    if (control->kind == Kind::Backdrop)
        return static_cast<int>(Bitmap::Backdrop);
    require(control->index == 0 || control->index == 1, "a diagram of the table has no diagram index", name);
    return control->index;
}

unsigned long long numberOf(const Value &value, std::string_view what)
{
    requireType(value, Value::Type::Number, what);
    require(!value.text.empty() && value.text.find_first_not_of("0123456789") == std::string::npos &&
                value.text.size() <= 20,
            "a reply's count or address is no whole number", value.text);
    return std::stoull(value.text);
}

int hexByte(std::string_view two)
{
    int value = 0;
    for (const char c : two) {
        require((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), "a colour is not #rrggbb", two);
        value = value * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return value;
}

// The bytes R, G, B, 255 of each pixel at `at`.
__attribute__((no_sanitize("coverage"))) bool rgbaAt(unsigned long long at, const diagrams::Canvas &canvas)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(static_cast<std::uintptr_t>(at));
    bool same = true;
    for (const std::uint32_t word : canvas.pixels()) {
        const diagrams::Colour colour = diagrams::colourOf(word);
        same &= bytes[0] == ((colour >> 16) & 0xFF) && bytes[1] == ((colour >> 8) & 0xFF) &&
                bytes[2] == (colour & 0xFF) && bytes[3] == 0xFF;
        bytes += 4;
    }
    return same;
}

// The reply says what the session's answer says, by the table's names.
void checkReply(const Value &reply, const WindowUpdate &u, const Session &session, bool readBitmaps)
{
    requireType(reply, Value::Type::Object, "the reply");
    if (const Value *error = reply.member("error")) {
        require(!u.error.empty(), "the entry replies an error where the session answers none");
        require(reply.members.size() == 1, "an error reply with other members");
        require(!requireType(*error, Value::Type::String, "error").text.empty(), "an empty error");
        return;
    }
    require(u.error.empty(), "the entry replies no error where the session answers one", u.error);

    int texts = 0, switches = 0, looks = 0, descriptions = 0, bitmaps = 0;
    for (const auto &[key, value] : reply.members) {
        if (key == "texts") {
            for (const auto &[name, text] : requireType(value, Value::Type::Object, key).members) {
                const layout::Control *control = mainControl(name);
                require(control != nullptr, "a reply's text names no control of the table", name);
                const std::string &shown = requireType(text, Value::Type::String, name).text;
                const std::optional<std::string> *reported = nullptr;
                switch (control->kind) {
                case Kind::Field:
                    reported = &u.fieldTexts[control->index];
                    break;
                case Kind::UnitBox:
                    reported = &u.unitTexts[control->index];
                    break;
                case Kind::DisplayBox:
                    reported = &u.displayUnitTexts[control->index];
                    break;
                case Kind::ValueLabel:
                    reported = &u.valueTexts[control->index];
                    break;
                case Kind::MessageBox:
                    reported = &u.messageText;
                    break;
                default:
                    fuzz::fail("a reply gives a text to a control that shows none of the session's", name);
                }
                require(*reported && **reported == shown, "a reply's text differs from the session's answer", name);
                ++texts;
            }
        } else if (key == "phaseSwitches") {
            for (const auto &[name, on] : requireType(value, Value::Type::Object, key).members) {
                const layout::Control *control = mainControl(name);
                require(control && control->kind == Kind::PhaseSwitch, "a reply names no phase switch", name);
                require(u.phaseSwitches[control->index] ==
                            requireType(on, Value::Type::Bool, name).boolean,
                        "a reply's phase switch differs from the session's answer", name);
                ++switches;
            }
        } else if (key == "looks") {
            for (const auto &[name, look] : requireType(value, Value::Type::Object, key).members) {
                const layout::Control *control = mainControl(name);
                require(control && control->kind == Kind::Field, "a reply gives a look to no field", name);
                requireType(look, Value::Type::Object, name);
                const Value *malformed = look.member("malformed");
                const Value *colour = look.member("colour");
                const Value *description = look.member("description");
                require(look.members.size() == 3 && malformed && colour && description,
                        "a look without its three members", name);
                FieldLook read;
                read.malformed = requireType(*malformed, Value::Type::Bool, "malformed").boolean;
                read.description = requireType(*description, Value::Type::String, "description").text;
                if (colour->type != Value::Type::Null) {
                    const std::string &css = requireType(*colour, Value::Type::String, "colour").text;
                    require(css.size() == 7 && css[0] == '#', "a colour is not #rrggbb", css);
                    read.colour = layout::Rgb{hexByte(css.substr(1, 2)), hexByte(css.substr(3, 2)),
                                              hexByte(css.substr(5, 2))};
                }
                require(u.looks[control->index] && sameLook(read, *u.looks[control->index]),
                        "a reply's look differs from the session's answer", name);
                ++looks;
            }
        } else if (key == "descriptions") {
            for (const auto &[name, text] : requireType(value, Value::Type::Object, key).members) {
                const int which = bitmapIndex(name);
                require(which < commands::kDiagramCount, "a reply describes the backdrop", name);
                require(u.diagramDescriptions[which] ==
                            requireType(text, Value::Type::String, name).text,
                        "a reply's description differs from the session's answer", name);
                ++descriptions;
            }
        } else if (key == "bitmaps") {
            for (const auto &[name, bitmap] : requireType(value, Value::Type::Object, key).members) {
                const int which = bitmapIndex(name);
                require(u.bitmapChanged[which], "a reply gives a bitmap the session did not change", name);
                requireType(bitmap, Value::Type::Object, name);
                const Value *width = bitmap.member("width");
                const Value *height = bitmap.member("height");
                const Value *at = bitmap.member("at");
                require(bitmap.members.size() == 3 && width && height && at, "a bitmap without its three members",
                        name);
                const diagrams::Canvas &canvas = session.canvas(static_cast<Bitmap>(which));
                require(numberOf(*width, "width") == static_cast<unsigned long long>(canvas.width()) &&
                            numberOf(*height, "height") == static_cast<unsigned long long>(canvas.height()),
                        "a reply's bitmap has another size than the session's", name);
                const unsigned long long address = numberOf(*at, "at");
                require(address != 0, "a reply's bitmap stands nowhere", name);
                require(!readBitmaps || rgbaAt(address, canvas),
                        "a reply's bitmap bytes are not the session's pixels as R, G, B, 255", name);
                ++bitmaps;
            }
        } else if (key == "shown") {
            requireType(value, Value::Type::Object, key);
            const Value *backdrop = value.member(layout::name::kBackdrop);
            require(value.members.size() == 1 && backdrop, "a reply shows or hides what is not the backdrop");
            require(u.backdropShown == requireType(*backdrop, Value::Type::Bool, key).boolean,
                    "a reply's backdrop differs from the session's answer");
        } else if (key == "dialog") {
            requireType(value, Value::Type::Object, key);
            const Value *name = value.member("name");
            const Value *text = value.member("text");
            require(name && value.members.size() == (text ? 2u : 1u), "a dialog with other members than its name "
                                                                      "and text");
            require(u.dialog && u.dialog->name == requireType(*name, Value::Type::String, "name").text,
                    "a reply's dialog differs from the session's answer");
            require(text ? !requireType(*text, Value::Type::String, "text").text.empty() &&
                               text->text == u.dialog->text
                         : u.dialog->text.empty(),
                    "a reply's dialog text differs from the session's answer");
        } else if (key == "announce") {
            requireType(value, Value::Type::Object, key);
            const Value *box = value.member(layout::name::kMessageBox);
            require(value.members.size() == 1 && box, "a reply announces what is not the message box");
            require(u.announcement && *u.announcement == requireType(*box, Value::Type::String, key).text,
                    "a reply's announcement differs from the session's answer");
        } else if (key == "focus") {
            require(requireType(value, Value::Type::String, key).text == u.focus && !u.focus.empty(),
                    "a reply's focus differs from the session's answer");
        } else if (key == "openWindow" || key == "closeWindow") {
            const std::string &window = requireType(value, Value::Type::String, key).text;
            require(window == (key == "openWindow" ? u.openWindow : u.closeWindow) && !window.empty(),
                    "a reply's window differs from the session's answer", key);
        } else {
            fuzz::fail("a reply has an undocumented member", key);
        }
    }
    const auto given = [](const auto &values) {
        return static_cast<int>(std::count_if(values.begin(), values.end(), [](const auto &v) { return v.has_value(); }));
    };
    require(texts == given(u.fieldTexts) + given(u.unitTexts) + given(u.valueTexts) + given(u.displayUnitTexts) +
                         (u.messageText ? 1 : 0),
            "a reply leaves out a text of the session's answer");
    require(switches == given(u.phaseSwitches), "a reply leaves out a phase switch of the session's answer");
    require(looks == given(u.looks), "a reply leaves out a look of the session's answer");
    require(descriptions == given(u.diagramDescriptions), "a reply leaves out a diagram's description");
    require(bitmaps == std::ranges::count(u.bitmapChanged, true), "a reply leaves out a changed bitmap");
    require(u.backdropShown.has_value() == (reply.member("shown") != nullptr), "a reply leaves out the backdrop");
    require(u.dialog.has_value() == (reply.member("dialog") != nullptr), "a reply leaves out the dialog");
    require(u.announcement.has_value() == (reply.member("announce") != nullptr), "a reply leaves out the announcement");
    require(u.focus.empty() == !reply.member("focus"), "a reply leaves out the focus");
    require(u.openWindow.empty() == !reply.member("openWindow") && u.closeWindow.empty() == !reply.member("closeWindow"),
            "a reply leaves out a window");
}

// The reply without the bitmaps' addresses, which the second run need not
// share.
std::string withoutAddresses(std::string_view text, const Value &reply)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (const Value *bitmaps = reply.member("bitmaps")) {
        for (const auto &member : bitmaps->members) {
            if (const Value *at = member.value.member("at"))
                spans.emplace_back(at->begin, at->end);
        }
    }
    std::sort(spans.begin(), spans.end());
    std::string out;
    std::size_t from = 0;
    for (const auto &[begin, end] : spans) {
        out.append(text.substr(from, begin - from));
        from = end;
    }
    out.append(text.substr(from));
    return out;
}

// The entry from the window as it opens with German separators, then the
// calls; each reply checked against the session's answer. Returns the
// replies without their bitmaps' addresses.
std::vector<std::string> runEntry(const std::vector<Call> &calls, const Run &sessionRun, const Session &session,
                                  bool first)
{
    static bool openingRead = false;
    std::vector<std::string> replies;
    require(std::string_view(tp_setSeparators(',', '.')) == "{}", "setting the separators replies other than {}");
    Handed handed;
    const Call opening{.op = 'o'};
    static Session fresh;
    static const WindowUpdate opened = [] {
        fresh.setSeparators(motion::kGermanSeparators);
        return fresh.open(kLineColour);
    }();
    for (std::size_t i = 0; i <= calls.size(); ++i) {
        const Call &call = i == 0 ? opening : calls[i - 1];
        handed.note(call);
        const char *reply = callEntry(call);
        require(reply != nullptr, "the entry replies nothing");
        const std::string_view text(reply);
        require(tp_replyLength() == static_cast<int>(text.size()), "tp_replyLength is not the reply's length");
        const fuzz::json::Reading reading = fuzz::json::read(text, handed.utf8);
        require(reading.value.has_value(), "a reply is no JSON", reading.error + " at " + std::to_string(reading.at));
        const Value &value = *reading.value;
        const bool readBitmaps = first && (i > 0 || !openingRead);
        if (refusedByEntry(call)) {
            require(value.member("error") && value.members.size() == 1, "a refused call replies other than an error",
                    text);
        } else if (call.op == 's') {
            require(text == "{}", "setting the separators replies other than {}", text);
        } else {
            const WindowUpdate &u = i == 0 ? opened : *sessionRun.answers[i - 1];
            checkReply(value, u, coreentry::session(), readBitmaps);
        }
        if (i > 0 && call.op != 's')
            replies.push_back(withoutAddresses(text, value));
        else if (i > 0)
            replies.push_back(std::string(text));
    }
    openingRead = true;
    // After the calls, the entry's session shows what the first session
    // shows.
    require(sameScreen(coreentry::session().screen(), session.screen()),
            "the entry's session shows another screen than the session");
    for (const Bitmap which : {Bitmap::Velocity, Bitmap::Acceleration, Bitmap::Backdrop})
        require(samePixels(coreentry::session().canvas(which), session.canvas(which)),
                "the entry's session has other pictures than the session", std::to_string(static_cast<int>(which)));
    return replies;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<Call> calls = callsOf(std::string_view(reinterpret_cast<const char *>(data), size));

    // The first session serves every input, from its opening; the replay
    // runs in a new one.
    static Session *first = new Session();
    const Run run = runSession(*first, calls, true);
    const auto second = std::make_unique<Session>();
    const Run replay = runSession(*second, calls, false);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        require(run.answers[i].has_value() == replay.answers[i].has_value() &&
                    (!run.answers[i] || sameUpdate(*run.answers[i], *replay.answers[i])),
                "the same calls in a new session answer differently", std::to_string(i));
    }
    require(sameScreen(first->screen(), second->screen()), "the same calls in a new session show another screen");
    for (const Bitmap which : {Bitmap::Velocity, Bitmap::Acceleration, Bitmap::Backdrop})
        require(samePixels(first->canvas(which), second->canvas(which)),
                "the same calls in a new session draw other pictures");

    // For the entry, where a session answers nothing, the entry's reply is
    // checked against its own refusal.
    const std::vector<std::string> replies = runEntry(calls, run, *first, true);
    const std::vector<std::string> again = runEntry(calls, run, *first, false);
    for (std::size_t i = 0; i < calls.size(); ++i)
        require(replies[i] == again[i], "the same calls through the entry reply differently", replies[i]);
    return 0;
}
