// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two windows as data: every control with its kind, place, size,
// caption, font, object name, accessible texts, help popup, unit list and
// tab stop, the menu bar, the help popups, the dialogs and the info window.
// The desktop window builds its widgets from this table, and the web page
// receives the same table as JSON (toJson), so no place, name or text is
// written twice.

#include "units.h"
#include "valuetable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The object names of the controls that the windows, the tests and the page
// look up by themselves. The names of the table's cells are made from the
// value they hold (cellName).
namespace name {
inline constexpr char kMainWindow[] = "mainWindow";
inline constexpr char kCalculateButton[] = "calculateButton";
inline constexpr char kClearAllButton[] = "clearAllButton";
inline constexpr char kDrawButton[] = "drawButton";
inline constexpr char kClearDiagramsButton[] = "clearDiagramsButton";
inline constexpr char kMessageBox[] = "messageBox";
inline constexpr char kBackdrop[] = "backdrop";
inline constexpr char kVelocityDiagram[] = "velocityDiagram";
inline constexpr char kAccelerationDiagram[] = "accelerationDiagram";

// The scrolled view and the content it scrolls.
inline constexpr char kClientArea[] = "clientArea";
inline constexpr char kClientContent[] = "clientContent";

// The menu bar's menus and entries.
inline constexpr char kMenuBar[] = "menuBar";
inline constexpr char kFileMenu[] = "fileMenu";
inline constexpr char kCalculateAction[] = "calculateAction";
inline constexpr char kDrawAction[] = "drawAction";
inline constexpr char kClearAllAction[] = "clearAllAction";
inline constexpr char kClearDiagramsAction[] = "clearDiagramsAction";
inline constexpr char kCloseAction[] = "closeAction";
inline constexpr char kInfoMenu[] = "infoMenu";
inline constexpr char kOpenInfoWindowAction[] = "openInfoWindowAction";
inline constexpr char kBackdropAction[] = "backdropAction";

// The help popups, each with the one entry "?".
inline constexpr char kCalculateHelp[] = "calculateHelp";
inline constexpr char kClearHelp[] = "clearHelp";
inline constexpr char kDrawHelp[] = "drawHelp";
inline constexpr char kFirstPhaseHelp[] = "firstPhaseHelp";
inline constexpr char kLaterPhaseHelp[] = "laterPhaseHelp";
inline constexpr char kHelpItem[] = "helpItem";

// The info window and its two controls.
inline constexpr char kInfoWindow[] = "infoWindow";
inline constexpr char kInfoText[] = "infoText";
inline constexpr char kInfoCloseButton[] = "closeButton";
} // namespace name

// The name of the value at `cell` followed by `kind`: "startTime" + "Field"
// is "startTimeField", phase 3's "endDistance" + "UnitBox" is
// "endDistanceUnitBox3".
std::string cellName(motion::ValueCell cell, const char *kind);
// Input table, by field index (motion/inputfields.h) and by phase.
std::string inputFieldName(int field);
std::string inputUnitBoxName(int field);
std::string phaseSwitchName(int phase);
// Value table, by index into motion::kValueCells.
std::string valueLabelName(int cell);
std::string displayBoxName(int cell);

