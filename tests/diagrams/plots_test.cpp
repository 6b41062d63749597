#include "diagramtexts.h"
#include "messagelist.h"
#include "picture.h"
#include "plots.h"
#include "scales.h"

#include <gtest/gtest.h>

using diagrams::Canvas;
using diagrams::kBlack;
using diagrams::kRed;
using diagrams::kWhite;
using diagrams::Point;
using motion::MotionState;
using picture::matches;
using picture::Picture;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 230;

Picture emptyDiagram()
{
    Canvas canvas(kWidth, kHeight);
    diagrams::clearDiagram(canvas);
    return Picture::crop(canvas, 0, 0, kWidth, kHeight);
}

// What a plot adds to the empty diagram, in the order it is drawn.
struct Expected {
    int zeroLevel;
    std::vector<std::vector<Point>> redLines; // polylines
    int markTop;
    std::vector<int> markColumns;

    Picture picture() const
    {
        Picture p = emptyDiagram();
        const int z = zeroLevel;
        p.polyline({{5, z}, {995, z}, {988, z - 3}, {988, z + 3}, {995, z}}, kBlack);
        for (const auto &line : redLines)
            p.polyline(line, kRed);
        p.polyline({{5, 225}, {5, 5}, {2, 12}, {8, 12}, {5, 5}}, kBlack);
        for (int x : markColumns)
            p.column(x, markTop, markTop + 9, kBlack);
        return p;
    }
};

// The picture of a diagram whose values are all zero: everything on row 225.
Picture zeroScalePicture(const std::vector<int> &markColumns)
{
    Expected zero{225, {{{5, 225}, {985, 225}}}, 220, markColumns};
    return zero.picture();
}

struct Plots : testing::Test {
    MotionState state{};
    Canvas velocity{kWidth, kHeight};
    Canvas acceleration{kWidth, kHeight};

    void draw()
    {
        velocity.fill(kRed); // whatever an earlier drawing left
        acceleration.fill(kRed);
        diagrams::drawDiagrams(state, velocity, acceleration);
    }
};

} // namespace

