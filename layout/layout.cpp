// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include "diagramframe.h"
#include "inputfields.h"
#include "json.h"
#include "texts.h"
#include "valuetable.h"
#include "windowtexts.h"

#include <algorithm>

namespace layout {

namespace {

// The text styles, by what uses them.
constexpr Font kBold{11, true, false};
constexpr Font kValueTableFont{12, false, false};
constexpr Font kColumnHeaderFont{13, false, false};
constexpr Font kInputLetterFont{15, true, false};
constexpr Font kPhaseSwitchFont{16, true, false};
constexpr Font kTitleFont{16, true, true};

// Both tables share one column grid; column 0 holds the start values and
// column k phase k.
constexpr int kColumnCount = 6;
// Columns lie 168 apart: the letters start at 16 + 168 * k, so column 2 is at 352, and the fields
// and input unit boxes keep the same step. Moving a column means changing its entry in all of
// these arrays.
constexpr int kLetterX[] = {16, 184, 352, 520, 688, 856};
constexpr int kFieldX[] = {32, 200, 368, 536, 704, 872};
constexpr int kInputBoxX[] = {96, 264, 432, 600, 768, 936};
// The last two boxes stand 8 to the left of the even step: 776 and 944, where 112 + 168 * k would
// give 784 and 952.
constexpr int kDisplayBoxX[] = {112, 280, 448, 616, 776, 944};
// Indexed by phase. Column 0 has no switch, so its 0 is a placeholder that keeps phase k at entry
// k.
constexpr int kPhaseSwitchX[] = {0, 208, 376, 544, 712, 880};

constexpr int kPhaseSwitchY = 6;
constexpr int kInputHeaderY = 30;
constexpr int kInputRowY[] = {46, 70, 94}; // t, s, v
// A heading has two lines, 16 apart. makeMainWindow uses the pair twice in a column, over the
// values and over their display boxes.
constexpr int kValueHeaderY[] = {166, 182};
// Indexed by a cell's `row` cast to int, so the order has to follow that enum. Rows are 24 apart,
// which leaves 3 free below a unit box 21 high.
constexpr int kValueRowY[] = {206, 230, 254, 278}; // t, s, v, a

// Sizes by kind.
constexpr int kFieldWidth = 57, kFieldHeight = 21;
constexpr int kUnitBoxWidth = 49, kUnitBoxHeight = 21;
constexpr int kButtonWidth = 121, kButtonHeight = 25;
constexpr int kPhaseSwitchWidth = 89, kPhaseSwitchHeight = 17;

// Indexed by input row, in the order of kInputRowY. The quantity decides which units the row's
// boxes offer.
constexpr motion::Quantity kRowQuantity[] = {motion::Quantity::Time, motion::Quantity::Distance,
                                             motion::Quantity::Speed};

// The input field in column `column` and row `row` (t, s and, in the start
// column only, v), or -1 where the table has none.
int inputFieldAt(int column, int row)
{
    switch (row) {
    case 0:
        return motion::endTimeField(column);
    case 1:
        return motion::endDistanceField(column);
    default:
        // Only this last row can be missing, so callers may walk down the rows and stop at the
        // first -1: column 0 gives three fields, column 2 gives two.
        return column == 0 ? motion::kStartSpeedField : -1;
    }
}

std::string phaseCaption(int phase) { return std::string(windowtext::kPhase) + ' ' + std::to_string(phase); }

// The value at `cell`, plain or in the genitive with its article:
// "Anfangszeit", "des Endweges Phase 2".
std::string valueName(motion::ValueCell cell, bool genitive)
{
    using namespace windowtext;
    // The enum's value is the index into the word tables, so their entries have to stand in the
    // order of the rows.
    const int row = static_cast<int>(cell.row);
    if (cell.point == 0)
        return (genitive ? kStartValueGenitive : kStartValue)[row];
    return std::string((genitive ? kEndValueGenitive : kEndValue)[row]) + ' ' + phaseCaption(cell.point);
}

std::string joined(const char *first, const std::string &second) { return std::string(first) + ' ' + second; }

// Width and height stay 0, as the table fixes only a label's top left corner. Labels are opaque by
// default; the two axis letters turn that off.
Control label(std::string name, int x, int y, std::string caption, Font font, bool opaque = true)
{
    Control control;
    control.kind = Kind::Label;
    control.name = std::move(name);
    control.place = {x, y, 0, 0};
    control.caption = std::move(caption);
    control.font = font;
    control.opaque = opaque;
    return control;
}

// The common start for what has a size of its own. Caption, font, units and index keep Control's
// defaults until the caller sets them.
Control sized(Kind kind, std::string name, Rect place)
{
    Control control;
    control.kind = kind;
    control.name = std::move(name);
    control.place = place;
    return control;
}

// For the main window's buttons, which share one size. The info window's button is larger and is
// put together from sized() instead.
Control button(const char *name, int x, int y, const char *caption, const char *accessibleName,
               const char *helpPopup, Command command)
{
    Control control = sized(Kind::Button, name, {x, y, kButtonWidth, kButtonHeight});
    control.caption = caption;
    control.font = kBold;
    control.accessibleName = accessibleName;
    control.helpPopup = helpPopup;
    control.command = command;
    return control;
}

// A name's position in `names` becomes its control's tab order; controls that are not named keep
// Control's default. The result of the search is used unchecked, so each name must belong to a
// control already in the window: call this after the last push_back, and drop a control's name
// here when the control goes.
void setTabOrder(Window &window, const std::vector<std::string> &names)
{
    int order = 0;
    for (const std::string &name : names) {
        auto control = std::find_if(window.controls.begin(), window.controls.end(),
                                    [&](const Control &c) { return c.name == name; });
        control->tabOrder = order++;
    }
}

// Fills the table in stacking order and numbers the tab stops at the end. Names come from the same
// helper functions in both steps, which is what lets setTabOrder find the controls again.
Window makeMainWindow()
{
    using namespace windowtext;
    Window window;
    window.name = name::kMainWindow;
    window.title = kTitle;
    window.restored = {190, 187, 1035, 636};
    // The content reaches the right edge of the message box and the bottom
    // edge of the a(t) diagram.
    window.contentWidth = 1005;
    // These sizes are not computed. The width is the message box's 8 + 997 = 1005; the height
    // depends in the same way on the second diagram's y of 694. Moving or resizing either control
    // means changing the number here too.
    window.contentHeight = 934;
    window.contentTop = 10;
    window.scrollStep = 8;
    window.clientArea = name::kClientArea;
    window.clientContent = name::kClientContent;
    window.menuBar = name::kMenuBar;
    std::vector<Control> &controls = window.controls;

    // Creation order is stacking order: the backdrop beneath everything, then
    // the diagrams, the labels and, on top, the controls that take input.
    controls.push_back(sized(Kind::Backdrop, name::kBackdrop, {0, -18, 1001, 321}));
    const struct {
        const char *name;
        int y;
        const char *accessibleName;
    } diagramRows[] = {{name::kVelocityDiagram, 430, kVelocityName},
                       {name::kAccelerationDiagram, 694, kAccelerationName}};
    for (int which = 0; which < 2; ++which) {
        Control diagram = sized(Kind::Diagram, diagramRows[which].name,
                                {4, diagramRows[which].y, diagrams::kDiagramWidth, diagrams::kDiagramHeight});
        diagram.accessibleName = diagramRows[which].accessibleName;
        // Tells the two diagrams apart: 0 is the velocity, 1 the acceleration, as in diagramRows.
        diagram.index = which;
        controls.push_back(diagram);
    }

    controls.push_back(label("inputTableTitle", 16, 6, kInputTableTitle, kTitleFont));
    controls.push_back(label("phaseHint1", 664, 104, kPhaseHint[0], kWindowFont));
    controls.push_back(label("phaseHint2", 704, 120, kPhaseHint[1], kWindowFont));
    controls.push_back(label("valueTableTitle", 16, 142, kValueTableTitle, kTitleFont));
    controls.push_back(label("messagesTitle", 8, 310, kMessagesTitle, kBold));
    controls.push_back(label("velocityTitle", 8, 406, kVelocityTitle, kTitleFont));
    controls.push_back(label("accelerationTitle", 8, 670, kAccelerationTitle, kTitleFont));
    // The axis letters stand on the diagrams and let them show through.
    controls.push_back(label("velocityAxisLetter", 16, 430, kVelocityAxisLetter, kBold, false));
    controls.push_back(label("accelerationAxisLetter", 16, 694, kAccelerationAxisLetter, kBold, false));

    // This pass adds labels only. The controls that take input follow in a second pass over the
    // columns, so that the labels of a later column cannot lie above the fields of an earlier one.
    for (int column = 0; column < kColumnCount; ++column) {
        controls.push_back(label("inputHeader" + std::to_string(column), kFieldX[column], kInputHeaderY,
                                 column == 0 ? kStartColumn : kEndColumn, kColumnHeaderFont));
        // The condition ends the loop at the first row without a field: three letters in column 0,
        // two in the others.
        for (int row = 0; row < 3 && inputFieldAt(column, row) >= 0; ++row)
            controls.push_back(label(cellName(motion::inputCell(inputFieldAt(column, row)), "Letter"), kLetterX[column],
                                     kInputRowY[row], kRowLetter[row], kInputLetterFont));

        for (int line = 0; line < 4; ++line) {
            const int x = line < 2 ? kLetterX[column] : kDisplayBoxX[column];
            controls.push_back(label("valueHeader" + std::to_string(column) + "Line" + std::to_string(line + 1), x,
                                     kValueHeaderY[line % 2], kValueHeader[line], kColumnHeaderFont));
        }
        // Goes through the whole list of cells for each column and keeps those whose point is this
        // column. The list therefore needs no particular order, and `cell` stays the index into
        // kValueCells.
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
            const motion::ValueCell at = motion::kValueCells[cell];
            if (at.point != column)
                continue;
            const int row = static_cast<int>(at.row);
            // Its text is the value the commands write; its name stays its
            // text, and the description says what it shows.
            Control value = label(valueLabelName(cell), kFieldX[column], kValueRowY[row], {}, kValueTableFont);
            value.kind = Kind::ValueLabel;
            value.accessibleDescription = joined(kComputed[row], valueName(at, false));
            // What an index means depends on the kind. Value labels and display boxes carry the
            // position in kValueCells, so equal numbers belong together; fields and their unit
            // boxes carry the input field's number, phase switches the phase, diagrams 0 or 1.
            value.index = cell;
            controls.push_back(value);
            // The kind is "ValueLetter" because the input table already has a "Letter" for some of
            // the same cells. Names must differ within a window, as searches stop at the first
            // match.
            controls.push_back(label(cellName(at, "ValueLetter"), kLetterX[column], kValueRowY[row], kRowLetter[row],
                                     kValueTableFont));
        }
    }

