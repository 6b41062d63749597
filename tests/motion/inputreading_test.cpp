// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputreading.h"
#include "messagelist.h"
#include "motionstate.h"
#include "texts.h"

#include <gtest/gtest.h>

using motion::FieldReading;
using motion::InputTexts;
using motion::kGermanSeparators;
using Lines = std::vector<std::string>;

namespace {

// The fields as the window opens: "0" in the three start fields.
InputTexts openingTexts()
{
    // Value-initialised, so every phase field starts out empty.
    InputTexts texts{};
    texts[motion::kStartTimeField] = "0";
    texts[motion::kStartDistanceField] = "0";
    texts[motion::kStartSpeedField] = "0";
    return texts;
}

// GoogleTest builds a new fixture for each test, so state and box start out blank. Within a test,
// repeated calls of read() share them, which lets a test see what a second reading keeps from the
// first.
struct Reading : testing::Test {
    motion::MotionState state{};
    motion::MessageList box;

    motion::FieldReadings read(const InputTexts &texts)
    {
        return motion::readInputs(state, box, texts, kGermanSeparators);
    }
};

} // namespace

TEST_F(Reading, OpeningFieldsReadWithoutMessages)
{
    // A value other than zero, so that the 0.0 expected below proves the field was written and not
    // just left at its initial value.
    state.enteredTime[0] = 9;
    const auto readings = read(openingTexts());

    EXPECT_EQ(box.lineCount(), 0);
    EXPECT_EQ(box.messageCount(), 0);
    EXPECT_EQ(state.enteredTime[0], 0.0);
    EXPECT_TRUE(state.timePresent[0] && state.distancePresent[0] && state.speedPresent);
    for (int k = 1; k <= motion::kLastPhase; ++k) {
        EXPECT_FALSE(state.timePresent[k]);
        EXPECT_FALSE(state.distancePresent[k]);
        // An empty phase field is reported in the readings alone; the box stays without a message.
        EXPECT_EQ(readings[motion::endTimeField(k)], FieldReading::Empty);
    }
    EXPECT_EQ(readings[motion::kStartSpeedField], FieldReading::Number);
}

TEST_F(Reading, StartFieldMessagesInFieldOrder)
{
    namespace t = motion::text;
    struct Case {
        const char *name, *time, *distance, *speed;
        Lines lines;
    };
    // An empty start field counts as missing, while one holding only blanks is malformed. Blanks
    // around a number, a small e and even "-," pass without a message. With German separators
    // "12.5" is malformed, and so is 1E400, which exceeds the largest double of about 1.8E308.
    const Case cases[] = {
        {"as opened", "0", "0", "0", {}},
        {"comma decimal with blanks", " 12,5 ", "1e3", "-,", {}},
        {"empty start time", "", "0", "0", {std::string(t::kMissingStartTime)}},
        {"beyond the double range", "0", "0", "1E400", {std::string(t::kMalformedStartSpeed)}},
        {"start time with a full stop", "12.5", "0", "0", {std::string(t::kMalformedStartTime)}},
        {"blanks only are malformed", "0", "   ", "0", {std::string(t::kMalformedStartDistance)}},
        {"all malformed", "x", "y", "z",
         {std::string(t::kMalformedStartTime), std::string(t::kMalformedStartDistance),
          std::string(t::kMalformedStartSpeed)}},
        {"all empty", "", "", "",
         {std::string(t::kMissingStartTime), std::string(t::kMissingStartDistance),
          std::string(t::kMissingStartSpeed)}},
        {"mixed", "", "1,5x", "",
         {std::string(t::kMissingStartTime), std::string(t::kMalformedStartDistance),
          std::string(t::kMissingStartSpeed)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own state and box in place of the fixture's, so no value, flag or
        // message carries over from the case before.
        motion::MotionState fresh{};
        motion::MessageList messages;
        InputTexts texts{};
        texts[motion::kStartTimeField] = c.time;
        texts[motion::kStartDistanceField] = c.distance;
        texts[motion::kStartSpeedField] = c.speed;
        motion::readInputs(fresh, messages, texts, kGermanSeparators);
        EXPECT_EQ(messages.lines(), c.lines);
        EXPECT_EQ(messages.messageCount(), static_cast<int>(c.lines.size()));
    }
}

// A malformed text leaves both the earlier value and its present flag standing, so the state alone
// looks as if 3 were still entered. The returned reading is what tells the difference.
TEST_F(Reading, MalformedFieldKeepsValueAndFlag)
{
    InputTexts texts = openingTexts();
    texts[motion::endTimeField(1)] = "3";
    read(texts);
    // Stops here if the first reading failed, as the checks on what is kept would then mean
    // nothing.
    ASSERT_EQ(state.enteredTime[1], 3.0);
    ASSERT_TRUE(state.timePresent[1]);

    texts[motion::endTimeField(1)] = "3x";
    const auto readings = read(texts);
    EXPECT_EQ(readings[motion::endTimeField(1)], FieldReading::Malformed);
    EXPECT_EQ(state.enteredTime[1], 3.0);
    EXPECT_TRUE(state.timePresent[1]);
    EXPECT_EQ(box.lineCount(), 0); // phase fields report nothing
}

// Unlike a malformed text, an empty one clears the present flag, yet the old number stays in the
// state. Code using an entered value therefore has to look at its flag first: 1250 is still stored
// after the field was emptied.
TEST_F(Reading, EmptyFieldClearsFlagButKeepsValue)
{
    InputTexts texts = openingTexts();
    texts[motion::endDistanceField(4)] = "1,25E3";
    texts[motion::kStartSpeedField] = "-7";
    read(texts);
    EXPECT_EQ(state.enteredDistance[4], 1250.0);
    EXPECT_TRUE(state.distancePresent[4]);
    EXPECT_EQ(state.enteredSpeed, -7.0);

    texts[motion::endDistanceField(4)] = "";
    texts[motion::kStartSpeedField] = "";
    read(texts);
    EXPECT_EQ(state.enteredDistance[4], 1250.0);
    EXPECT_FALSE(state.distancePresent[4]);
    EXPECT_EQ(state.enteredSpeed, -7.0);
    EXPECT_FALSE(state.speedPresent);
}

TEST_F(Reading, EveryFieldReachesItsOwnValue)
{
    InputTexts texts{};
    // Holds the number texts until the reading is done, so they outlive their use even if the
    // elements of texts merely refer to them.
    std::array<std::string, motion::kInputFieldCount> storage;
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        // A different number for each field exposes swapped indices, and starting from 1 keeps
        // field 0 apart from the state's initial zero.
        storage[field] = std::to_string(field + 1);
        texts[field] = storage[field];
    }
    read(texts);
    // Starts at 0 because index 0 stands for the start time and start distance; the end fields of
    // the phases follow from 1.
    for (int k = 0; k <= motion::kLastPhase; ++k) {
        EXPECT_EQ(state.enteredTime[k], motion::endTimeField(k) + 1);
        EXPECT_EQ(state.enteredDistance[k], motion::endDistanceField(k) + 1);
    }
    EXPECT_EQ(state.enteredSpeed, motion::kStartSpeedField + 1);
}

TEST_F(Reading, EmptiesTheBoxFirst)
{
    // Without emptying, the box would hold "old" before the new line and count two messages.
    box.add("old");
    InputTexts texts = openingTexts();
    texts[motion::kStartSpeedField] = "";
    read(texts);
    EXPECT_EQ(box.lines(), Lines{std::string(motion::text::kMissingStartSpeed)});
    EXPECT_EQ(box.messageCount(), 1);
}
