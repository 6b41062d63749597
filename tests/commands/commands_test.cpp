// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include "backdrop.h"
#include "commandtexts.h"
#include "diagramframe.h"
#include "plots.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using commands::Overflow;
using motion::FieldReading;
using motion::valueCellIndex;
using motion::ValueRow;

namespace {

// Phase 1 from rest: 100 m in 10 s, in base units.
commands::InputTable phaseOne()
{
    commands::InputTable input;
    // Positions 0, 6 and 12 hold the start values, 1 the end time and 7 the end distance of phase
    // 1. From rest, 100 m in 10 s gives 2 * 100 / 10² = 2 m/s², the acceleration expected below.
    input.fields = {"0", "10", "", "", "", "", "0", "100", "", "", "", "", "0"};
    // The distance boxes get "s" as well; the tests still expect 100 m, so that text leaves a
    // distance unscaled.
    input.units.fill("s");
    // The index is the phase number itself, so phase 1 is element 1 and not element 0.
    input.phaseSwitches[1] = true;
    return input;
}

} // namespace

// Each case breaks the calculation at a different step and checks what that leaves behind: the
// ready flag, the messages and whether a new value table is returned.
TEST(CommandBerechnen, StopsWhereTheChainStops)
{
    // A text that replaces the one phaseOne() gives a field or unit box.
    struct Change {
        int field;
        const char *text;
    };
    struct Case {
        const char *what;
        std::vector<Change> fields;
        std::vector<Change> units;
        Overflow overflow;
        bool ready;               // phase 1
        const char *acceleration; // its label, or nullptr when the table was not rewritten
        std::vector<std::string> messages;
        bool readyBefore = false; // phase 1 computed by a click before
    };
    using motion::endDistanceField;
    using motion::endTimeField;
    // Bad input still rewrites the table, while an overflow returns none. 1E305 h is 3.6E308 s,
    // above the largest double of about 1.8E308, so it fails in the unit conversion. 1E300 m in
    // 1E-200 s passes that step and overflows only in the acceleration, when phase 1 already
    // counts as ready. After a ready click, an end time of -5 clears the flag but leaves the
    // earlier 2,0000 m/s² in the table.
    const Case cases[] = {
        {"clean", {}, {}, Overflow::None, true, "2,0000 m/s²", {}},
        {"malformed start distance", {{motion::kStartDistanceField, "x"}}, {}, Overflow::None, false, "0,0000 m/s²",
         {std::string(motion::text::kMalformedStartDistance)}},
        {"no time passed", {{endTimeField(1), "0"}}, {}, Overflow::None, false, "0,0000 m/s²",
         {motion::text::noTimePassed(1)}},
        {"no time passed after a ready click", {{endTimeField(1), "-5"}}, {}, Overflow::None, false, "2,0000 m/s²",
         {motion::text::noTimePassed(1)}, true},
        {"overflow converting hours", {{endTimeField(1), "1E305"}}, {{endTimeField(1), "h"}},
         Overflow::NormalizeUnits, false, nullptr, {}},
        {"overflow of the acceleration", {{endTimeField(1), "1E-200"}, {endDistanceField(1), "1E300"}}, {},
         Overflow::ComputePhases, true, nullptr, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        commands::InputTable input = phaseOne();
        for (const Change &change : c.fields)
            input.fields[change.field] = change.text;
        for (const Change &change : c.units)
            input.units[change.field] = change.text;
        motion::MotionState state{};
        motion::MessageList messages;
        // The same state goes through both clicks, so whatever the first one computed is there
        // when the second one fails.
        if (c.readyBefore)
            commands::calculate(state, messages, phaseOne(), motion::kGermanSeparators);
        // Inserted after the optional first click, so that the click under test is the one that
        // has to remove it.
        messages.insert(0, "from before");

        const commands::CalculationResult result =
            commands::calculate(state, messages, input, motion::kGermanSeparators);
        EXPECT_EQ(result.overflow, c.overflow);
        EXPECT_EQ(messages.lines(), c.messages) << "the earlier lines are gone";
        EXPECT_EQ(state.phaseReady[1], c.ready);
        // The label is nullptr exactly in the overflow cases. ASSERT leaves the whole test on a
        // mismatch, so the table below is read only when a label is expected.
        ASSERT_EQ(result.valueTable.has_value(), c.acceleration != nullptr);
        if (result.valueTable) {
            EXPECT_EQ((*result.valueTable)[valueCellIndex(1, ValueRow::Acceleration)], c.acceleration);
        }
    }
}

TEST(CommandBerechnen, ReadingsTellWhichFieldsAreRed)
{
    commands::InputTable input = phaseOne();
    // The second character is the letter O, not a zero, so the text is not a number.
    input.fields[motion::endTimeField(1)] = "1O";
    input.fields[motion::kStartSpeedField] = "";
    motion::MotionState state{};
    motion::MessageList messages;
    const commands::CalculationResult result = commands::calculate(state, messages, input, motion::kEnglishSeparators);
    EXPECT_EQ(result.readings[motion::endTimeField(1)], FieldReading::Malformed);
    EXPECT_EQ(result.readings[motion::kStartSpeedField], FieldReading::Empty);
    EXPECT_EQ(result.readings[motion::endDistanceField(1)], FieldReading::Number);
    // Phase 2 is switched off, and its blank end time is still reported as Empty.
    EXPECT_EQ(result.readings[motion::endTimeField(2)], FieldReading::Empty);
    // A malformed field does not hold back the table: the end distance of 100 is still shown
    // although the end time could not be read.
    ASSERT_TRUE(result.valueTable);
    EXPECT_EQ((*result.valueTable)[valueCellIndex(1, ValueRow::Distance)], "100.0000 m") << "in the given separators";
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
    // The hint takes two lines, in this order.
    const std::vector<std::string> hint = {std::string(commands::text::kNothingComputed[0]),
                                           std::string(commands::text::kNothingComputed[1])};
    const Case cases[] = {
        {"clean", "10", true, true, {}},
        {"phase 1 off", "10", false, false, hint},
        {"a message", "0", true, false, {motion::text::noTimePassed(1)}},
    };
    // A cleared canvas serves both as the starting picture of every case and as the reference for
    // "nothing was drawn".
    diagrams::Canvas empty(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::clearDiagram(empty);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        commands::InputTable input = phaseOne();
        input.fields[motion::endTimeField(1)] = c.endTime;
        input.phaseSwitches[1] = c.tick;
        motion::MotionState state{};
        motion::MessageList messages;
        commands::calculate(state, messages, input, motion::kGermanSeparators);
        diagrams::Canvas velocity = empty, acceleration = empty;
        diagrams::Scales scales{};

        // The second click must change nothing: a hint already in the box is not added again, and
        // a clean calculation draws again without a message.
        for (int click = 0; click < 2; ++click) {
            EXPECT_EQ(commands::drawDiagrams(state, scales, messages, velocity, acceleration).has_value(), c.drawn);
            EXPECT_EQ(messages.lines(), c.messages) << "the hint stands once";
        }
        EXPECT_EQ(velocity.pixels().size(), empty.pixels().size());
        // This form of std::equal takes its length from the first range alone, hence the size
        // comparison before it.
        EXPECT_EQ(std::equal(velocity.pixels().begin(), velocity.pixels().end(), empty.pixels().begin()), !c.drawn);
        // The scales start at zero and are filled in only when something is drawn.
        EXPECT_EQ(scales.timeScale != 0, c.drawn);
    }
}

namespace {

// Clicks "Diagramme" with fresh canvases: whether it drew.
bool drawsDiagrams(motion::MotionState &state, motion::MessageList &messages)
{
    // The canvases and scales are thrown away afterwards; only the state and the messages carry
    // over from one call to the next.
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Scales scales{};
    return commands::drawDiagrams(state, scales, messages, velocity, acceleration).has_value();
}

} // namespace

TEST(DiagramGate, DrawsOnlyAfterAnErrorFreeCalculationOfPhase1)
{
    namespace t = commands::text;
    using Lines = std::vector<std::string>;
    const Lines hint{std::string(t::kNothingComputed[0]), std::string(t::kNothingComputed[1])};

    motion::MotionState state{};
    // A time in the state is not enough to draw, because phaseReady[1] is still false.
    state.time[1] = 10;
    motion::MessageList box; // one empty line, as at start
    EXPECT_FALSE(drawsDiagrams(state, box));
    // The hint goes in at the top and pushes the empty line down. The box then has three lines but
    // a message count of two, so the two numbers must not be mixed up.
    EXPECT_EQ(box.lines(), (Lines{hint[0], hint[1], ""}));
    EXPECT_EQ(box.messageCount(), 2);

    // Line 0 now holds text: nothing more happens.
    EXPECT_FALSE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 3);
    EXPECT_EQ(box.messageCount(), 2);

    // A message of the calculation blocks drawing even with phase 1 ready.
    box.clear();
    box.add("Es fehlt ein Eintrag in der Phase 2.");
    state.phaseReady[1] = true;
    EXPECT_FALSE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 1);

    box.clear();
    EXPECT_TRUE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 0);

    // After a reset: the hint at the top of the emptied box.
    state.phaseReady[1] = false;
    EXPECT_FALSE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lines(), hint);
}