    for (int column = 0; column < kColumnCount; ++column) {
        if (column >= motion::kFirstPhase) {
            Control phaseSwitch = sized(Kind::PhaseSwitch, phaseSwitchName(column),
                                        {kPhaseSwitchX[column], kPhaseSwitchY, kPhaseSwitchWidth, kPhaseSwitchHeight});
            phaseSwitch.caption = phaseCaption(column);
            phaseSwitch.font = kPhaseSwitchFont;
            // Like the labels, a small box of the window colour on the
            // backdrop, so the caption reads under any palette.
            phaseSwitch.opaque = true;
            phaseSwitch.accessibleName = phaseCaption(column) + ' ' + kSwitchOn;
            // The first phase has a help text of its own; the later phases share one.
            phaseSwitch.helpPopup = column == motion::kFirstPhase ? name::kFirstPhaseHelp : name::kLaterPhaseHelp;
            phaseSwitch.index = column;
            controls.push_back(phaseSwitch);
        }
        for (int row = 0; row < 3 && inputFieldAt(column, row) >= 0; ++row) {
            const int field = inputFieldAt(column, row);
            const motion::ValueCell cell = motion::inputCell(field);
            Control input = sized(Kind::Field, inputFieldName(field),
                                  {kFieldX[column], kInputRowY[row], kFieldWidth, kFieldHeight});
            input.accessibleName = valueName(cell, false);
            input.index = field;
            controls.push_back(input);
            Control unitBox = sized(Kind::UnitBox, inputUnitBoxName(field),
                                    {kInputBoxX[column], kInputRowY[row], kUnitBoxWidth, kUnitBoxHeight});
            unitBox.accessibleName = joined(kUnitBox, valueName(cell, true));
            // The row alone decides the units, so the boxes of one input row offer the same choice
            // in all columns.
            unitBox.units = kRowQuantity[row];
            unitBox.index = field;
            controls.push_back(unitBox);
        }
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
            const motion::ValueCell at = motion::kValueCells[cell];
            const std::optional<motion::Quantity> quantity = motion::displayQuantity(at.row);
            // displayQuantity is empty for rows whose unit cannot be chosen. Such a cell keeps its
            // value label but gets no box.
            if (at.point != column || !quantity)
                continue;
            Control box = sized(Kind::DisplayBox, displayBoxName(cell),
                                {kDisplayBoxX[column], kValueRowY[static_cast<int>(at.row)], kUnitBoxWidth,
                                 kUnitBoxHeight});
            box.accessibleName = joined(kDisplayBox, valueName(at, true));
            box.units = quantity;
            box.index = cell;
            controls.push_back(box);
        }
    }

