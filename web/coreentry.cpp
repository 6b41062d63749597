// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's way into the core: one function per command of the
// main window, called by the page's script. Like the window, the module keeps
// one session: the motion state, the message lines and the three bitmaps.
// Every function takes the controls' state as plain texts, numbers and
// switches and answers with a JSON text of everything the page shows: the
// value texts, the fields' looks, the message lines, the dialog to open and
// the diagrams' descriptions; the bitmaps are read as RGBA bytes. The
// windows' controls, menus, help popups and dialogs come from the layout
// table (tp_layout). The page itself computes, checks and words nothing.
//
// The answer stays valid until the next call.

#include "coreentry.h"

#include "backdrop.h"
#include "commands.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "json.h"
#include "layout.h"
#include "texts.h"
#include "utf8.h"
#include "windowtexts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A colour as CSS writes it, "#rrggbb".
std::string cssColour(layout::Rgb colour)
{
    // The eight bytes are exactly '#', six digits and the closing zero. Masking each part to 0xff
    // keeps it at two digits: red 255, green 0, blue 10 give "#ff000a".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xff, colour.green & 0xff, colour.blue & 0xff);
    return text;
}

// What lives on between calls. The page gets bare pointers into answer and, in builds that convert
// pixels, into rgba, so both must be kept here rather than in the functions that fill them.
struct Session {
    motion::MotionState state{};
    motion::MessageList messages;
    diagrams::Canvas velocity{diagrams::kDiagramWidth, diagrams::kDiagramHeight};
    diagrams::Canvas acceleration{diagrams::kDiagramWidth, diagrams::kDiagramHeight};
    diagrams::Canvas backdrop{diagrams::kBackdropWidth, diagrams::kBackdropHeight};
    std::string answer;
    std::vector<std::uint32_t> rgba;
};

// The session is built on the first call and then stays at one address until the program ends, so
// references and canvas pointers taken from it stay good across calls.
Session &session()
{
    static Session current;
    return current;
}

// ---- Reading JSON ----------------------------------------------------------

// What the page sends: objects, arrays, strings, true, false and null.
struct JsonValue {
    // Null is the starting kind, so reading "null" has nothing to set.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    // Stays false for everything but a JSON true, so a tick of another kind counts as switched
    // off.
    bool on = false;
    // Filled for strings only; a null or a number among the field texts therefore arrives as an
    // empty text.
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // Searches in the order of the text, so the first of two equal names wins. A value that is not
    // an object has no members and gives nullptr, which spares callers a check of the kind.
    const JsonValue *member(std::string_view name) const
    {
        for (const auto &[memberName, memberValue] : members) {
            if (memberName == name)
                return &memberValue;
        }
        return nullptr;
    }
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because the object is not const here.
    JsonValue *member(std::string_view name)
    {
        return const_cast<JsonValue *>(std::as_const(*this).member(name));
    }
};