// Every font is one family, the first of these that the system has, at a
// character height in pixels; the windows' places fit Liberation Sans, which
// has Arial's metrics.
inline constexpr const char *kFontFamilies[] = {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"};

struct Font {
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

// The windows' default font.
inline constexpr Font kWindowFont{11, false, false};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The background of an input field whose text is no number.
inline constexpr Rgb kMalformedFieldColour{255, 0, 0};

enum class Kind {
    Backdrop,       // the table backdrop: the core's bitmap stretched to the place
    Diagram,        // a diagram image: the core's bitmap at 1:1
    Label,          // a text that sizes itself to its caption
    ValueLabel,     // a label of the value table; the commands write its text
    Field,          // a single-line input field
    UnitBox,        // an editable drop-down box of an input unit
    DisplayBox,     // an editable drop-down box of a value's display unit
    PhaseSwitch,    // a check box, its box left of its caption
    Button,         // a push button
    MessageBox,     // read-only, multi-line, wrapping, vertical scroll bar always shown
    InfoText,       // read-only, multi-line, wrapping, selectable, no scroll bars
};

// What a button or a menu entry does.
enum class Command {
    None,
    Calculate,
    Draw,
    ClearAll,
    ClearDiagrams,
    Close,
    OpenInfoWindow,
    AskAboutBackdrop,
    CloseInfoWindow,
};

// A command's name in the JSON table ("calculate", "closeInfoWindow"; the
// empty name for None), and the command of a name.
const char *commandName(Command command);
std::optional<Command> commandNamed(std::string_view name);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0; // 0 for a label: it takes the size of its text
    int height = 0;
};

struct Control {
    Kind kind = Kind::Label;
    std::string name;
    // In the main window, relative to the client area scrolled down by
    // Window::contentTop; in the info window, relative to its client area.
    Rect place;
    std::string caption;
    Font font = kWindowFont;
    // Paints its whole rectangle in the window colour; the others let what
    // lies beneath show through.
    bool opaque = false;
    std::string accessibleName;
    std::string accessibleDescription;
    // The unit list of a unit box, base unit first; it starts with the first.
    std::optional<motion::Quantity> units;
    // The place in the tab order, from 0; -1 takes no focus by Tab.
    int tabOrder = -1;
    // The object name of the help popup that a right click opens, if any.
    std::string helpPopup;
    Command command = Command::None;
    // What the control stands for: the input field's index for a field and
    // its unit box, the index into motion::kValueCells for a value label and
    // its display unit box, the phase of a phase switch, 0 (v(t)) or 1
    // (a(t)) for a diagram; -1 otherwise.
    int index = -1;
};

// Where a window or a modal box stands each time it opens.
enum class Placement {
    Designed,            // at its restored place, where the user left it later
    CentreOnDesktop,     // centred by its outer size on the area of all screens
    CentreOnScreen,      // centred on the screen under the mouse pointer, owned by no window
    CentreOnMainWindow,  // owned by the main window and centred on it
};

struct Window {
    std::string name;
    std::string title;
    // Where the window stands and how large it is before it is first shown:
    // the outer frame once framed.
    Rect restored;
    Placement placement = Placement::Designed;
    // The main window: its client area scrolls a content of this size, which
    // opens scrolled down by contentTop, so a control's content y is its
    // place's y + contentTop. The info window: its fixed client size.
    int contentWidth = 0;
    int contentHeight = 0;
    int contentTop = 0;
    // The scroll bars' arrow step.
    int scrollStep = 0;
    // The object names of the scrolled view, of the content it scrolls and
    // of the menu bar; empty for a window without them.
    std::string clientArea;
    std::string clientContent;
    std::string menuBar;
    // Controls in creation order, which is also the stacking order: each
    // lies above the ones before it.
    std::vector<Control> controls;
};

const Window &mainWindow();
const Window &infoWindow();

// The control named `name` of `window`, or nullptr.
const Control *find(const Window &window, std::string_view name);

enum class MenuKind { Menu, Command, Separator };

struct MenuItem {
    MenuKind kind = MenuKind::Command;
    std::string name;
    std::string caption;
    Command command = Command::None;
    // A key sequence in Qt's portable text form, such as "Alt+F4"; it acts
    // in every window of the program.
    std::string shortcut;
    std::vector<MenuItem> entries; // of a menu
};

// The main window's menu bar, left to right: menus with their entries and a
// command that stands in the bar itself.
const std::vector<MenuItem> &menuBar();

struct HelpPopup {
    std::string name;
    std::string itemCaption;
    std::string itemName;
    std::string text; // shown in a help box when the item is chosen
};

const std::vector<HelpPopup> &helpPopups();
const HelpPopup *findHelpPopup(std::string_view name);

enum class Icon { None, Question, Critical };
enum class Answer { Ok, Yes, No, Cancel };

// A modal message box. An empty caption stands for the application title.
struct Dialog {
    std::string name;
    std::string caption;
    std::string text; // empty where the caller gives it, as in a help box
    Icon icon = Icon::None;
    std::vector<Answer> buttons;
    Answer defaultButton = Answer::Ok;
    Answer escapeButton = Answer::Ok;
    Placement placement = Placement::CentreOnMainWindow;
};

const std::vector<Dialog> &dialogs();
const Dialog *findDialog(std::string_view name);
// A standard button's German text.
const char *answerText(Answer answer);

// An answer's name in the JSON table: "ok", "yes", "no", "cancel".
const char *answerName(Answer answer);
std::optional<Answer> answerNamed(std::string_view name);

namespace dialog {
inline constexpr char kHelp[] = "help";
inline constexpr char kBackdropQuestion[] = "backdropQuestion";
inline constexpr char kOverflow[] = "overflow";
} // namespace dialog

// How a unit box completes what is typed into it from its list.
enum class UnitCompletion {
    CaseSensitivePrefix,  // the first entry that begins with the text, letter case as typed
};

// Where a help popup opened from the keyboard stands; one the mouse opens
// stands at the pointer.
enum class PopupAnchor {
    ControlTopLeft,
};

// The desktop's colours that the windows take from the system.
enum class SystemColour {
    ButtonShadow,
};

// What both windows do beyond their places and texts.
struct WindowRules {
    // Enter on a focused push button presses it.
    bool enterPressesButton = false;
    UnitCompletion unitCompletion = UnitCompletion::CaseSensitivePrefix;
    PopupAnchor keyboardPopupAnchor = PopupAnchor::ControlTopLeft;
    // The text colour of a label that lets what lies beneath show through.
    Rgb seeThroughLabelInk{0, 0, 0};
    // The tables' lines on the backdrop.
    SystemColour tableLineColour = SystemColour::ButtonShadow;
};
const WindowRules &windowRules();

// The names by which the JSON, and the tests' list of what the windows show,
// spell the table's kinds, icons, placements and rules (commandName and
// answerName above).
const char *kindName(Kind kind);
const char *iconName(Icon icon);
const char *placementName(Placement placement);
const char *unitCompletionName(UnitCompletion completion);
const char *popupAnchorName(PopupAnchor anchor);
const char *systemColourName(SystemColour colour);
// "#rrggbb".
std::string colourName(Rgb colour);

// The whole table as one JSON object in UTF-8; docs/layout-json.md describes
// its format.
std::string toJson();

} // namespace layout