    // The four buttons form a block of two by two: "Berechnen" above "Alles Löschen" at x 368, the
    // two for the diagrams at x 520. With a width of 121 the left pair ends at 489, which leaves
    // 31 between them.
    controls.push_back(button(name::kCalculateButton, 368, 102, kCalculateButton, kCalculateName,
                              name::kCalculateHelp, Command::Calculate));
    controls.push_back(button(name::kClearAllButton, 368, 134, kClearAllButton, kClearAllName, name::kClearHelp,
                              Command::ClearAll));
    controls.push_back(
        button(name::kDrawButton, 520, 102, kDrawButton, kDrawName, name::kDrawHelp, Command::Draw));
    // Shares its help popup with the button that clears everything, so that popup is listed with
    // two controls in writeHelpPopup.
    controls.push_back(button(name::kClearDiagramsButton, 520, 134, kClearDiagramsButton, kClearDiagramsName,
                              name::kClearHelp, Command::ClearDiagrams));

    Control messages = sized(Kind::MessageBox, name::kMessageBox, {8, 326, 997, 73});
    messages.accessibleName = kMessagesName;
    controls.push_back(messages);

    // Tab runs through the input table column by column: the fields, their
    // unit boxes, the phase switches; then "Berechnen", "Alles Löschen", the
    // display unit boxes, the message box, "Diagramme" and "Diagramme
    // löschen".
    std::vector<std::string> tabOrder;
    // Column 0 adds three names and the five phases two each, so the fields take the orders 0 to
    // 12. The unit boxes follow with 13 to 25, and the first phase switch gets 26.
    for (int column = 0; column < kColumnCount; ++column)
        for (int row = 0; row < 3 && inputFieldAt(column, row) >= 0; ++row)
            tabOrder.push_back(inputFieldName(inputFieldAt(column, row)));
    for (int column = 0; column < kColumnCount; ++column)
        for (int row = 0; row < 3 && inputFieldAt(column, row) >= 0; ++row)
            tabOrder.push_back(inputUnitBoxName(inputFieldAt(column, row)));
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        tabOrder.push_back(phaseSwitchName(phase));
    tabOrder.insert(tabOrder.end(), {name::kCalculateButton, name::kClearAllButton});
    // The same displayQuantity test as in the loop that made the boxes. If the two differed,
    // setTabOrder would be given a name without a control.
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
        if (motion::displayQuantity(motion::kValueCells[cell].row))
            tabOrder.push_back(displayBoxName(cell));
    tabOrder.insert(tabOrder.end(), {name::kMessageBox, name::kDrawButton, name::kClearDiagramsButton});
    setTabOrder(window, tabOrder);
    return window;
}