TEST_F(Plots, VelocityPolylineThroughThePhaseEnds)
{
    struct Case {
        const char *name;
        motion::PointArray<double> times, speeds;
        Expected expected;
    };
    const Case cases[] = {
        {"three phases", {0, 10, 20, 30, 0, 0}, {0, 10, 10, 0, 0, 0},
         {225, {{{5, 225}, {332, 15}, {658, 15}, {985, 225}}}, 220, {332, 659, 986, 6, 6}}},
        {"uniform motion", {0, 10, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0},
         {225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}}},
        {"phase 2 off, phase 3 with a time", {0, 10, 0, 25, 0, 0}, {0, 10, 0, 0, 0, 0},
         {225, {{{5, 225}, {397, 15}, {985, 225}}}, 220, {397, 5, 985, 5, 5}}},
        {"start time 2 s", {2, 10, 0, 0, 0, 0}, {0, 8, 0, 0, 0, 0},
         {225, {{{5, 225}, {985, 15}}}, 220, {985, -240, -240, -240, -240}}},
        {"all speeds negative", {0, 1, 2, 3, 4, 5}, {-6, -5, -4, -3, -2, -1},
         {-27, {{{5, 225}, {201, 183}, {397, 141}, {593, 99}, {789, 57}, {985, 15}}}, -32,
          {201, 397, 593, 789, 985}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.Time = c.times;
        state.Speed = c.speeds;
        draw();
        EXPECT_TRUE(matches(velocity, c.expected.picture()));
    }
}

TEST_F(Plots, AccelerationSegmentsPerPhase)
{
    struct Case {
        const char *name;
        motion::PointArray<double> times, accels;
        Expected expected;
    };
    const Case cases[] = {
        {"three phases", {0, 10, 20, 30, 0, 0}, {0, 1, 0, -1, 0, 0},
         {120, {{{5, 15}, {332, 15}}, {{332, 120}, {658, 120}}, {{658, 225}, {985, 225}}}, 115,
          {332, 659, 986, 6, 6}}},
        {"one phase", {0, 10, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0},
         {225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}}},
        {"one phase braking", {0, 10, 0, 0, 0, 0}, {0, -2, 0, 0, 0, 0},
         {15, {{{5, 225}, {985, 225}}}, 10, {985, 5, 5, 5, 5}}},
        {"up and down", {0, 10, 20, 0, 0, 0}, {0, 2, -1, 0, 0, 0},
         {155, {{{5, 15}, {495, 15}}, {{495, 225}, {985, 225}}}, 150, {495, 985, 5, 5, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.Time = c.times;
        state.Accel = c.accels;
        state.Speed = {0, 1, 0, 0, 0, 0};
        draw();
        EXPECT_TRUE(matches(acceleration, c.expected.picture()));
    }
}

TEST_F(Plots, ZeroScalePictures)
{
    // A body at rest: both diagrams take the zero-scale picture.
    state.Time = {0, 10, 0, 0, 0, 0};
    draw();
    EXPECT_TRUE(matches(velocity, zeroScalePicture({985, 5, 5, 5, 5})));
    EXPECT_TRUE(matches(acceleration, zeroScalePicture({985, 5, 5, 5, 5})));
    EXPECT_EQ(state.SpeedScale, 0);
    EXPECT_EQ(state.AccelScale, 0);

    // Uniform motion: only the a(t) diagram.
    state.Speed = {5, 5, 0, 0, 0, 0};
    draw();
    EXPECT_TRUE(matches(velocity, Expected{225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}}.picture()));
    EXPECT_TRUE(matches(acceleration, zeroScalePicture({985, 5, 5, 5, 5})));
}

TEST_F(Plots, AbsurdTimesEndTheBlocksThatNeedThem)
{
    // Phase 2 is switched off but holds a time so far before the start that
    // its column lies beyond the 64-bit range.
    state.Time = {0, 1e-300, -1e300, 0, 0, 0};
    state.Speed = {0, 10, 0, 0, 0, 0};
    state.Accel = {0, 2, 0, 0, 0, 0};
    draw();

    for (const Canvas *canvas : {&velocity, &acceleration}) {
        // The curve ends at phase 1's end, and so do the marks.
        EXPECT_EQ(canvas->pixel(984, 15), kRed);
        EXPECT_EQ(canvas->pixel(985, 221), kBlack);
        for (int x = 6; x < 985; x += 7)
            EXPECT_NE(canvas->pixel(x, 220), kBlack) << "no second mark at " << x;
    }
    // The curve block stopped with a red pen, so the v(t) value axis is red;
    // the a(t) diagram sets black first.
    EXPECT_EQ(velocity.pixel(5, 100), kRed);
    EXPECT_EQ(acceleration.pixel(5, 100), kBlack);
}

TEST_F(Plots, DrawingTwiceGivesTheSamePixels)
{
    state.Time = {0, 3, 7.5, 9, 0, 11};
    state.Speed = {1, 4, -2, 0, 0.5, 3};
    state.Accel = {0, 1, -0.8, 1.3, 0, 0.2};
    draw();
    const Picture firstV = Picture::crop(velocity, 0, 0, kWidth, kHeight);
    const Picture firstA = Picture::crop(acceleration, 0, 0, kWidth, kHeight);
    draw();
    EXPECT_TRUE(matches(velocity, firstV));
    EXPECT_TRUE(matches(acceleration, firstA));
}

TEST(DiagramGate, DrawsOnlyAfterAnErrorFreeCalculationOfPhase1)
{
    namespace t = diagrams::text;
    using Lines = std::vector<std::string>;
    const Lines hint{std::string(t::kNothingComputed1), std::string(t::kNothingComputed2)};

    MotionState state{};
    motion::MessageList box; // one empty line, as at start
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lines(), (Lines{hint[0], hint[1], ""}));
    EXPECT_EQ(state.MessageCount, 2);

    // Line 0 now holds text: nothing more happens.
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 3);
    EXPECT_EQ(state.MessageCount, 2);

    // A message of the calculation blocks drawing even with phase 1 ready.
    motion::startMessages(state, box);
    motion::addMessage(state, box, "Es fehlt ein Eintrag in der Phase 2.");
    state.PhaseReady[1] = true;
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 1);

    motion::startMessages(state, box);
    EXPECT_TRUE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 0);

    // After a reset: the hint at the top of the emptied box.
    state.PhaseReady[1] = false;
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lines(), hint);
}

TEST(DiagramGate, HintIsSearchedFromLine1ToMessageCount)
{
    namespace t = diagrams::text;
    MotionState state{};
    motion::MessageList box;
    box.clear();
    box.insert(0, "");
    box.insert(1, std::string(t::kNothingComputed2));
    state.MessageCount = 1;
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 2) << "found on line 1: not added again";

    state.MessageCount = 0;
    EXPECT_FALSE(diagrams::mayDrawDiagrams(state, box));
    EXPECT_EQ(box.lineCount(), 4) << "line 1 lies beyond MessageCount";
    EXPECT_EQ(box.line(0), t::kNothingComputed1);
}

TEST(EmptyDiagram, ClearedAndPreparedDiagramsLookAlike)
{
    Canvas prepared(kWidth, kHeight);
    diagrams::prepareDiagram(prepared);
    diagrams::drawValueAxis(prepared);
    EXPECT_TRUE(matches(prepared, emptyDiagram()));
    EXPECT_EQ(prepared.penColour(), kBlack);
    EXPECT_EQ(prepared.brushColour(), kBlack);

    Picture frameOnly(kWidth, kHeight);
    frameOnly.row(0, 0, 999, kBlack).row(229, 0, 999, kBlack).column(0, 0, 229, kBlack).column(999, 0, 229, kBlack);
    Canvas blank(kWidth, kHeight);
    diagrams::prepareDiagram(blank);
    EXPECT_TRUE(matches(blank, frameOnly));
}
