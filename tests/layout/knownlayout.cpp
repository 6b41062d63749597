// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "knownlayout.h"

#include "layout.h"
#include "units.h"
#include "windowtexts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// A text as one cell: a line break, a bar and a backslash escaped, and a
// space at either end kept visible, so that splitting at the bars and
// trimming gives the text back.
std::string cell(const std::string &text)
{
    // A character is escaped as it is read, so an added backslash is not escaped again. " a|b"
    // becomes "\sa\|b", a single space becomes "\s", and an empty text stays empty.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // A row of the file is one line and is compared line by line, so a real line break inside
        // a text would split its row in two.
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\\')
            out += "\\\\";
        else if (ch == '|')
            out += "\\|";
        else if (ch == ' ' && (i == 0 || i + 1 == text.size()))
            out += "\\s";
        else
            out += ch;
    }
    return out;
}

std::string number(int value) { return std::to_string(value); }
// 0 is a real value here, the first place in the Tab order or the first index, so it is written as
// a number. What counts as "none" is any negative value, not just -1.
std::string orDash(int value) { return value < 0 ? "-" : std::to_string(value); }

std::string font(const layout::Font &font)
{
    // The flags follow in a fixed order, so a font of 13 pixels with both set reads "13 bold
    // underline".
    std::string out = number(font.pixelSize);
    if (font.bold)
        out += " bold";
    if (font.underline)
        out += " underline";
    return out;
}

std::string joined(const std::vector<std::string> &parts)
{
    // The separator depends on what has been written so far: "m" and "km" give "m, km", and an
    // empty list gives an empty cell. Parts go in unescaped, so a caller whose texts may hold a
    // bar or a line break has to pass them through cell() first.
    std::string out;
    for (const std::string &part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

// Cells are counted in characters, not bytes, so umlauts align too.
std::size_t width(const std::string &text)
{
    // Counts the bytes that do not continue a UTF-8 sequence, those not of the form 10xxxxxx.
    // "für" has four bytes and gives 3.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Cells wider than this do not widen their column: a long text runs over
// and the short rows stay readable.
constexpr std::size_t kWidestAligned = 48;

void section(std::string &out, const std::string &title, const Row &header, const std::vector<Row> &rows)
{
    // Widths have to be known before the first line is written, so all rows are measured first.
    // Rows are indexed by the header's columns without a check: every row needs as many cells as
    // the header.
    std::vector<std::size_t> widths(header.size(), 0);
    for (std::size_t column = 0; column < header.size(); ++column) {
        // The header sets the least width of its column, whatever its length; the limit of
        // kWidestAligned applies to the rows alone.
        widths[column] = width(header[column]);
        for (const Row &row : rows)
            if (width(row[column]) <= kWidestAligned)
                widths[column] = std::max(widths[column], width(row[column]));
    }
    const auto line = [&](const Row &row) {
        std::string text;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += " | ";
            text += row[column];
            // The last cell gets no padding. The minimum keeps the unsigned subtraction from
            // wrapping: a cell of 60 characters in a column of 20 gives 20 - 20, so no spaces, and
            // the bar follows directly.
            if (column + 1 < row.size())
                text.append(widths[column] - std::min(widths[column], width(row[column])), ' ');
        }
        // An empty last cell would leave the space of " | " at the end of the line. No text loses
        // a space of its own here, as cell() has already turned one at the end into "\s".
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text + '\n';
    };
    // The leading line break puts an empty line between sections, and between the file's header
    // and the first of them.
    out += "\n[" + title + "]\n";
    line(header);
    for (const Row &row : rows)
        line(row);
}

std::vector<Row> windowRows()
{
    std::vector<Row> rows;
    // The cells stand in the order of the column names that knownLayoutText() passes for
    // "windows"; a new cell needs its column at the same place there. The font is the shared
    // kWindowFont, so both rows show the same one.
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()})
        rows.push_back({window->name, cell(window->title), number(window->restored.x), number(window->restored.y),
                        number(window->restored.width), number(window->restored.height),
                        number(window->contentWidth), number(window->contentHeight), number(window->contentTop),
                        number(window->scrollStep), window->clientArea, window->clientContent, window->menuBar,
                        font(layout::kWindowFont), layout::placementName(window->placement)});
    return rows;
}