Window makeInfoWindow()
{
    Window window;
    window.name = name::kInfoWindow;
    window.title = std::string(windowtext::kInfoTitle) + ' ' + TACHOPLAN_VERSION;
    // Its designed place, used until the first opening centres it; the
    // client area has a fixed size.
    window.restored = {422, 55, 0, 0};
    window.placement = Placement::CentreOnDesktop;
    window.contentWidth = 388;
    // The button ends at 576 + 33 = 609, so this height leaves 16 below it, as much as there is
    // above the text.
    window.contentHeight = 625;

    Control text = sized(Kind::InfoText, name::kInfoText, {16, 16, 353, 545});
    for (const char *line : windowtext::kInfoLines)
        text.caption.append(line).append(1, '\n');
    // The loop ended the last line with a newline as well; without this the text would finish with
    // an empty line. It needs at least one entry in kInfoLines, as pop_back must not be called on
    // an empty string.
    text.caption.pop_back();
    text.accessibleName = windowtext::kInfoTextName;
    window.controls.push_back(text);

    Control close = sized(Kind::Button, name::kInfoCloseButton, {80, 576, 193, 33});
    close.caption = windowtext::kInfoCloseButton;
    close.font = kBold;
    close.command = Command::CloseInfoWindow;
    window.controls.push_back(close);
    // InfoWindow relies on exactly these two orders, 0 for the text and 1 for the button.
    setTabOrder(window, {name::kInfoText, name::kInfoCloseButton});
    return window;
}

