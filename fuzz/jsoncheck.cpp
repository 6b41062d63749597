// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jsoncheck.h"

#include <algorithm>

namespace fuzz::json {

// Parses a text as JSON by recursive descent into a tree of Value nodes, and measures and checks
// UTF-8 characters. read() makes a Reader for one text and calls run(), which parses one value at
// depth 0; parseObject and parseArray call parseValue again for what they hold. The parse steps
// share one cursor, m_at, and one error slot, and a failed step returns false, which its callers
// pass up at once. A Reader serves a single run, as neither cursor nor error is reset. utf8Length
// serves both the string parser and isUtf8.
std::size_t utf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5 upwards
    // would pass U+10FFFF, so none of these is taken as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        // The smallest code point that needs this many bytes; the check after the loop uses it to
        // refuse overlong forms. E0 80 80 decodes to 0, which is below 0x800.
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone can't rule these out: F4 90 80 80 gives 0x110000 and ED A0 80 gives
    // 0xD800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

namespace {

// Checks nothing itself, so the caller must have refused or combined surrogates before. 0xE9
// becomes C3 A9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bounds the recursion, and so the stack used. The outermost value has depth 0, so 65 nested
// arrays pass if the innermost is empty, while a value inside that one has depth 65 and fails.
constexpr int kMaxDepth = 64;

class Reader {
public:
    Reader(std::string_view text, bool utf8Only) : m_text(text), m_utf8Only(utf8Only) {}

    Reading run()
    {
        Reading reading;
        Value value;
        skipSpace();
        if (parseValue(value, 0)) {
            skipSpace();
            // The value is handed over only once the whole text is used up, so a Reading holds
            // either a value or an error, not both.
            if (m_at == m_text.size())
                reading.value = std::move(value);
            else
                failAt("text after the value");
        }
        reading.error = m_error;
        reading.at = m_errorAt;
        return reading;
    }

private:
    // Keeps the first reason and the cursor at that moment. It returns false so that a parse step
    // can report and leave in one statement.
    bool failAt(const char *why)
    {
        if (m_error.empty()) {
            m_error = why;
            m_errorAt = m_at;
        }
        return false;
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    // The '\0' at the end matches no character the grammar looks for, so most callers need no end
    // check. A real NUL byte looks the same, which is why parseString asks atEnd() first.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    // substr cuts the word short near the end, so "tru" just compares unequal. What follows the
    // word is left to the caller: "truex" fails there as text after the value.
    bool literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return failAt("no such literal");
        m_at += word.size();
        return true;
    }

    // Expects a fresh Value and a cursor already past white space. null and false set only what
    // differs from the defaults, so a reused Value would keep old contents.
    bool parseValue(Value &value, int depth)
    {
        if (depth > kMaxDepth)
            return failAt("nested too deep");
        value.begin = m_at;
        bool ok = false;
        switch (peek()) {
        case '{':
            value.type = Value::Type::Object;
            ok = parseObject(value, depth);
            break;
        case '[':
            value.type = Value::Type::Array;
            ok = parseArray(value, depth);
            break;
        case '"':
            value.type = Value::Type::String;
            ok = parseString(value.text);
            break;
        case 't':
            value.type = Value::Type::Bool;
            value.boolean = true;
            ok = literal("true");
            break;
        case 'f':
            value.type = Value::Type::Bool;
            ok = literal("false");
            break;
        case 'n':
            ok = literal("null");
            break;
        // The end of the text and stray characters land here too, and parseNumber refuses them
        // with "no value".
        default:
            value.type = Value::Type::Number;
            ok = parseNumber(value.text);
            break;
        }
        // White space after the value is not counted: in "[1, 2]" the 2 spans [4, 5) and the array
        // [0, 6).
        value.end = m_at;
        return ok;
    }

    bool parseObject(Value &value, int depth)
    {
        ++m_at;
        skipSpace();
        // The empty object is dealt with before the loop, since each round of the loop demands a
        // key. That is also what refuses a comma before the closing brace.
        if (peek() == '}') {
            ++m_at;
            return true;
        }
        while (true) {
            skipSpace();
            if (peek() != '"')
                return failAt("an object's key is no string");
            std::string key;
            if (!parseString(key))
                return false;
            for (const auto &member : value.members) {
                if (member.key == key)
                    return failAt("a key twice in one object");
            }
            skipSpace();
            if (peek() != ':')
                return failAt("no colon after a key");
            ++m_at;
            skipSpace();
            Value member;
            if (!parseValue(member, depth + 1))
                return false;
            value.members.push_back({std::move(key), std::move(member)});
            skipSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                return true;
            }
            return failAt("neither comma nor closing brace");
        }
    }

