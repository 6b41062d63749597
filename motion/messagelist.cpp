// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagelist.h"

namespace motion {

void MessageList::add(std::string_view text)
{
    // Without a clear() first, the constructor's empty line stays below the messages: the first
    // goes in at position 0, the next at 1, and the empty line moves down to 2.
    insert(m_messageCount, std::string(text));
    ++m_messageCount;
}

void MessageList::insert(int position, std::string text)
{
    if (position < 0 || position > lineCount())
        return;
    m_lines.insert(m_lines.begin() + position, std::move(text));
}

std::string_view MessageList::line(int position) const
{
    if (position < 0 || position >= lineCount())
        return {};
    return m_lines[static_cast<std::size_t>(position)];
}

} // namespace motion
