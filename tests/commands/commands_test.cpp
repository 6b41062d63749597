// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "backdrop.h"
#include "diagramframe.h"
#include "diagramtexts.h"
#include "plots.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using commands::Overflow;
using motion::FieldReading;

namespace {

// Phase 1 from rest: 100 m in 10 s, in base units.
commands::InputTable phaseOne()
{
    commands::InputTable input;
    input.fields = {"0", "10", "", "", "", "", "0", "100", "", "", "", "", "0"};
    input.units.fill("s");
    input.ticks[1] = true;
    return input;
}

} // namespace

TEST(CommandBerechnen, StopsWhereTheChainStops)
{
    struct Case {
        const char *what;
        int field; // changed from phaseOne(), or -1
        const char *fieldText;
        int unitField; // changed from phaseOne(), or -1
        const char *unitText;
        Overflow overflow;
        bool ready;          // phase 1
        const char *accel;   // its label, or nullptr when the table was not rewritten
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"clean", -1, "", -1, "", Overflow::None, true, "2,0000 m/s²", {}},
        {"malformed start distance", motion::kStartDistanceField, "x", -1, "", Overflow::None, false, "0,0000 m/s²",
         {std::string(motion::text::kMalformedStartDistance)}},
        {"no time passed", motion::endTimeField(1), "0", -1, "", Overflow::None, false, "0,0000 m/s²",
         {motion::text::noTimePassed(1)}},
        {"overflow converting hours", motion::endTimeField(1), "1E305", motion::endTimeField(1), "h",
         Overflow::NormalizeUnits, false, nullptr, {}},
        {"overflow of the acceleration", motion::endDistanceField(1), "1E300", -1, "", Overflow::ComputePhases, true,
         nullptr, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        commands::InputTable input = phaseOne();
        if (c.field >= 0)
            input.fields[c.field] = c.fieldText;
        if (c.unitField >= 0)
            input.units[c.unitField] = c.unitText;
        if (c.overflow == Overflow::ComputePhases)
            input.fields[motion::endTimeField(1)] = "1E-200";
        motion::MotionState state{};
        motion::MessageList messages;
        messages.insert(0, "from before");

        const commands::CalculationResult result =
            commands::calculate(state, messages, input, motion::kGermanSeparators);
        EXPECT_EQ(result.overflow, c.overflow);
        EXPECT_EQ(messages.lines(), c.messages) << "the earlier lines are gone";
        EXPECT_EQ(state.phaseReady[1], c.ready);
        ASSERT_EQ(result.valueTable.has_value(), c.accel != nullptr);
        if (result.valueTable) {
            EXPECT_EQ((*result.valueTable)[6], c.accel);
        }
    }
}

TEST(CommandBerechnen, ReadingsTellWhichFieldsAreRed)
{
    commands::InputTable input = phaseOne();
    input.fields[motion::endTimeField(1)] = "1O";
    input.fields[motion::kStartSpeedField] = "";
    motion::MotionState state{};
    motion::MessageList messages;
    const commands::CalculationResult result = commands::calculate(state, messages, input, motion::kEnglishSeparators);
    EXPECT_EQ(result.readings[motion::endTimeField(1)], FieldReading::Malformed);
    EXPECT_EQ(result.readings[motion::kStartSpeedField], FieldReading::Empty);
    EXPECT_EQ(result.readings[motion::endDistanceField(1)], FieldReading::Number);
    EXPECT_EQ(result.readings[motion::endTimeField(2)], FieldReading::Empty);
    ASSERT_TRUE(result.valueTable);
    EXPECT_EQ((*result.valueTable)[4], "100.0000 m") << "in the given separators";
}

TEST(CommandDiagramme, DrawsOnlyAfterACleanCalculationOfPhaseOne)
{
    struct Case {
        const char *what;
        const char *endTime;
        bool tick;
        bool drawn;
        std::vector<std::string> messages;
    };
    const std::vector<std::string> hint = {std::string(diagrams::text::kNothingComputed1),
                                           std::string(diagrams::text::kNothingComputed2)};
    const Case cases[] = {
        {"clean", "10", true, true, {}},
        {"phase 1 off", "10", false, false, hint},
        {"a message", "0", true, false, {motion::text::noTimePassed(1)}},
    };
    diagrams::Canvas empty(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::clearDiagram(empty);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        commands::InputTable input = phaseOne();
        input.fields[motion::endTimeField(1)] = c.endTime;
        input.ticks[1] = c.tick;
        motion::MotionState state{};
        motion::MessageList messages;
        commands::calculate(state, messages, input, motion::kGermanSeparators);
        diagrams::Canvas velocity = empty, acceleration = empty;

        for (int click = 0; click < 2; ++click) {
            EXPECT_EQ(commands::drawDiagrams(state, messages, velocity, acceleration).has_value(), c.drawn);
            EXPECT_EQ(messages.lines(), c.messages) << "the hint stands once";
        }
        EXPECT_EQ(velocity.pixels().size(), empty.pixels().size());
        EXPECT_EQ(std::equal(velocity.pixels().begin(), velocity.pixels().end(), empty.pixels().begin()), !c.drawn);
        EXPECT_EQ(state.timeScale != 0, c.drawn);
    }
}

