/*
 * Keeps message lines in a box while their count lives in the MotionState: startMessages() empties
 * the box and zeroes the count, then addMessage() inserts each text at that count and raises it.
 */
#include "messagebox.h"

#include "motionstate.h"

namespace motion {

void MessageBox::insert(int position, std::string text)
{
    if (position < 0 || position > lineCount())
        return;
    m_lines.insert(m_lines.begin() + position, std::move(text));
}

std::string_view MessageBox::line(int position) const
{
    if (position < 0 || position >= lineCount())
        return {};
    return m_lines[static_cast<std::size_t>(position)];
}

void addMessage(MotionState &state, MessageBox &box, std::string_view text)
{
    box.insert(state.MessageCount, std::string(text));
    ++state.MessageCount;
}

void startMessages(MotionState &state, MessageBox &box)
{
    box.clear();
    state.MessageCount = 0;
}

} // namespace motion
