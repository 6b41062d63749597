// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One session of the main window: what the commands work on, and one method
// per thing the user does. Each returns everything that changes on the
// screen, so the Qt window and the page only render the update and decide
// nothing a user sees or hears.

#include "commands.h"
#include "layout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace commands {

// How an input field looks after it was read.
struct FieldLook {
    bool malformed = false;
    // Nothing for the field colour of the palette.
    std::optional<layout::Rgb> colour;
    // The accessible description, empty for none.
    std::string description;
};

// The three bitmaps, in the order of the diagrams' indices in the layout
// table, the backdrop last.
enum class Bitmap { Velocity, Acceleration, Backdrop };
inline constexpr int kBitmapCount = 3;
inline constexpr int kDiagramCount = 2;

// A modal box to open, by its name in the layout table, with the text the
// command gives where the table has none.
struct DialogRequest {
    std::string name;
    std::string text;
};

// What changes on the screen after one thing the user did, and only that:
// every member left empty (std::nullopt, false, an empty name) leaves its
// control as it is, and a text, look or switch the screen already shows is
// left empty too. Arrays are indexed as the core counts: input fields and
// their unit boxes by motion/inputfields.h, value labels by
// motion::kValueCells, phase switches by phase (1 to 5, element 0 unused),
// diagrams by Bitmap.
struct WindowUpdate {
    std::array<std::optional<std::string>, motion::kInputFieldCount> fieldTexts;
    std::array<std::optional<std::string>, motion::kInputFieldCount> unitTexts;
    motion::PointArray<std::optional<bool>> phaseSwitches;
    std::array<std::optional<FieldLook>, motion::kInputFieldCount> looks;
    std::array<std::optional<std::string>, motion::kValueLabelCount> valueTexts;
    // The display unit boxes' texts, by value cell; only the opening sets
    // them.
    std::array<std::optional<std::string>, motion::kValueLabelCount> displayUnitTexts;
    // The message box's whole text, its lines joined by a line feed.
    std::optional<std::string> messageText;
    // What a screen reader says once, politely, after a command: the
    // message box's text as the command left it, changed or not.
    std::optional<std::string> announcement;
    std::array<std::optional<std::string>, kDiagramCount> diagramDescriptions;
    std::array<bool, kBitmapCount> bitmapChanged{};
    std::optional<bool> backdropShown;
    std::optional<DialogRequest> dialog;
    // Windows to show or to close, by their names in the layout table.
    std::string openWindow;
    std::string closeWindow;
    // Where the keyboard focus goes: a control by its name, or a window by
    // its name, where the control that last had the focus in it takes it
    // again.
    std::string focus;
    // Set when the call itself was wrong; nothing else is then set.
    std::string error;

    // Nothing changes.
    bool empty() const;
};

// What the window shows of the input table, the value table and the message
// box: the session's own record, which the fronts render and never keep.
struct Screen {
    std::array<std::string, motion::kInputFieldCount> fieldTexts;
    std::array<std::string, motion::kInputFieldCount> unitTexts;
    motion::PhaseSwitches phaseSwitches{};
    std::array<FieldLook, motion::kInputFieldCount> looks;
    std::array<std::string, motion::kValueLabelCount> valueTexts;
    // The display unit boxes' texts; empty at a cell without a box.
    std::array<std::string, motion::kValueLabelCount> displayUnits;
    std::string messageText;
    std::array<std::string, kDiagramCount> diagramDescriptions;
    bool backdropShown = true;
    // Both diagrams show what clearing them draws.
    bool diagramsCleared = false;
};

// One window's session: it holds everything the user typed, ticked and
// chose, and everything the commands showed. Each front reports each edit as
// it happens, by the control's name in the layout table, and renders the
// update; rendering an update is no edit.
class Session {
public:
    explicit Session(const motion::Separators &separators = motion::kGermanSeparators);

    void setSeparators(const motion::Separators &separators) { m_separators = separators; }
    const motion::Separators &separators() const { return m_separators; }

    // The window as it opens, all of it; the tables' lines in `lineColour`
    // (0xRRGGBB).
    WindowUpdate open(diagrams::Colour lineColour);

    // The user changed the text of an input field, an input unit box or a
    // display unit box.
    WindowUpdate edit(std::string_view control, std::string_view text);
    // The user switched a phase on or off.
    WindowUpdate switchPhase(std::string_view control, bool on);
    // A button's or a menu entry's command, on what the window shows.
    WindowUpdate run(layout::Command command);
    // The entry of the help popup named `popup` was chosen.
    WindowUpdate chooseHelp(std::string_view popup);
    // The dialog named `dialog` was answered.
    WindowUpdate answer(std::string_view dialog, layout::Answer answer);

    const Screen &screen() const { return m_screen; }
    const motion::MotionState &state() const { return m_state; }
    const diagrams::Scales &scales() const { return m_scales; }
    const motion::MessageList &messages() const { return m_messages; }
    const diagrams::Canvas &canvas(Bitmap which) const;

private:
    WindowUpdate calculate();
    WindowUpdate draw();
    WindowUpdate clearDiagrams();
    WindowUpdate clearAll();
    WindowUpdate inputUnitEdited(int field, std::string_view text);
    WindowUpdate displayUnitEdited(int cell, std::string_view text);

    // Each records what the screen now shows and notes it in `update` when
    // it differs from what it showed.
    void showFieldText(WindowUpdate &update, int field, std::string_view text);
    void showUnitText(WindowUpdate &update, int field, std::string_view text);
    void showPhaseSwitch(WindowUpdate &update, int phase, bool on);
    void showLook(WindowUpdate &update, int field, FieldLook look);
    void showValueText(WindowUpdate &update, int cell, std::string text);
    void showMessages(WindowUpdate &update);
    // showMessages, and the text told to screen readers where there is one.
    void showAndTellMessages(WindowUpdate &update);
    void showDiagrams(WindowUpdate &update, std::string velocity, std::string acceleration);
    void showEmptyDiagrams(WindowUpdate &update);
    void showBlankTables(WindowUpdate &update, const BlankTables &tables);

    motion::Separators m_separators;
    Screen m_screen;
    motion::MotionState m_state{};
    diagrams::Scales m_scales{};
    motion::MessageList m_messages;
    motion::KnownValueTexts m_knownValueTexts;
    diagrams::Canvas m_velocity;
    diagrams::Canvas m_acceleration;
    diagrams::Canvas m_backdrop;
};

// The answer to a call that named no control, command or dialog of the table.
WindowUpdate wrongCall(std::string why);

} // namespace commands
