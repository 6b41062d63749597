// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small JSON writer for what the page receives: the layout table and the
// commands' answers. Objects and arrays are opened and closed by hand; the
// writer puts the commas between their members. Texts are UTF-8 and pass as
// they are, apart from the quote, the backslash and the control characters.

#include <string>
#include <string_view>

namespace json {

// Appends `text` as a JSON string, quotes included.
void appendString(std::string &out, std::string_view text);

class Writer {
public:
    // Appends to `out`.
    explicit Writer(std::string &out) : m_out(out) {}

    Writer &key(std::string_view name);
    Writer &open(char bracket);
    Writer &close(char bracket);

    Writer &value(std::string_view text);
    // Without it, a character array would take the bool overload.
    Writer &value(const char *text) { return value(std::string_view(text)); }
    Writer &value(bool on);
    Writer &value(int number);
    // Large enough for an address in memory.
    Writer &value(unsigned long long number);
    Writer &null();

    // `"name":[...]` of the texts.
    template <typename Texts>
    Writer &strings(std::string_view name, const Texts &texts)
    {
        key(name).open('[');
        for (const auto &text : texts)
            value(std::string_view(text));
        return close(']');
    }

private:
    // Before a value: a comma unless it is the first in its object or array.
    Writer &separate();

    std::string &m_out;
    bool m_first = true;
    bool m_afterKey = false;
};

} // namespace json