TEST(DiagramGate, HintIsSearchedFromLine1ToMessageCount)
{
    namespace t = commands::text;
    motion::MotionState state{};
    motion::MessageList box;
    box.clear();
    box.add("");
    box.insert(1, std::string(t::kNothingComputed[1]));
    ASSERT_EQ(box.messageCount(), 1);
    EXPECT_FALSE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 2) << "found on line 1: not added again";

    box.clear();
    box.insert(0, "");
    box.insert(1, std::string(t::kNothingComputed[1]));
    ASSERT_EQ(box.messageCount(), 0);
    EXPECT_FALSE(drawsDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 4) << "line 1 lies beyond the message count";
    EXPECT_EQ(box.line(0), t::kNothingComputed[0]);
}

namespace {

// The blank tables that the window opens with and "Alles Löschen" brings back.
void expectBlankTables(const commands::BlankTables &tables)
{
    // Only the three start values, at positions 0, 6 and 12, are preset to "0"; the end values
    // stay empty.
    EXPECT_EQ(tables.fields, motion::InputTexts({"0", "", "", "", "", "", "0", "", "", "", "", "", "0"}));
    EXPECT_EQ(tables.phaseSwitches, motion::PhaseSwitches{});
    // Samples from the first point, 0, to the last one used, 5, with the German decimal comma.
    EXPECT_EQ(tables.valueTable[valueCellIndex(0, ValueRow::Time)], "0,0000 s");
    EXPECT_EQ(tables.valueTable[valueCellIndex(1, ValueRow::Distance)], "0,0000 m");
    EXPECT_EQ(tables.valueTable[valueCellIndex(5, ValueRow::Speed)], "0,0000 m/s");
    EXPECT_EQ(tables.valueTable[valueCellIndex(5, ValueRow::Acceleration)], "0,0000 m/s²");
}

bool showsEmptyDiagram(const diagrams::Canvas &canvas)
{
    diagrams::Canvas empty(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::clearDiagram(empty);
    // std::ranges::equal compares the lengths too, so a canvas of another size does not pass as
    // empty.
    return std::ranges::equal(canvas.pixels(), empty.pixels());
}

} // namespace

TEST(CommandOpenWindow, BlankTablesEmptyDiagramsAndTheTableLines)
{
    motion::MotionState state{};
    // Set beforehand so that the test can see openWindow reset it.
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
    // The grey is the colour handed to openWindow, so the table lines follow the caller's choice,
    // while the pixel further right shows the background.
    EXPECT_EQ(backdrop.pixel(4, 100), 0x808080u) << "the table's left edge";
    EXPECT_EQ(backdrop.pixel(40, 100), 0xECE9D8u);
}

TEST(CommandAllesLoeschen, BlankExerciseAndEmptyDiagrams)
{
    motion::MotionState state{};
    motion::MessageList messages;
    const commands::InputTable input = phaseOne();
    // A real calculation and drawing come first, so that there are values, a ready phase and
    // pictures to clear.
    commands::calculate(state, messages, input, motion::kGermanSeparators);
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Scales scales{};
    commands::drawDiagrams(state, scales, messages, velocity, acceleration);
    messages.insert(0, "a line");

    expectBlankTables(commands::clearAll(state, messages, velocity, acceleration));
    EXPECT_EQ(messages.lineCount(), 0);
    EXPECT_EQ(messages.messageCount(), 0);
    EXPECT_EQ(state.acceleration[1], 0);
    EXPECT_FALSE(state.phaseReady[1]);
    EXPECT_TRUE(state.timePresent[1]) << "presence flags stay";
    EXPECT_TRUE(showsEmptyDiagram(velocity));
    EXPECT_TRUE(showsEmptyDiagram(acceleration));
}

TEST(CommandDisplayUnit, RewritesTheLabelOfItsBox)
{
    motion::MotionState state{};
    // The state holds base units: 5400 s / 3600 = 1,5 h, 2500 m / 1000 = 2,5 km and 10 m/s * 3,6 =
    // 36 km/h. No calculation runs, so the labels come straight from these values.
    state.time[1] = 5400;
    state.distance[3] = 2500;
    state.speed[0] = 10;
    struct Case {
        int point;
        ValueRow row;
        const char *box;
        const char *expected;
    };
    // An unknown speed unit such as "x" falls back to km/h. In seconds, 5400 also shows the German
    // thousands point.
    const Case cases[] = {
        {1, ValueRow::Time, "h", "1,5000 h"},         {1, ValueRow::Time, "s", "5.400,0000 s"},
        {3, ValueRow::Distance, "km", "2,5000 km"},   {0, ValueRow::Speed, "km/h", "36,0000 km/h"},
        {0, ValueRow::Speed, "m/s", "10,0000 m/s"},   {5, ValueRow::Speed, "x", "0,0000 km/h"},
    };
    for (const Case &c : cases) {
        const int cell = valueCellIndex(c.point, c.row);
        EXPECT_EQ(commands::changeDisplayUnit(state, cell, c.box, motion::kGermanSeparators), c.expected)
            << "point " << c.point << ", box " << c.box;
    }
}

TEST(CommandStartUnits, PassToTheFivePhaseBoxesOfTheirQuantity)
{
    // The start field's own number is not in the list, only the five numbers that follow it.
    EXPECT_EQ(commands::coupledUnitFields(motion::kStartTimeField), (std::array{1, 2, 3, 4, 5}));
    EXPECT_EQ(commands::coupledUnitFields(motion::kStartDistanceField), (std::array{7, 8, 9, 10, 11}));
}