std::vector<MenuItem> makeMenuBar()
{
    using namespace windowtext;
    // Makes an entry without entries of its own. The shortcut is empty unless given; here only the
    // entry that closes the program has one.
    const auto command = [](const char *name, const char *caption, Command command, const char *shortcut = "") {
        return MenuItem{MenuKind::Command, name, caption, command, shortcut, {}};
    };
    // One object serves for both gaps, since the initializer lists copy it. It has no name, so it
    // cannot be looked up by one.
    const MenuItem separator{MenuKind::Separator, {}, {}, Command::None, {}, {}};
    // The menu repeats the buttons through their clicks.
    MenuItem file{MenuKind::Menu, name::kFileMenu, kFileMenu, Command::None, {}, {}};
    file.entries = {command(name::kCalculateAction, kCalculateEntry, Command::Calculate),
                    command(name::kDrawAction, kDrawEntry, Command::Draw),
                    separator,
                    command(name::kClearAllAction, kClearAllEntry, Command::ClearAll),
                    command(name::kClearDiagramsAction, kClearDiagramsEntry, Command::ClearDiagrams),
                    separator,
                    command(name::kCloseAction, kCloseEntry, Command::Close, kCloseShortcut)};
    MenuItem info{MenuKind::Menu, name::kInfoMenu, kInfoMenu, Command::None, {}, {}};
    info.entries = {command(name::kOpenInfoWindowAction, kOpenInfoWindowEntry, Command::OpenInfoWindow)};
    // The last item is a command standing directly in the bar, not a menu. Code that walks the bar
    // has to handle both kinds at the top level.
    return {file, info, command(name::kBackdropAction, kBackdropEntry, Command::AskAboutBackdrop)};
}

std::vector<HelpPopup> makeHelpPopups()
{
    using namespace windowtext;
    // A popup has a single item, and its caption and name are the same in all of them; only the
    // popup's own name and the text differ. A control refers to its popup by that name, in
    // `helpPopup`.
    const auto popup = [](const char *name, const char *text) {
        return HelpPopup{name, kHelpItem, name::kHelpItem, text};
    };
    return {popup(name::kCalculateHelp, kCalculateHelp), popup(name::kClearHelp, kClearHelp),
            popup(name::kDrawHelp, kDrawHelp), popup(name::kFirstPhaseHelp, kFirstPhaseHelp),
            popup(name::kLaterPhaseHelp, kLaterPhaseHelp)};
}

// The two answers after the list of buttons are the default and the one for Escape, in this order.
// The question about the backdrop thus has Yes as its default and Cancel for Escape. Both should
// also be in the list, as a reader matches them to the buttons by name.
std::vector<Dialog> makeDialogs()
{
    return {
        // A help text, with the application title as its caption. It comes
        // from a popup, not from the window: it stands on the screen.
        {dialog::kHelp, {}, {}, Icon::None, {Answer::Ok}, Answer::Ok, Answer::Ok, Placement::CentreOnScreen},
        {dialog::kBackdropQuestion, windowtext::kBackdropCaption, windowtext::kBackdropQuestion, Icon::Question,
         {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes, Answer::Cancel, Placement::CentreOnMainWindow},
        {dialog::kOverflow, {}, std::string(motion::text::kFloatingPointOverflow), Icon::Critical, {Answer::Ok},
         Answer::Ok, Answer::Ok, Placement::CentreOnMainWindow},
    };
}

} // namespace

const char *kindName(Kind kind)
{
    // There is no default case, so a compiler that checks switches over enums can report a kind
    // without a name. The last one breaks out to the final return, which gives the function a
    // result on all paths. The other name functions with a switch are built alike.
    switch (kind) {
    case Kind::Backdrop:
        return "backdrop";
    case Kind::Diagram:
        return "diagram";
    case Kind::Label:
        return "label";
    case Kind::ValueLabel:
        return "valueLabel";
    case Kind::Field:
        return "field";
    case Kind::UnitBox:
        return "unitBox";
    case Kind::DisplayBox:
        return "displayBox";
    case Kind::PhaseSwitch:
        return "phaseSwitch";
    case Kind::Button:
        return "button";
    case Kind::MessageBox:
        return "messageBox";
    case Kind::InfoText:
        break;
    }
    return "infoText";
}

const char *commandName(Command command)
{
    switch (command) {
    // No command is written as an empty string. commandNamed leaves this value out, so an empty
    // name is not taken for a command.
    case Command::None:
        return "";
    case Command::Calculate:
        return "calculate";
    case Command::Draw:
        return "draw";
    case Command::ClearAll:
        return "clearAll";
    case Command::ClearDiagrams:
        return "clearDiagrams";
    case Command::Close:
        return "close";
    case Command::OpenInfoWindow:
        return "openInfoWindow";
    case Command::AskAboutBackdrop:
        return "askAboutBackdrop";
    case Command::CloseInfoWindow:
        break;
    }
    return "closeInfoWindow";
}