std::vector<Row> controlRows(const layout::Window &window)
{
    std::vector<Row> rows;
    // Keep the table's order and do not sort: the order of the rows tells which control lies above
    // which.
    for (const layout::Control &control : window.controls) {
        std::vector<std::string> units;
        // A control without a quantity leaves the list empty, and joined() turns that into an
        // empty cell.
        if (control.units) {
            const motion::UnitNames names = motion::unitNames(*control.units);
            units = {std::string(names.base), std::string(names.alternative)};
        }
        // Sixteen cells, matching the sixteen columns named in knownLayoutText(). Places go
        // through number(), so a negative x or y keeps its sign, while the tab order and the index
        // go through orDash().
        rows.push_back({control.name, layout::kindName(control.kind), number(control.place.x),
                        number(control.place.y), number(control.place.width), number(control.place.height),
                        cell(control.caption), font(control.font), control.opaque ? "yes" : "no",
                        orDash(control.tabOrder), cell(control.accessibleName), cell(control.accessibleDescription),
                        control.helpPopup, joined(units), layout::commandName(control.command),
                        orDash(control.index)});
    }
    return rows;
}

std::vector<Row> menuRows()
{
    std::vector<Row> rows;
    // The first cell names the menu that holds the entry, which is how the flat rows keep the
    // tree. A kind other than Menu and Command is written as "separator".
    const auto add = [&rows](const std::string &menu, const layout::MenuItem &item) {
        const char *kind = item.kind == layout::MenuKind::Menu      ? "menu"
                           : item.kind == layout::MenuKind::Command ? "command"
                                                                    : "separator";
        rows.push_back({menu, kind, item.name, cell(item.caption), layout::commandName(item.command),
                        item.shortcut});
    };
    for (const layout::MenuItem &top : layout::menuBar()) {
        // An entry of the bar itself has the bar's name as its menu. Its own entries follow
        // directly below it, and the walk goes no deeper than these two levels.
        add(layout::mainWindow().menuBar, top);
        for (const layout::MenuItem &entry : top.entries)
            add(top.name, entry);
    }
    return rows;
}

std::vector<Row> helpRows()
{
    std::vector<Row> rows;
    for (const layout::HelpPopup &popup : layout::helpPopups()) {
        // The table links from control to popup; here the link is turned round, so a popup lists
        // the main window's controls that name it, in table order. A popup named by none of them
        // gets an empty cell.
        std::vector<std::string> controls;
        for (const layout::Control &control : layout::mainWindow().controls)
            if (control.helpPopup == popup.name)
                controls.push_back(control.name);
        rows.push_back({popup.name, cell(popup.itemCaption), popup.itemName, joined(controls), cell(popup.text)});
    }
    return rows;
}

std::vector<Row> dialogRows()
{
    std::vector<Row> rows;
    for (const layout::Dialog &dialog : layout::dialogs()) {
        // Buttons become pairs of name and shown text, joined by "=". The default and escape
        // columns then need the name alone, as the text can be looked up in this cell.
        std::vector<std::string> buttons;
        for (const layout::Answer answer : dialog.buttons)
            buttons.push_back(std::string(layout::answerName(answer)) + '=' + layout::answerText(answer));
        rows.push_back({dialog.name, cell(dialog.caption), layout::iconName(dialog.icon), joined(buttons),
                        layout::answerName(dialog.defaultButton), layout::answerName(dialog.escapeButton),
                        layout::placementName(dialog.placement), cell(dialog.text)});
    }
    return rows;
}

} // namespace

