// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagelist.h"

#include <gtest/gtest.h>

using motion::MessageList;
using Lines = std::vector<std::string>;

// The starting empty line is an ordinary entry: inserting at 0 and then at 1 pushes it down, so it
// ends up last.
TEST(MessageList, StartsWithOneEmptyLine)
{
    MessageList box;
    EXPECT_EQ(box.lines(), Lines{""});
    EXPECT_EQ(box.line(0), "");

    box.insert(0, "a");
    box.insert(1, "b");
    EXPECT_EQ(box.lines(), (Lines{"a", "b", ""}));
}

TEST(MessageList, InsertOutsideTheLinesIsDropped)
{
    MessageList box;
    // clear() takes away the starting empty line too, so index 3 and index -1 both fall outside.
    box.clear();
    box.insert(3, "lost");
    box.insert(-1, "lost");
    EXPECT_EQ(box.lineCount(), 0);

    box.insert(0, "x");
    // An index equal to the line count appends, as 1 does here with one line; 4 is dropped below
    // because the list then holds three.
    box.insert(1, "z");
    box.insert(1, "y");
    box.insert(4, "lost");
    EXPECT_EQ(box.lines(), (Lines{"x", "y", "z"}));
}

TEST(MessageList, ReadingAMissingLineGivesEmptyText)
{
    MessageList box;
    box.clear();
    EXPECT_EQ(box.line(0), "");
    box.insert(0, "x");
    EXPECT_EQ(box.line(0), "x");
    EXPECT_EQ(box.line(1), "");
    EXPECT_EQ(box.line(-1), "");
}

TEST(MessageList, MessagesAppendInOrderAndCountTheLines)
{
    MessageList box;
    EXPECT_EQ(box.messageCount(), 0) << "the empty line at start is no message";
    // These lines go in first so that clear() has both text and a message count to bring back to
    // zero.
    box.add("from before");
    box.add("also from before");
    box.insert(0, "not counted");

    box.clear();
    EXPECT_EQ(box.messageCount(), 0);
    EXPECT_EQ(box.lineCount(), 0);

    box.add("first");
    box.add("second");
    EXPECT_EQ(box.lines(), (Lines{"first", "second"}));
    EXPECT_EQ(box.messageCount(), 2);
}