// A recursive descent reader over a text it does not own: the text must outlive the reader, but
// the JsonValue holds copies and may outlive both. Each read function starts at m_at and leaves it
// behind what it has read. After a failure the position and the half-filled value mean nothing.
// One reader reads one document.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Takes exactly one value with blanks around it. The empty text fails, and so does "{} x",
    // because the x is left over.
    std::optional<JsonValue> document()
    {
        JsonValue value;
        if (!read(value, 0))
            return std::nullopt;
        skipBlanks();
        if (m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    // Bounds the recursion, and with it the stack a deeply nested text can use. The outermost
    // value has depth 0, so 17 levels are read and an 18th fails.
    static constexpr int kDeepest = 16;

    void skipBlanks()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    // The blanks stay skipped even when c does not follow; between tokens they carry no meaning,
    // so a caller can go on to try another character.
    bool take(char c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Moves on only after a match, so read() can try one word after the other. substr stops at the
    // end of the text, so a short rest simply compares unequal. Letters directly behind the word
    // are caught later, where a comma, a bracket or the end is expected.
    bool word(std::string_view w)
    {
        if (m_text.substr(m_at, w.size()) != w)
            return false;
        m_at += w.size();
        return true;
    }

    // Expects a freshly built value: "false" and "null" set only what differs from the defaults.
    // The first character decides the kind, and the number branch comes last because it also
    // rejects whatever starts no value.
    bool read(JsonValue &value, int depth)
    {
        if (depth > kDeepest)
            return false;
        skipBlanks();
        if (m_at == m_text.size())
            return false;
        const char c = m_text[m_at];
        if (c == '{')
            return readObject(value, depth);
        if (c == '[')
            return readArray(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return readString(value.text);
        }
        if (word("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.on = true;
            return true;
        }
        if (word("false")) {
            value.kind = JsonValue::Kind::Bool;
            return true;
        }
        if (word("null"))
            return true;
        // Numbers are not read, only passed over.
        const std::size_t start = m_at;
        // Accepts a run of these characters without checking their order. An empty run means that
        // no JSON value starts here, and reading fails.
        while (m_at < m_text.size() && std::string_view("+-0123456789.eE").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
        value.kind = JsonValue::Kind::Number;
        return m_at > start;
    }

    bool readObject(JsonValue &value, int depth)
    {
        value.kind = JsonValue::Kind::Object;
        value.members.reserve(8);
        ++m_at;
        // The empty object needs its own test because the loop below demands a member in each
        // round. For the same reason {"a":1,} fails: after the comma a quote must follow.
        if (take('}'))
            return true;
        do {
            std::pair<std::string, JsonValue> member;
            skipBlanks();
            // The order matters: the end test guards the indexing, and readString() relies on
            // standing at the opening quote. Members sit one level deeper, which is what makes
            // kDeepest take effect.
            if (m_at == m_text.size() || m_text[m_at] != '"' || !readString(member.first) || !take(':')
                || !read(member.second, depth + 1))
                return false;
            value.members.push_back(std::move(member));
        } while (take(','));
        return take('}');
    }

    bool readArray(JsonValue &value, int depth)
    {
        value.kind = JsonValue::Kind::Array;
        // The page's longest arrays have 13 items and its objects 5 members;
        // moving grown ones costs.
        value.items.reserve(16);
        ++m_at;
        if (take(']'))
            return true;
        do {
            // The item is read in its place in the vector, so nothing is moved afterwards. The
            // reference from back() is used only during this read; nested arrays grow their own
            // vectors.
            value.items.emplace_back();
            if (!read(value.items.back(), depth + 1))
                return false;
        } while (take(','));
        return take(']');
    }

    // Reads four hex digits, the first one highest: "00e9" gives 0, 0, 0xe, then 0xe9. On a wrong
    // digit m_at has already moved, so a caller that wants to go on must restore it.
    bool hex4(char32_t &code)
    {
        // m_at never passes the end of the text, so this unsigned difference cannot wrap round.
        if (m_text.size() - m_at < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<char32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<char32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<char32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Starts at the opening quote and ends behind the closing one. It appends, so out should come
    // in empty.
    bool readString(std::string &out)
    {
        ++m_at;
        while (m_at < m_text.size()) {
            // The characters up to the next quote or escape go in at once.
            const std::size_t plain = m_text.find_first_of("\"\\", m_at);
            if (plain == std::string_view::npos)
                return false;
            out.append(m_text.substr(m_at, plain - m_at));
            // find_first_of stopped at a quote or a backslash, so the next character read is one
            // of these two; whatever is not the quote begins an escape.
            m_at = plain;
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            if (m_at == m_text.size())
                return false;
            const char escaped = m_text[m_at++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t code = 0;
                if (!hex4(code))
                    return false;
                // A surrogate pair stands for one character; a lone half
                // becomes U+FFFD, as a browser would encode it.
                if (code >= 0xD800 && code < 0xDC00 && m_text.substr(m_at, 2) == "\\u") {
                    const std::size_t back = m_at;
                    m_at += 2;
                    char32_t low = 0;
                    if (hex4(low) && low >= 0xDC00 && low < 0xE000)
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    else
                        m_at = back;
                }
                // Catches only halves left single, high or low: a joined pair is at least 0x10000.
                if (code >= 0xD800 && code < 0xE000)
                    code = 0xFFFD;
                motion::appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    std::string_view m_text;
    // The next character to read; at most m_text.size().
    std::size_t m_at = 0;
};

// The first character of a UTF-8 text, or 0 for the empty text.
char32_t firstCharacter(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 1;
    char32_t code = lead;
    // Tested from the highest lead byte down, since a four-byte lead would also pass the two lower
    // tests. The masks strip the length bits from the lead byte.
    if (lead >= 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        code = lead & 0x1F;
    }
    // A text cut off inside its first character gives U+FFFD instead of a read past its end.
    if (static_cast<int>(text.size()) < length)
        return 0xFFFD;
    // Each following byte adds six bits. The narrow no-break space E2 80 AF starts with 0x2,
    // becomes 0x80 and then 0x202F.
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return code;
}

// "decimal" and "group" of an object; the group may be empty: no grouping.
motion::Separators separatorsOf(const JsonValue &object)
{
    // Starts from the core's default separators. A missing or empty "decimal" keeps the default,
    // while an empty "group" is taken over as 0; only a missing "group" keeps the default.
    motion::Separators separators;
    if (const JsonValue *decimal = object.member("decimal"); decimal && !decimal->text.empty())
        separators.decimal = firstCharacter(decimal->text);
    if (const JsonValue *group = object.member("group"))
        separators.thousands = firstCharacter(group->text);
    return separators;
}

// A null or unreadable text is no error here: the default separators step in, so the calling
// command still runs.
motion::Separators separatorsOf(const char *json)
{
    const std::optional<JsonValue> object = JsonReader(json ? json : "").document();
    return object ? separatorsOf(*object) : motion::Separators{};
}

// Replaces the answer but touches neither the motion state, the messages nor the bitmaps. Callers
// must therefore check their arguments before they run a command.
const char *failed(std::string_view why)
{
    std::string &answer = session().answer;
    answer.clear();
    json::Writer(answer).open('{').key("error").value(why).close('}');
    return answer.c_str();
}

// ---- Pieces of the answers -------------------------------------------------

void writeTicks(json::Writer &json, const motion::PhaseTicks &ticks)
{
    // PhaseTicks is indexed by phase number, the JSON array from 0, so the first item belongs to
    // kFirstPhase.
    json.key("ticks").open('[');
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        json.value(ticks[k]);
    json.close(']');
}

// Writes the session's whole list, not just the lines a command has added, so the page can replace
// what it shows.
void writeMessages(json::Writer &json)
{
    json.strings("messages", session().messages.lines());
}

void writeDescriptions(json::Writer &json, const std::string &velocity, const std::string &acceleration)
{
    json.key("descriptions").open('{').key("velocity").value(velocity).key("acceleration").value(acceleration).close('}');
}

void writeEmptyDescriptions(json::Writer &json)
{
    const std::string empty = diagrams::emptyDiagramDescription();
    writeDescriptions(json, empty, empty);
}

void writeTables(json::Writer &json, const commands::BlankTables &tables)
{
    json.strings("fields", tables.fields);
    writeTicks(json, tables.ticks);
    json.strings("valueTable", tables.valueTable);
}

// To be called once the JSON is complete: the string may move while it grows, and an earlier
// pointer would be left dangling.
const char *answer() { return session().answer.c_str(); }

// The answer of a command that leaves blank tables: their texts, the
// message lines and the empty diagrams' descriptions.
const char *answerBlankTables(Session &s, const commands::BlankTables &tables)
{
    // s has to be the object session() returns, because writeMessages() and answer() fetch it
    // themselves.
    s.answer.clear();
    json::Writer json(s.answer);
    json.open('{');
    writeTables(json, tables);
    writeMessages(json);
    writeEmptyDescriptions(json);
    json.close('}');
    return answer();
}

} // namespace

extern "C" {

TACHOPLAN_EXPORT const char *tp_open(int lineColour)
{
    Session &s = session();
    // A repeated call starts over: the values and message lines of the earlier window are gone
    // before the new one is set up.
    s.state = {};
    s.messages = {};
    // The mask drops everything above 24 bits, so 0xff336699 draws in 0x336699.
    const commands::BlankTables tables = commands::openWindow(s.state, s.velocity, s.acceleration, s.backdrop,
                                                              static_cast<diagrams::Colour>(lineColour) & 0xFFFFFF);
    return answerBlankTables(s, tables);
}

TACHOPLAN_EXPORT const char *tp_calculate(const char *inputJson)
{
    // Not const, because the texts of fields and units are moved out of it below.
    std::optional<JsonValue> input = JsonReader(inputJson ? inputJson : "").document();
    if (!input)
        return failed("input is not JSON");
    JsonValue *fields = input->member("fields");
    JsonValue *units = input->member("units");
    const JsonValue *ticks = input->member("ticks");
    // With the exact sizes checked here, the loops below index without further tests. A member
    // that is no array has no items and fails too. Up to this point the session is untouched.
    if (!fields || fields->items.size() != motion::kInputFieldCount || !units
        || units->items.size() != motion::kInputFieldCount || !ticks
        || ticks->items.size() != static_cast<std::size_t>(motion::kLastPhase))
        return failed("input needs 13 fields, 13 units and 5 ticks");

    commands::InputTable table;
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        table.fields[i] = std::move(fields->items[i].text);
        table.units[i] = std::move(units->items[i].text);
    }
    // Phases count from 1, the items from 0: phase 5 reads item 4.
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        table.ticks[k] = ticks->items[k - 1].on;

    // The separators are members of the input object itself. Moving the field and unit texts out
    // has left them intact.
    Session &s = session();
    const commands::CalculationResult result = commands::calculate(s.state, s.messages, table, separatorsOf(*input));

    s.answer.clear();
    json::Writer json(s.answer);
    // Each look is written once, and the fields name theirs by its place.
    enum class Look { Number, Malformed };
    // Must have a place for each value of Look: lookIndex() appends without a bounds check, so a
    // further look needs a larger array.
    std::array<Look, 2> looks{};
    std::size_t lookCount = 0;
    // Returns the place of a look and appends it when it is new. The readings malformed, number,
    // malformed give the indices 0, 1, 0 and the looks malformed, number.
    const auto lookIndex = [&](Look look) {
        for (std::size_t i = 0; i < lookCount; ++i) {
            if (looks[i] == look)
                return static_cast<int>(i);
        }
        looks[lookCount] = look;
        return static_cast<int>(lookCount++);
    };
    json.open('{').key("fieldLooks").open('[');
    // Has to run to its end before "looks" is written, since it is this loop that collects them.
    for (const motion::FieldReading reading : result.readings) {
        if (reading == motion::FieldReading::Empty)
            json.null();
        else
            json.value(lookIndex(reading == motion::FieldReading::Malformed ? Look::Malformed : Look::Number));
    }
    json.close(']').key("looks").open('[');
    for (std::size_t i = 0; i < lookCount; ++i) {
        const bool malformed = looks[i] == Look::Malformed;
        json.open('{').key("malformed").value(malformed).key("colour");
        if (malformed)
            json.value(cssColour(layout::kMalformedFieldColour));
        else
            json.null();
        json.key("description").value(malformed ? windowtext::kMalformedField : "").close('}');
    }
    json.close(']');
    if (result.valueTable)
        json.strings("valueTable", *result.valueTable);
    else
        json.key("valueTable").null();
    writeMessages(json);
    json.key("dialog");
    // Every kind of overflow opens the same dialog; which one it was does not reach the page
    // through this key.
    if (result.overflow != commands::Overflow::None)
        json.value(layout::dialog::kOverflow);
    else
        json.null();
    json.close('}');
    return answer();
}

TACHOPLAN_EXPORT const char *tp_draw(const char *separatorsJson)
{
    Session &s = session();
    const motion::Separators separators = separatorsOf(separatorsJson);
    // Drawing does not receive the separators; they shape only the numbers in the descriptions. An
    // empty result means nothing was drawn, and the message lines are sent either way.
    const std::optional<diagrams::DrawnDiagrams> drawn =
        commands::drawDiagrams(s.state, s.messages, s.velocity, s.acceleration);
    s.answer.clear();
    json::Writer json(s.answer);
    json.open('{').key("drawn").value(drawn.has_value());
    writeMessages(json);
    if (drawn)
        writeDescriptions(json, diagrams::diagramDescription(drawn->velocity, separators),
                          diagrams::diagramDescription(drawn->acceleration, separators));
    else
        json.key("descriptions").null();
    json.close('}');
    return answer();
}

TACHOPLAN_EXPORT const char *tp_clearDiagrams()
{
    // The motion state and the messages are not handed over, so the calculated values stay
    // available for another tp_draw().
    Session &s = session();
    commands::clearDiagrams(s.velocity, s.acceleration);
    s.answer.clear();
    json::Writer json(s.answer);
    json.open('{');
    writeEmptyDescriptions(json);
    json.close('}');
    return answer();
}

TACHOPLAN_EXPORT const char *tp_clearAll()
{
    Session &s = session();
    // Unlike tp_open(), this leaves the backdrop alone and hands the message list to the command
    // instead of replacing it.
    const commands::BlankTables tables = commands::clearAll(s.state, s.messages, s.velocity, s.acceleration);
    return answerBlankTables(s, tables);
}

TACHOPLAN_EXPORT const char *tp_changeDisplayUnit(int cell, const char *boxText, const char *separatorsJson)
{
    // The range test has to come first, as it guards the index into kValueCells. Rows without a
    // display quantity have no unit to choose.
    if (cell < 0 || cell >= motion::kValueLabelCount || !motion::displayQuantity(motion::kValueCells[cell].row))
        return failed("no display unit box at this cell");
    Session &s = session();
    const std::string text =
        commands::changeDisplayUnit(s.state, cell, boxText ? boxText : "", separatorsOf(separatorsJson));
    s.answer.clear();
    json::Writer json(s.answer);
    json.open('{').key("cell").value(cell).key("text").value(text).close('}');
    return answer();
}

// Success answers a bare array, a refusal an object with "error". Beyond the answer text, the
// session is neither read nor changed.
TACHOPLAN_EXPORT const char *tp_coupledUnitFields(int startField)
{
    if (startField != motion::kStartTimeField && startField != motion::kStartDistanceField)
        return failed("only the start time's and start distance's unit boxes lead others");
    session().answer.clear();
    json::Writer json(session().answer);
    json.open('[');
    for (const int field : commands::coupledUnitFields(startField))
        json.value(field);
    json.close(']');
    return answer();
}

// Counts bytes, not characters, so "ö" adds two. It leaves the answer as it is and can be called
// between a command and the reading of its text.
TACHOPLAN_EXPORT int tp_answerLength()
{
    return static_cast<int>(session().answer.size());
}

TACHOPLAN_EXPORT const char *tp_layout()
{
    session().answer = layout::toJson();
    return answer();
}

namespace {

// An unknown number gives nullptr, which tp_width() and tp_height() turn into 0 and tp_pixels()
// passes on as a null pointer.
const diagrams::Canvas *canvasOf(int which)
{
    Session &s = session();
    switch (which) {
    case 0:
        return &s.velocity;
    case 1:
        return &s.acceleration;
    case 2:
        return &s.backdrop;
    default:
        return nullptr;
    }
}

} // namespace

TACHOPLAN_EXPORT int tp_width(int which)
{
    const diagrams::Canvas *canvas = canvasOf(which);
    return canvas ? canvas->width() : 0;
}

TACHOPLAN_EXPORT int tp_height(int which)
{
    const diagrams::Canvas *canvas = canvasOf(which);
    return canvas ? canvas->height() : 0;
}

TACHOPLAN_EXPORT const std::uint8_t *tp_pixels(int which)
{
    const diagrams::Canvas *canvas = canvasOf(which);
    if (!canvas)
        return nullptr;
    // The browser build stores the bytes R, G, B, 255 already.
    if constexpr (diagrams::kRgbaBytes)
        return reinterpret_cast<const std::uint8_t *>(canvas->bits());
    // One buffer serves all three bitmaps: fetching the second overwrites the first, so the caller
    // must copy the bytes before asking again.
    std::vector<std::uint32_t> &rgba = session().rgba;
    rgba.resize(canvas->pixels().size());
    std::uint32_t *out = rgba.data();
    for (const std::uint32_t word : canvas->pixels()) {
        // The colour is taken apart by shifts, so the byte order does not depend on the machine:
        // 0x336699 becomes 33 66 99 ff. The casts keep the low eight bits of each shifted value.
        const diagrams::Colour colour = diagrams::colourOf(word);
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour), 0xFF};
        std::memcpy(out++, bytes, sizeof bytes);
    }
    return reinterpret_cast<const std::uint8_t *>(rgba.data());
}

} // extern "C"