std::string knownLayoutText()
{
    // In a raw string the backslashes stay as typed, so the "\n" explained below is two characters
    // in the file. The text starts right behind the parenthesis to avoid an empty first line. It
    // is part of what the test compares, so a change of wording here also calls for renewing the
    // file.
    std::string out = R"(# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the two windows show, control by control: look a control up here by
# its object name (grep endDistanceUnitBox3) to read its place, size,
# caption, font and accessible texts. Written from the layout table by
# tests/layout/knownlayout.cpp, never by hand. layout_tests fails when the
# table differs from it, and the desktop window's placement test and the
# page's test web.layout compare what they show with it.
#
# Renewing it is a deliberate act, done only when a change of what the
# windows show is meant: check the change in both windows, then run
#
#   cmake --build build --target renew_known_layout
#
# and commit the file on its own, giving the reason in the commit message.
#
# Each section opens with its name in brackets and a line naming its
# columns, which are separated by " | ". In a text, \n is a line break, \|
# a bar, \\ a backslash and \s a space at either end. Places are in pixels:
# in the main window relative to its client area scrolled down by
# contentTop (the content's y is y + contentTop), in the info window
# relative to its client area; a width of 0 sizes the control to its
# caption. font is the pixel size, then bold and underline; tab the place
# in the Tab order from 0, "-" for none; rows stand in stacking order, each
# above the ones before it. placement says where a window or a modal box
# stands each time it opens; the rules hold in both windows.
)";
    std::string families;
    for (const char *family : layout::kFontFamilies)
        families += (families.empty() ? "" : ", ") + std::string(family);
    // The page's texts beside the windows: the one it shows once the
    // program has ended, with its way back, and its note on the licences.
    std::vector<std::vector<std::string>> texts = {{"applicationTitle", cell(windowtext::kTitle)},
                                                   {"fontFamilies", families},
                                                   {"ended", cell(windowtext::kEnded)},
                                                   {"restart", cell(windowtext::kStartAgain)},
                                                   {"licences", cell(windowtext::kLicences)}};
    // This counter hides the function number() for the rest of the body, hence std::to_string
    // below. It is raised before use, so the first row is licenceParagraph1.
    int number = 0;
    for (const char *paragraph : windowtext::kLicenceParagraphs)
        texts.push_back({"licenceParagraph" + std::to_string(++number), cell(paragraph)});
    // Titles are counted from 1 again, apart from the paragraphs.
    number = 0;
    for (const char *title : windowtext::kLicenceTitles)
        texts.push_back({"licenceTitle" + std::to_string(++number), cell(title)});
    // The order of these calls is the order of the file. The test compares by line position, so
    // moving a section shows up as a difference.
    section(out, "texts", {"name", "text"}, texts);
    section(out, "windows",
            {"name", "title", "x", "y", "width", "height", "contentWidth", "contentHeight", "contentTop",
             "scrollStep", "clientArea", "clientContent", "menuBar", "font", "placement"},
            windowRows());
    // One section for each window, so their columns are aligned separately and a long name in one
    // does not shift the other.
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()})
        section(out, "controls " + window->name,
                {"name", "kind", "x", "y", "width", "height", "caption", "font", "opaque", "tab", "accessibleName",
                 "accessibleDescription", "help", "units", "command", "index"},
                controlRows(*window));
    section(out, "menus", {"menu", "kind", "name", "caption", "command", "shortcut"}, menuRows());
    section(out, "help popups", {"name", "item", "itemName", "controls", "text"}, helpRows());
    section(out, "dialogs", {"name", "caption", "icon", "buttons", "default", "escape", "placement", "text"},
            dialogRows());
    // The rules are fields of a struct, not a list, so there is nothing to loop over: a new rule
    // appears in the file once it has a row here.
    const layout::WindowRules &rules = layout::windowRules();
    section(out, "rules", {"rule", "value"},
            {{"enterPressesButton", rules.enterPressesButton ? "yes" : "no"},
             {"unitCompletion", layout::unitCompletionName(rules.unitCompletion)},
             {"keyboardPopupAnchor", layout::popupAnchorName(rules.keyboardPopupAnchor)},
             {"seeThroughLabelInk", layout::colourName(rules.seeThroughLabelInk)},
             {"tableLineColour", layout::systemColourName(rules.tableLineColour)}});
    return out;
}
