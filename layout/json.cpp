// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace json {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Whether one of the eight bytes of `word` is a control character, a quote
// or a backslash. Exact when none is: a byte of 0x80 or more never counts,
// nor does any other byte. After one that counts, others may count too.
constexpr bool needsEscape(std::uint64_t word)
{
    const auto hasZero = [](std::uint64_t x) { return ((x - kEveryByte) & ~x & kHighBits) != 0; };
    const bool control = ((word - 0x20 * kEveryByte) & ~word & kHighBits) != 0;
    return control || hasZero(word ^ ('"' * kEveryByte)) || hasZero(word ^ ('\\' * kEveryByte));
}

} // namespace

void appendString(std::string &out, std::string_view text)
{
    out += '"';
    // Runs of characters that stand as they are go in at once; eight at a
    // time are passed over while none of them needs an escape.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 8 == 0) {
            std::uint64_t word = 0;
            while (i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), !needsEscape(word)))
                i += 8;
            if (i == text.size())
                break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(text, runStart, i - runStart);
        runStart = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        }
    }
    out.append(text, runStart);
    out += '"';
}

Writer &Writer::separate()
{
    if (m_afterKey)
        m_afterKey = false;
    else if (!m_first)
        m_out += ',';
    m_first = false;
    return *this;
}

Writer &Writer::key(std::string_view name)
{
    separate();
    appendString(m_out, name);
    m_out += ':';
    m_first = true;
    m_afterKey = true;
    return *this;
}

Writer &Writer::open(char bracket)
{
    separate();
    m_out += bracket;
    m_first = true;
    return *this;
}

Writer &Writer::close(char bracket)
{
    m_out += bracket;
    m_first = false;
    return *this;
}

Writer &Writer::value(std::string_view text)
{
    separate();
    appendString(m_out, text);
    return *this;
}

Writer &Writer::value(bool on)
{
    separate();
    m_out += on ? "true" : "false";
    return *this;
}

Writer &Writer::value(int number)
{
    separate();
    char digits[12];
    m_out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    return *this;
}

Writer &Writer::value(unsigned long long number)
{
    separate();
    char digits[20];
    char *first = std::end(digits);
    do {
        *--first = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    m_out.append(first, std::end(digits));
    return *this;
}

Writer &Writer::null()
{
    separate();
    m_out += "null";
    return *this;
}

} // namespace json