const char *placementName(Placement placement)
{
    switch (placement) {
    case Placement::Designed:
        return "designed";
    case Placement::CentreOnDesktop:
        return "centreOnDesktop";
    case Placement::CentreOnScreen:
        return "centreOnScreen";
    case Placement::CentreOnMainWindow:
        break;
    }
    return "centreOnMainWindow";
}

// The parameter has no name because the answer does not depend on it. If the enum gains a value
// that must be told apart, this needs a switch; the same goes for the next two functions.
const char *unitCompletionName(UnitCompletion) { return "caseSensitivePrefix"; }

const char *popupAnchorName(PopupAnchor) { return "controlTopLeft"; }

const char *systemColourName(SystemColour) { return "buttonShadow"; }

std::string colourName(Rgb colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = "#";
    // A part becomes two hexadecimal digits, the upper four bits first: 128 is 0x80, so 8 and 0.
    // Red 255, green 128 and blue 0 give "#ff8000". The masks keep the index within the sixteen
    // digits.
    for (const int part : {colour.red, colour.green, colour.blue}) {
        name += digits[(part >> 4) & 0xF];
        name += digits[part & 0xF];
    }
    return name;
}

// The values are the defaults in WindowRules itself, so a rule is changed there. The desktop
// window and the JSON both read this one object.
const WindowRules &windowRules()
{
    static const WindowRules rules;
    return rules;
}

const char *iconName(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return "none";
    case Icon::Question:
        return "question";
    case Icon::Critical:
        break;
    }
    return "critical";
}

const char *answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return "ok";
    case Answer::Yes:
        return "yes";
    case Answer::No:
        return "no";
    case Answer::Cancel:
        break;
    }
    return "cancel";
}

// The reverse of commandName, by trying the commands in turn. It relies on Calculate being the
// first and CloseInfoWindow the last of an unbroken run of values: a number between them without a
// case would be named "closeInfoWindow" too and be returned first. Unknown names give nullopt, and
// upper and lower case count.
std::optional<Command> commandNamed(std::string_view name)
{
    for (int i = static_cast<int>(Command::Calculate); i <= static_cast<int>(Command::CloseInfoWindow); ++i) {
        if (commandName(static_cast<Command>(i)) == name)
            return static_cast<Command>(i);
    }
    return std::nullopt;
}

std::optional<Answer> answerNamed(std::string_view name)
{
    // The answers are listed by hand, so a new one has to be added here as well as in answerName;
    // otherwise its name is written but not recognised when it comes back.
    for (const Answer answer : {Answer::Ok, Answer::Yes, Answer::No, Answer::Cancel}) {
        if (answerName(answer) == name)
            return answer;
    }
    return std::nullopt;
}