    bool parseArray(Value &value, int depth)
    {
        ++m_at;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            skipSpace();
            Value element;
            // After a comma a value must follow: in "[1,]" the bracket reaches parseNumber and
            // fails.
            if (!parseValue(element, depth + 1))
                return false;
            value.elements.push_back(std::move(element));
            skipSpace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            return failAt("neither comma nor closing bracket");
        }
    }

    // Shifts in four bits per digit, so 20AC builds up as 0x2, 0x20, 0x20A, 0x20AC. On a bad
    // digit, or at the end of the text, the cursor stays there for the error.
    bool hexDigits(char32_t &unit)
    {
        unit = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char c = peek();
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= c - '0';
            else if (c >= 'a' && c <= 'f')
                unit |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                unit |= c - 'A' + 10;
            else
                return failAt("a \\u escape without four hex digits");
        }
        return true;
    }

    // Starts on the opening quote and appends to `out` without clearing it, so callers pass an
    // empty string. After a failure `out` may hold part of the text.
    bool parseString(std::string &out)
    {
        ++m_at;
        while (true) {
            if (atEnd())
                return failAt("a string without its closing quote");
            const char c = peek();
            if (c == '"') {
                ++m_at;
                return true;
            }
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // would pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return failAt("a control character in a string");
            if (c == '\\') {
                ++m_at;
                const char e = peek();
                ++m_at;
                switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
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
                    char32_t unit = 0;
                    if (!hexDigits(unit))
                        return false;
                    if (unit >= 0xDC00 && unit <= 0xDFFF)
                        return failAt("a low surrogate alone");
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        char32_t low = 0;
                        if (m_text.substr(m_at, 2) != "\\u")
                            return failAt("a high surrogate alone");
                        m_at += 2;
                        if (!hexDigits(low))
                            return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return failAt("a high surrogate without its low one");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, unit);
                    break;
                }
                default:
                    // Points the error at the character after the backslash. If the text ended
                    // there, this also brings the cursor back to the end from one past it.
                    --m_at;
                    return failAt("no such escape");
                }
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
                ++m_at;
                continue;
            }
            const std::size_t length = utf8Length(m_text.substr(m_at));
            if (length == 0) {
                if (m_utf8Only)
                    return failAt("a string that is no UTF-8");
                // Only this one byte is copied unchanged; the next is examined afresh, so valid
                // characters after it are still taken whole.
                out += c;
                ++m_at;
                continue;
            }
            out.append(m_text.substr(m_at, length));
            m_at += length;
        }
    }

    // Sets no error when it finds no digit, so the caller must give the reason.
    bool digits()
    {
        const std::size_t from = m_at;
        while (peek() >= '0' && peek() <= '9')
            ++m_at;
        return m_at > from;
    }

    bool parseNumber(std::string &out)
    {
        const std::size_t from = m_at;
        if (peek() == '-')
            ++m_at;
        // A leading zero ends the integer part, so in "01" the 1 is left over and the caller
        // refuses it.
        if (peek() == '0') {
            ++m_at;
        } else if (peek() >= '1' && peek() <= '9') {
            digits();
        } else {
            return failAt("no value");
        }
        if (peek() == '.') {
            ++m_at;
            if (!digits())
                return failAt("no digit after a decimal point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!digits())
                return failAt("no digit in an exponent");
        }
        // The number is not converted, so nothing overflows or is rounded: "1e999" and "1.0" stay
        // as written.
        out.assign(m_text.substr(from, m_at - from));
        return true;
    }

    // A view only, so the text must outlive the Reader. The strings in the result are copies and
    // do not depend on it.
    std::string_view m_text;
    bool m_utf8Only;
    std::size_t m_at = 0;
    std::string m_error;
    std::size_t m_errorAt = 0;
};

} // namespace

// The pointer leads into `members`, so it holds only while this Value lives and that vector is
// unchanged. A value that is no object has no members and gives nullptr.
const Value *Value::member(std::string_view key) const
{
    const auto found = std::find_if(members.begin(), members.end(), [key](const Member &m) { return m.key == key; });
    return found == members.end() ? nullptr : &found->value;
}

Reading read(std::string_view text, bool utf8Only) { return Reader(text, utf8Only).run(); }

bool isUtf8(std::string_view text)
{
    // utf8Length returns 0 for empty text as well as for a bad character, so emptiness is tested
    // first. Empty text counts as UTF-8, and each round removes at least one byte, so the loop
    // ends.
    while (!text.empty()) {
        const std::size_t length = utf8Length(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace fuzz::json
