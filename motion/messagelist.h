// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motion {

struct MotionState;

// The lines of the "Fehler und Hinweise:" box: a list of text lines, no
// dialog. Positions always count whole lines; how a line wraps on screen is
// the widget's business.
class MessageList {
public:
    // The list starts with a single empty line, which reads like no message.
    MessageList() : m_lines(1) {}

    void clear() { m_lines.clear(); }

    // Inserts before line `position`; `position == lineCount()` appends.
    // A position outside that range drops the text.
    void insert(int position, std::string text);

    // The text of line `position`, or the empty text when there is none.
    std::string_view line(int position) const;

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<std::string> &lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Appends a message below the previous ones: insert at messageCount, then
// advance messageCount.
void addMessage(MotionState &state, MessageList &messages, std::string_view text);

// Empties the list to start a new series of messages.
void startMessages(MotionState &state, MessageList &messages);

} // namespace motion