namespace {

// Like the other write functions, this adds exactly one object. The caller must have written the
// key just before or be inside an array, which is why calls pass on the writer that key() returns.
void writeFont(json::Writer &json, const Font &font)
{
    json.open('{');
    json.key("size").value(font.pixelSize);
    json.key("bold").value(font.bold);
    json.key("underline").value(font.underline);
    json.close('}');
}

void writeRect(json::Writer &json, const Rect &rect)
{
    json.open('{');
    json.key("x").value(rect.x);
    json.key("y").value(rect.y);
    json.key("width").value(rect.width);
    json.key("height").value(rect.height);
    json.close('}');
}

void writeControl(json::Writer &json, const Control &control)
{
    json.open('{');
    json.key("kind").value(kindName(control.kind));
    json.key("name").value(control.name);
    // A control's place is written as members of the control itself, while a window's `restored`
    // is an object of its own made by writeRect. Readers of the JSON have to expect both forms.
    json.key("x").value(control.place.x);
    json.key("y").value(control.place.y);
    json.key("width").value(control.place.width);
    json.key("height").value(control.place.height);
    json.key("caption").value(control.caption);
    writeFont(json.key("font"), control.font);
    json.key("opaque").value(control.opaque);
    json.key("accessibleName").value(control.accessibleName);
    json.key("accessibleDescription").value(control.accessibleDescription);
    // Stays empty for controls without a quantity, which then get "units":[]; the others get two
    // names, the base unit first. The views are used after `names` has ended, so the texts they
    // point to have to live longer than that object.
    std::vector<std::string_view> units;
    if (control.units) {
        const motion::UnitNames names = motion::unitNames(*control.units);
        units = {names.base, names.alternative};
    }
    json.strings("units", units);
    json.key("tabOrder").value(control.tabOrder);
    json.key("helpPopup").value(control.helpPopup);
    json.key("command").value(commandName(control.command));
    json.key("index").value(control.index);
    json.close('}');
}

void writeWindow(json::Writer &json, const Window &window)
{
    json.open('{');
    json.key("name").value(window.name);
    json.key("title").value(window.title);
    writeRect(json.key("restored"), window.restored);
    json.key("placement").value(placementName(window.placement));
    json.key("contentWidth").value(window.contentWidth);
    json.key("contentHeight").value(window.contentHeight);
    json.key("contentTop").value(window.contentTop);
    json.key("scrollStep").value(window.scrollStep);
    json.key("clientArea").value(window.clientArea);
    json.key("clientContent").value(window.clientContent);
    json.key("menuBar").value(window.menuBar);
    // Both windows get the same base font. It is a constant and not part of Window; a control's
    // own font is written with the control.
    writeFont(json.key("font"), kWindowFont);
    // The order of the array is the stacking order set up in makeMainWindow, so it must not be
    // sorted on the way.
    json.key("controls").open('[');
    for (const Control &control : window.controls)
        writeControl(json, control);
    json.close(']');
    json.close('}');
}

void writeMenuItem(json::Writer &json, const MenuItem &item)
{
    json.open('{');
    json.key("kind").value(item.kind == MenuKind::Menu      ? "menu"
                           : item.kind == MenuKind::Command ? "command"
                                                            : "separator");
    json.key("name").value(item.name);
    json.key("caption").value(item.caption);
    json.key("command").value(commandName(item.command));
    json.key("shortcut").value(item.shortcut);
    // Written for all kinds, so a command or a separator has an empty array and a reader need not
    // test for the member. The function calls itself for the entries and ends at items that have
    // none.
    json.key("entries").open('[');
    for (const MenuItem &entry : item.entries)
        writeMenuItem(json, entry);
    json.close(']');
    json.close('}');
}

void writeHelpPopup(json::Writer &json, const HelpPopup &popup)
{
    json.open('{');
    json.key("name").value(popup.name);
    json.key("item").value(popup.itemCaption);
    json.key("itemName").value(popup.itemName);
    json.key("text").value(popup.text);
    // The link is stored only on the controls and is turned round here: the popup lists the names
    // of the controls that open it. Only the main window is searched, so a help popup on a control
    // of the info window would not show up in the list.
    json.key("controls").open('[');
    for (const Control &control : mainWindow().controls)
        if (control.helpPopup == popup.name)
            json.value(control.name);
    json.close(']');
    json.close('}');
}

void writeDialog(json::Writer &json, const Dialog &dialog)
{
    json.open('{');
    json.key("name").value(dialog.name);
    json.key("caption").value(dialog.caption);
    json.key("text").value(dialog.text);
    json.key("icon").value(iconName(dialog.icon));
    json.key("buttons").open('[');
    // `answer` is the fixed name that answerNamed understands and that "default" and "escape"
    // below refer to; `text` is what the button shows and may be reworded freely.
    for (const Answer answer : dialog.buttons) {
        json.open('{');
        json.key("answer").value(answerName(answer));
        json.key("text").value(answerText(answer));
        json.close('}');
    }
    json.close(']');
    json.key("default").value(answerName(dialog.defaultButton));
    json.key("escape").value(answerName(dialog.escapeButton));
    json.key("placement").value(placementName(dialog.placement));
    json.close('}');
}

} // namespace

// Builds a control's name from its cell and kind. The start values have no number, phases have
// theirs at the end: point 0 in the first row with "Field" gives "startTimeField", point 2 in the
// second row with "DisplayBox" gives "endDistanceDisplayBox2". The row is the index into both
// arrays, in the order t, s, v, a.
std::string cellName(motion::ValueCell cell, const char *kind)
{
    static constexpr const char *start[] = {"startTime", "startDistance", "startSpeed", "startAcceleration"};
    static constexpr const char *end[] = {"endTime", "endDistance", "endSpeed", "acceleration"};
    const int row = static_cast<int>(cell.row);
    if (cell.point == 0)
        return std::string(start[row]) + kind;
    return std::string(end[row]) + kind + std::to_string(cell.point);
}