namespace {

// The blank tables that the window opens with and "Alles Löschen" brings back.
void expectBlankTables(const commands::BlankTables &tables)
{
    EXPECT_EQ(tables.fields, motion::InputTexts({"0", "", "", "", "", "", "0", "", "", "", "", "", "0"}));
    EXPECT_EQ(tables.ticks, motion::PhaseTicks{});
    EXPECT_EQ(tables.valueTable[0], "0,0000 s");
    EXPECT_EQ(tables.valueTable[4], "0,0000 m");
    EXPECT_EQ(tables.valueTable[21], "0,0000 m/s");
    EXPECT_EQ(tables.valueTable[22], "0,0000 m/s²");
}

bool showsEmptyDiagram(const diagrams::Canvas &canvas)
{
    diagrams::Canvas empty(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::clearDiagram(empty);
    return std::ranges::equal(canvas.pixels(), empty.pixels());
}

} // namespace

TEST(CommandOpenWindow, BlankTablesEmptyDiagramsAndTheTableLines)
{
    motion::MotionState state{};
    state.phaseReady[2] = true;
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight);

    expectBlankTables(commands::openWindow(state, velocity, acceleration, backdrop, 0x808080));
    EXPECT_FALSE(state.phaseReady[2]);
    for (const diagrams::Canvas *canvas : {&velocity, &acceleration}) {
        EXPECT_TRUE(showsEmptyDiagram(*canvas));
        EXPECT_EQ(canvas->penColour(), diagrams::kBlack);
        EXPECT_EQ(canvas->brushColour(), diagrams::kBlack);
    }
    EXPECT_EQ(backdrop.pixel(4, 100), 0x808080u) << "the table's left edge";
    EXPECT_EQ(backdrop.pixel(40, 100), 0xECE9D8u);
}

TEST(CommandAllesLoeschen, BlankExerciseAndEmptyDiagrams)
{
    motion::MotionState state{};
    motion::MessageList messages;
    const commands::InputTable input = phaseOne();
    commands::calculate(state, messages, input, motion::kGermanSeparators);
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    commands::drawDiagrams(state, messages, velocity, acceleration);
    messages.insert(0, "a line");

    expectBlankTables(commands::clearAll(state, messages, velocity, acceleration));
    EXPECT_EQ(messages.lineCount(), 0);
    EXPECT_EQ(state.messageCount, 0);
    EXPECT_EQ(state.acceleration[1], 0);
    EXPECT_FALSE(state.phaseReady[1]);
    EXPECT_TRUE(state.timePresent[1]) << "presence flags stay";
    EXPECT_TRUE(showsEmptyDiagram(velocity));
    EXPECT_TRUE(showsEmptyDiagram(acceleration));
}

TEST(CommandDisplayUnit, RewritesTheLabelOfItsBox)
{
    motion::MotionState state{};
    state.time[1] = 5400;
    state.distance[3] = 2500;
    state.speed[0] = 10;
    struct Case {
        int label;
        const char *box;
        const char *expected;
    };
    const Case cases[] = {
        {3, "h", "1,5000 h"},       {3, "s", "5.400,0000 s"},  {12, "km", "2,5000 km"},
        {2, "km/h", "36,0000 km/h"}, {2, "m/s", "10,0000 m/s"}, {21, "x", "0,0000 km/h"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(commands::changeDisplayUnit(state, c.label, c.box, motion::kGermanSeparators), c.expected)
            << c.label << ' ' << c.box;
}

TEST(CommandStartUnits, PassToTheFivePhaseBoxesOfTheirQuantity)
{
    EXPECT_EQ(commands::coupledUnitFields(motion::kStartTimeField), (std::array{1, 2, 3, 4, 5}));
    EXPECT_EQ(commands::coupledUnitFields(motion::kStartDistanceField), (std::array{7, 8, 9, 10, 11}));
}
