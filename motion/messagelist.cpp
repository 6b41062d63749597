// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagelist.h"

#include "motionstate.h"

namespace motion {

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

void addMessage(MotionState &state, MessageList &messages, std::string_view text)
{
    messages.insert(state.messageCount, std::string(text));
    ++state.messageCount;
}

void startMessages(MotionState &state, MessageList &messages)
{
    messages.clear();
    state.messageCount = 0;
}

} // namespace motion
