// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputfields.h"
#include "layout.h"
#include "valuetable.h"
#include "windowtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A strict reader of the JSON that toJson writes: it fails on anything a
// browser's JSON.parse would reject.
struct Json {
    // One struct serves all kinds of value, and type tells which member was filled. The others
    // keep their defaults, so asking a number for its string gives an empty text, not an error.
    enum class Type { Null, Boolean, Number, String, Array, Object } type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> array;
    std::map<std::string, Json> object;

    const Json &operator[](const std::string &key) const
    {
        const auto found = object.find(key);
        // Throws instead of returning an empty value, so a missing or misspelt key ends the test
        // and cannot pass as 0 or "".
        if (type != Type::Object || found == object.end())
            throw std::runtime_error("no key " + key);
        return found->second;
    }
    // A literal 0 as in ["fontFamilies"][0] picks this overload, since converting an integer ranks
    // before building a string from a null pointer. at() throws when the index is past the end.
    const Json &operator[](std::size_t index) const { return array.at(index); }
    // Cuts off a fraction, so 12.5 would read as 12.
    int integer() const { return static_cast<int>(number); }
};

// A recursive descent reader: document() starts it, read() chooses by the next character and calls
// itself for members and elements, and m_at is the one position they all move. White space between
// tokens is not skipped, so {"a": 1} fails at byte 5, the space. Errors leave as exceptions, which
// end the test that reads.
class Reader {
public:
    explicit Reader(const std::string &text) : m_text(text) {}

    Json document()
    {
        Json value = read();
        // One value must use up the whole text; even a line break behind it counts as an error.
        if (m_at != m_text.size())
            fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        // The position is a byte offset, so umlauts before it count as two.
        throw std::runtime_error(std::string(what) + " at " + std::to_string(m_at));
    }
    // The end of the text reads as '\0'. No token starts with that, so the callers need no length
    // check of their own: they run into expect() or fail().
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void expect(char ch)
    {
        if (peek() != ch)
            fail("unexpected character");
        ++m_at;
    }
    bool literal(const char *word)
    {
        // The position moves only when the whole word matches, so read() can try one word after
        // another from the same place.
        const std::string w(word);
        if (m_text.compare(m_at, w.size(), w) != 0)
            return false;
        m_at += w.size();
        return true;
    }

    Json read()
    {
        Json value;
        const char ch = peek();
        if (ch == '{') {
            value.type = Json::Type::Object;
            ++m_at;
            while (peek() != '}') {
                // A comma is required before every member but the first, and a key has to follow
                // it, so {"a":1,} fails at the closing brace.
                if (!value.object.empty())
                    expect(',');
                const std::string key = readString();
                expect(':');
                // emplace() refuses a key that is already there. JSON.parse would quietly keep the
                // last one; here a key written twice is an error.
                if (!value.object.emplace(key, read()).second)
                    fail("key twice");
            }
            ++m_at;
        } else if (ch == '[') {
            value.type = Json::Type::Array;
            ++m_at;
            while (peek() != ']') {
                // As with objects, a trailing comma fails: read() then meets the closing bracket,
                // which starts no value.
                if (!value.array.empty())
                    expect(',');
                value.array.push_back(read());
            }
            ++m_at;
        } else if (ch == '"') {
            value.type = Json::Type::String;
            value.string = readString();
        } else if (literal("true")) {
            value.type = Json::Type::Boolean;
            value.boolean = true;
        } else if (literal("false")) {
            // boolean is left at its default, which is false already.
            value.type = Json::Type::Boolean;
        } else if (ch == '-' || (ch >= '0' && ch <= '9')) {
            value.type = Json::Type::Number;
            std::size_t length = 0;
            // stod reads as far as the number goes and reports the length: on "-12,5" it gives -12
            // and 3, and the comma is left for the array or object around it.
            value.number = std::stod(m_text.substr(m_at), &length);
            m_at += length;
        } else {
            // null ends here as well, so Type::Null marks just a value that has not been filled
            // yet.
            fail("no value");
        }
        return value;
    }

    std::string readString()
    {
        // Serves both keys and string values. The position must be on the opening quote and ends
        // behind the closing one.
        expect('"');
        std::string out;
        while (peek() != '"') {
            const char ch = peek();
            // The '\0' that peek() gives at the end stops an unclosed string from looping for
            // ever. The cast matters where char is signed: the bytes of an umlaut would be
            // negative and count as control characters.
            if (ch == '\0' || static_cast<unsigned char>(ch) < 0x20)
                fail("raw control character or end in a string");
            ++m_at;
            if (ch != '\\') {
                out += ch;
                continue;
            }
            const char escaped = peek();
            ++m_at;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'n':
                out += '\n';
                break;
            case 'u':
                out += static_cast<char>(std::stoi(m_text.substr(m_at, 4), nullptr, 16));
                m_at += 4;
                break;
            default:
                fail("unknown escape");
            }
        }
        ++m_at;
        return out;
    }

    // A reference, not a copy: the text must outlive the reader. A temporary passed to the
    // constructor lasts to the end of the full expression, which is enough for
    // Reader(...).document(), and the Json returned owns its strings.
    const std::string &m_text;
    std::size_t m_at = 0;
};