// These helpers are the one place where such names are spelled, so a control and those who look
// for it agree. This one and the next take the number of an input field, not a position in
// kValueCells.
std::string inputFieldName(int field) { return cellName(motion::inputCell(field), "Field"); }
std::string inputUnitBoxName(int field) { return cellName(motion::inputCell(field), "UnitBox"); }
std::string phaseSwitchName(int phase) { return "phaseSwitch" + std::to_string(phase); }
// `cell` is used as an index without a check and has to lie between 0 and kValueLabelCount - 1.
std::string valueLabelName(int cell) { return cellName(motion::kValueCells[cell], "Value"); }
std::string displayBoxName(int cell) { return cellName(motion::kValueCells[cell], "DisplayBox"); }

const Window &mainWindow()
{
    // Built at the first call and kept until the program ends. References to it and pointers to
    // its controls therefore stay valid, and later calls cost next to nothing. The info window,
    // the menu bar, the help popups and the dialogs are kept in the same way.
    static const Window window = makeMainWindow();
    return window;
}

const Window &infoWindow()
{
    static const Window window = makeInfoWindow();
    return window;
}

// Returns the first control with this name, or null if there is none. The pointer leads into
// `window`, so it is good only as long as that object lives and its list of controls is unchanged.
const Control *find(const Window &window, std::string_view name)
{
    for (const Control &control : window.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

const std::vector<MenuItem> &menuBar()
{
    static const std::vector<MenuItem> bar = makeMenuBar();
    return bar;
}

const std::vector<HelpPopup> &helpPopups()
{
    static const std::vector<HelpPopup> popups = makeHelpPopups();
    return popups;
}

// Null for a name that is not in the list, so callers have to check. A popup that is found belongs
// to the static list and must not be deleted; findDialog follows the same rules.
const HelpPopup *findHelpPopup(std::string_view name)
{
    for (const HelpPopup &popup : helpPopups())
        if (popup.name == name)
            return &popup;
    return nullptr;
}

const std::vector<Dialog> &dialogs()
{
    static const std::vector<Dialog> all = makeDialogs();
    return all;
}

const Dialog *findDialog(std::string_view name)
{
    for (const Dialog &dialog : dialogs())
        if (dialog.name == name)
            return &dialog;
    return nullptr;
}

// The words on the button, unlike answerName, whose results are fixed names for the JSON.
const char *answerText(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return windowtext::kOk;
    case Answer::Yes:
        return windowtext::kYes;
    case Answer::No:
        return windowtext::kNo;
    case Answer::Cancel:
        break;
    }
    return windowtext::kCancel;
}

std::string toJson()
{
    // The writer keeps a reference to this string and adds to it directly, so the string has to be
    // declared first. The text is put together anew at each call, although the tables behind it
    // are built once.
    std::string out;
    json::Writer json(out);
    json.open('{');
    json.strings("fontFamilies", kFontFamilies);
    json.key("applicationTitle").value(windowtext::kTitle);
    writeWindow(json.key("mainWindow"), mainWindow());
    writeWindow(json.key("infoWindow"), infoWindow());
    const WindowRules &rules = windowRules();
    // The rules are written by name and not as enum numbers, so the order of values in those enums
    // can change without affecting the reader.
    json.key("rules").open('{');
    json.key("enterPressesButton").value(rules.enterPressesButton);
    json.key("unitCompletion").value(unitCompletionName(rules.unitCompletion));
    json.key("keyboardPopupAnchor").value(popupAnchorName(rules.keyboardPopupAnchor));
    json.key("seeThroughLabelInk").value(colourName(rules.seeThroughLabelInk));
    json.key("tableLineColour").value(systemColourName(rules.tableLineColour));
    json.close('}');
    json.key("menuBar").open('[');
    for (const MenuItem &item : menuBar())
        writeMenuItem(json, item);
    json.close(']');
    json.key("helpPopups").open('[');
    for (const HelpPopup &popup : helpPopups())
        writeHelpPopup(json, popup);
    json.close(']');
    json.key("dialogs").open('[');
    for (const Dialog &dialog : dialogs())
        writeDialog(json, dialog);
    json.close(']');
    json.key("ended").open('{');
    json.key("text").value(windowtext::kEnded);
    json.key("restart").value(windowtext::kStartAgain);
    json.close('}');
    json.key("licences").open('{');
    json.key("caption").value(windowtext::kLicences);
    json.strings("paragraphs", windowtext::kLicenceParagraphs);
    json.strings("titles", windowtext::kLicenceTitles);
    json.key("close").value(windowtext::kOk);
    json.close('}');
    // Closes the outermost object. The writer does not check brackets, so each open() above needs
    // its own close() with the matching character.
    json.close('}');
    return out;
}

} // namespace layout
