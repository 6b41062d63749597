// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motion {

// The lines of the "Fehler und Hinweise:" box: a list of text lines, no
// dialog, and the count of the messages added since the list was last
// emptied. Positions always count whole lines; how a line wraps on screen is
// the widget's business.
class MessageList {
public:
    // The list starts with a single empty line, which reads like no message,
    // and no message counted.
    MessageList() : m_lines(1) {}

    // Empties the list to start a new series of messages.
    void clear()
    {
        m_lines.clear();
        m_messageCount = 0;
    }

    // Appends a message below the previous ones: inserts it at
    // messageCount(), then counts it.
    void add(std::string_view text);

    // Inserts before line `position`, without counting it as a message;
    // `position == lineCount()` appends. A position outside that range drops
    // the text.
    void insert(int position, std::string text);

    // The text of line `position`, or the empty text when there is none.
    std::string_view line(int position) const;

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<std::string> &lines() const { return m_lines; }

    // The messages added since the list was last emptied, which is where the
    // next one goes.
    int messageCount() const { return m_messageCount; }

private:
    std::vector<std::string> m_lines;
    int m_messageCount = 0;
};

} // namespace motion