std::vector<const layout::Control *> ofKind(const layout::Window &window, layout::Kind kind)
{
    // The pointers lead into window.controls and stay in table order, so they are good as long as
    // that vector is unchanged.
    std::vector<const layout::Control *> found;
    for (const layout::Control &control : window.controls)
        if (control.kind == kind)
            found.push_back(&control);
    return found;
}

} // namespace

// The desktop window stores each control in an array by its index and finds
// popups and tab stops by name: a gap or a double breaks it.
TEST(LayoutTable, NamesTabStopsAndIndicesAreWhole)
{
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()}) {
        SCOPED_TRACE(window->name);
        // Both sets start afresh for each window: names and tab stops have to be unique within a
        // window, not across the two.
        std::set<std::string> names;
        std::set<int> tabStops;
        for (const layout::Control &control : window->controls) {
            EXPECT_TRUE(names.insert(control.name).second) << "twice: " << control.name;
            // A negative tab order means no tab stop, so any number of controls may share it.
            if (control.tabOrder >= 0) {
                EXPECT_TRUE(tabStops.insert(control.tabOrder).second) << control.name;
            }
            if (!control.helpPopup.empty()) {
                EXPECT_NE(layout::findHelpPopup(control.helpPopup), nullptr) << control.name;
            }
            const bool unitBox = control.kind == layout::Kind::UnitBox
                                 || control.kind == layout::Kind::DisplayBox;
            // Checked in both directions: a unit or display box has a quantity, and a control of
            // another kind has none. The last loop of this test dereferences units on the strength
            // of it.
            EXPECT_EQ(control.units.has_value(), unitBox) << control.name;
        }
        // Has to stop the test, as rbegin() of an empty set must not be dereferenced.
        ASSERT_FALSE(tabStops.empty());
        // With doubles ruled out above, n stops from 0 up are without a gap exactly when the
        // greatest is n - 1. Stops 0, 1 and 3 would give 3 against an expected 2.
        EXPECT_EQ(*tabStops.rbegin(), static_cast<int>(tabStops.size()) - 1) << "a gap in the tab order";
    }

    const layout::Window &main = layout::mainWindow();
    // The expected indices are spelt out because they are not all plain runs: phase switches start
    // at 1, and display boxes leave out 6, 10, 14, 18 and 22, which value labels do have.
    const struct {
        layout::Kind kind;
        std::set<int> indices;
    } indexed[] = {
        {layout::Kind::Field, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {layout::Kind::UnitBox, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {layout::Kind::PhaseSwitch, {1, 2, 3, 4, 5}},
        {layout::Kind::ValueLabel, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {layout::Kind::DisplayBox, {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21}},
        {layout::Kind::Diagram, {0, 1}},
    };
    for (const auto &kind : indexed) {
        // A multiset keeps doubles, so an index given to two controls makes the comparison fail; a
        // set would swallow it.
        std::multiset<int> indices;
        for (const layout::Control *control : ofKind(main, kind.kind))
            indices.insert(control->index);
        EXPECT_EQ(indices, std::multiset<int>(kind.indices.begin(), kind.indices.end()))
            << "kind " << static_cast<int>(kind.kind);
    }
    // The window finds each button's handler by its command.
    std::set<layout::Command> commands;
    for (const layout::Control *button : ofKind(main, layout::Kind::Button))
        commands.insert(button->command);
    // The extra parentheses keep the preprocessor from taking the commas within the braces as
    // further macro arguments.
    EXPECT_EQ(commands, (std::set<layout::Command>{layout::Command::Calculate, layout::Command::ClearAll,
                                                   layout::Command::Draw, layout::Command::ClearDiagrams}));

    // Each input unit box lists the units of its field's quantity.
    for (const layout::Control *box : ofKind(main, layout::Kind::UnitBox))
        EXPECT_EQ(*box->units, static_cast<motion::Quantity>(motion::inputCell(box->index).row)) << box->name;
}

// The page rebuilds both windows from the JSON alone: every field of every
// row must arrive as the table holds it, texts with their quotes, line
// breaks and umlauts.
TEST(LayoutJson, CarriesTheWholeTable)
{
    // A syntax error throws here and ends the test before any field is compared.
    const Json json = Reader(layout::toJson()).document();

    EXPECT_EQ(json["fontFamilies"][0].string, "Liberation Sans");
    EXPECT_EQ(json["applicationTitle"].string, "Tachoplan");
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()}) {
        SCOPED_TRACE(window->name);
        // The JSON files each window under its name from the table, so the lookup itself checks
        // that key.
        const Json &shown = json[window->name];
        EXPECT_EQ(shown["title"].string, window->title);
        EXPECT_EQ(shown["restored"]["x"].integer(), window->restored.x);
        EXPECT_EQ(shown["restored"]["height"].integer(), window->restored.height);
        EXPECT_EQ(shown["contentWidth"].integer(), window->contentWidth);
        EXPECT_EQ(shown["contentHeight"].integer(), window->contentHeight);
        EXPECT_EQ(shown["contentTop"].integer(), window->contentTop);
        EXPECT_EQ(shown["scrollStep"].integer(), window->scrollStep);
        EXPECT_EQ(shown["clientArea"].string, window->clientArea);
        EXPECT_EQ(shown["clientContent"].string, window->clientContent);
        EXPECT_EQ(shown["menuBar"].string, window->menuBar);
        // Must hold before the loop, which takes the rows of both sides by the same index.
        ASSERT_EQ(shown["controls"].array.size(), window->controls.size());
        for (std::size_t i = 0; i < window->controls.size(); ++i) {
            const layout::Control &control = window->controls[i];
            // Row i is compared with control i and not looked up by name, so the order, which
            // decides what lies on top, is tested too.
            const Json &row = shown["controls"][i];
            SCOPED_TRACE(control.name);
            EXPECT_EQ(row["name"].string, control.name);
            EXPECT_EQ(row["x"].integer(), control.place.x);
            EXPECT_EQ(row["y"].integer(), control.place.y);
            EXPECT_EQ(row["width"].integer(), control.place.width);
            EXPECT_EQ(row["height"].integer(), control.place.height);
            EXPECT_EQ(row["caption"].string, control.caption);
            EXPECT_EQ(row["font"]["size"].integer(), control.font.pixelSize);
            EXPECT_EQ(row["font"]["bold"].boolean, control.font.bold);
            EXPECT_EQ(row["font"]["underline"].boolean, control.font.underline);
            EXPECT_EQ(row["opaque"].boolean, control.opaque);
            EXPECT_EQ(row["accessibleName"].string, control.accessibleName);
            EXPECT_EQ(row["accessibleDescription"].string, control.accessibleDescription);
            // The list of units is present for every control: two entries for a box with a
            // quantity, otherwise empty. A missing key would throw.
            EXPECT_EQ(row["units"].array.size(), control.units ? 2U : 0U);
            if (control.units) {
                EXPECT_EQ(row["units"][1].string, motion::unitNames(*control.units).alternative);
            }
            // The plain number is expected, negative ones included, unlike the "-" in the known
            // layout.
            EXPECT_EQ(row["tabOrder"].integer(), control.tabOrder);
            EXPECT_EQ(row["helpPopup"].string, control.helpPopup);
            EXPECT_EQ(row["index"].integer(), control.index);
        }
    }
    // A few rows in full, kind and command included; the backdrop lies
    // beneath everything.
    EXPECT_EQ(json["mainWindow"]["controls"][0]["kind"].string, "backdrop");
    // The return type is spelt out so that a reference into json comes back; without it the lambda
    // would return a copy of the row. An unknown name throws.
    const auto row = [&json](const std::string &window, const std::string &name) -> const Json & {
        for (const Json &control : json[window]["controls"].array)
            if (control["name"].string == name)
                return control;
        throw std::runtime_error("no row " + name);
    };
    // From here on the expected values are literals. The loop above compares with the table and
    // would follow a mistake in it; it also leaves out kind and command.
    EXPECT_EQ(row("mainWindow", "phaseSwitch3")["kind"].string, "phaseSwitch");
    EXPECT_EQ(row("mainWindow", "phaseSwitch3")["caption"].string, "Phase 3");
    EXPECT_EQ(row("mainWindow", "phaseSwitch3")["accessibleName"].string, "Phase 3 aktivieren");
    EXPECT_EQ(row("mainWindow", "endDistanceUnitBox2")["accessibleName"].string, "Einheit des Endweges Phase 2");
    EXPECT_EQ(row("mainWindow", "clearDiagramsButton")["command"].string, "clearDiagrams");
    EXPECT_EQ(row("mainWindow", "phaseHint2")["caption"].string,
              "\"Phase ...\" gesetzt werden. Dadurch wird die Phase aktiviert");
    const std::string infoText = row("infoWindow", "infoText")["caption"].string;
    EXPECT_EQ(std::count(infoText.begin(), infoText.end(), '\n'), 30);
    // 37 bytes are the greeting's 35 and the two line breaks that make the empty line after it.
    EXPECT_EQ(infoText.substr(0, 37), "Herzlich Willkommen beim Tachoplan!\n\n");
    EXPECT_EQ(row("infoWindow", "closeButton")["command"].string, "closeInfoWindow");

    std::vector<std::string> menu;
    for (const Json &top : json["menuBar"].array) {
        // The tree is flattened to lines, with entries indented by two spaces. A top item shows
        // its name, an entry its command.
        menu.push_back(top["kind"].string + ' ' + top["name"].string + ' ' + top["caption"].string);
        for (const Json &entry : top["entries"].array)
            menu.push_back("  " + entry["kind"].string + ' ' + entry["command"].string + ' ' + entry["caption"].string
                           + entry["shortcut"].string);
    }
    // The shortcut follows the caption without a space, hence "SchließenAlt+F4". A separator has
    // neither command nor caption, which leaves the two spaces at its end. The last item is a
    // command on the bar itself; its entries key must exist all the same, since a missing one
    // throws.
    EXPECT_EQ(menu, (std::vector<std::string>{
                        "menu fileMenu Datei", "  command calculate Berechnen", "  command draw Diagramme Zeichnen",
                        "  separator  ", "  command clearAll Alles löschen",
                        "  command clearDiagrams Diagramme löschen", "  separator  ",
                        "  command close SchließenAlt+F4", "menu infoMenu Info",
                        "  command openInfoWindow Infofenster öffnen", "command backdropAction Hintergrundfarbe"}));

    std::map<std::string, std::string> popupControls;
    for (const Json &popup : json["helpPopups"].array) {
        EXPECT_EQ(popup["item"].string, "?");
        // The text is compared with the table's popup of the same name, so the name has to be one
        // that findHelpPopup() knows.
        EXPECT_EQ(popup["text"].string, layout::findHelpPopup(popup["name"].string)->text);
        for (const Json &control : popup["controls"].array)
            popupControls[popup["name"].string] += control.string + ' ';
    }
    // The space after each control's name stays at the end of the expected strings. A popup
    // without controls would be absent from the map, as its key is made by the first append.
    EXPECT_EQ(popupControls, (std::map<std::string, std::string>{
                                 {"calculateHelp", "calculateButton "},
                                 {"clearHelp", "clearAllButton clearDiagramsButton "},
                                 {"drawHelp", "drawButton "},
                                 {"firstPhaseHelp", "phaseSwitch1 "},
                                 {"laterPhaseHelp", "phaseSwitch2 phaseSwitch3 phaseSwitch4 phaseSwitch5 "},
                             }));

    std::map<std::string, std::string> dialogs;
    for (const Json &dialog : json["dialogs"].array) {
        std::string buttons;
        for (const Json &button : dialog["buttons"].array)
            buttons += button["answer"].string + '=' + button["text"].string + ' ';
        // Packs a dialog into one string: caption, icon, buttons, default and escape answer, with
        // bars between. An empty caption therefore starts with a bar, as for "help".
        dialogs[dialog["name"].string] = dialog["caption"].string + '|' + dialog["icon"].string + '|' + buttons
                                         + '|' + dialog["default"].string + '|' + dialog["escape"].string;
    }
    // The default and the escape answer differ for backdropQuestion, yes against cancel, so
    // swapping the two fields would be noticed there.
    EXPECT_EQ(dialogs, (std::map<std::string, std::string>{
                           {"help", "|none|ok=OK |ok|ok"},
                           {"backdropQuestion",
                            "Hintergrundfehler|question|yes=Ja no=Nein cancel=Abbrechen |yes|cancel"},
                           {"overflow", "|critical|ok=OK |ok|ok"},
                       }));

    // What a page shows once the program has ended, with its way back.
    EXPECT_EQ(json["ended"]["text"].string, windowtext::kEnded);
    EXPECT_EQ(json["ended"]["restart"].string, windowtext::kStartAgain);
    // The page's note on its licences, one title for each licence it carries.
    EXPECT_EQ(json["licences"]["caption"].string, "Lizenzen und Quelltext");
    EXPECT_EQ(json["licences"]["close"].string, "OK");
    EXPECT_EQ(json["licences"]["paragraphs"].array.size(), 2u);
    // Stops the test on a wrong count, because the next line indexes the vector directly, without
    // the check that Json's own operator[] makes.
    ASSERT_EQ(json["licences"]["titles"].array.size(), 3u);
    EXPECT_EQ(json["licences"]["titles"].array[1].string, "GMP und MPFR: GNU Lesser General Public License 3");
}
