// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagramframe.h"
#include "diagramtexts.h"
#include "messagelist.h"
#include "picture.h"
#include "plots.h"
#include "scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

using diagrams::Canvas;
using diagrams::DiagramKind;
using diagrams::DrawnDiagram;
using diagrams::DrawnPhase;
using diagrams::kArrowBase;
using diagrams::kArrowHalfWidth;
using diagrams::kBlack;
using diagrams::kBottomRow;
using diagrams::kEndColumn;
using diagrams::kMarkHalfLength;
using diagrams::kMarkLength;
using diagrams::kRed;
using diagrams::kStartColumn;
using diagrams::kTimeAxisEnd;
using diagrams::kValueArrowBase;
using diagrams::kValueAxisTip;
using diagrams::kWhite;
using diagrams::Point;
using motion::MotionState;
using picture::matches;
using picture::Picture;

namespace diagrams {

void PrintTo(const DrawnPhase &piece, std::ostream *out)
{
    *out << "phase " << piece.phase << " to " << piece.endTime << " s at " << piece.value;
}

} // namespace diagrams

namespace {

constexpr int kWidth = diagrams::kDiagramWidth;
constexpr int kHeight = diagrams::kDiagramHeight;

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
        p.polyline({{kStartColumn, z},
                    {kTimeAxisEnd, z},
                    {kArrowBase, z - kArrowHalfWidth},
                    {kArrowBase, z + kArrowHalfWidth},
                    {kTimeAxisEnd, z}},
                   kBlack);
        for (const auto &line : redLines)
            p.polyline(line, kRed);
        p.polyline({{kStartColumn, kBottomRow},
                    {kStartColumn, kValueAxisTip},
                    {kStartColumn - kArrowHalfWidth, kValueArrowBase},
                    {kStartColumn + kArrowHalfWidth, kValueArrowBase},
                    {kStartColumn, kValueAxisTip}},
                   kBlack);
        for (int x : markColumns)
            p.column(x, markTop, markTop + kMarkLength - 1, kBlack);
        return p;
    }
};

// The picture of a diagram whose values are all zero: everything on row 225.
Picture zeroScalePicture(const std::vector<int> &markColumns)
{
    Expected zero{kBottomRow, {{{kStartColumn, kBottomRow}, {kEndColumn, kBottomRow}}}, kBottomRow - kMarkHalfLength,
                  markColumns};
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

// The report comes from the drawing itself: the pieces it drew, where it
// broke off, and whether the zero-scale line stood in for the curve.
TEST_F(Plots, ReportWhatTheyDrew)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Report {
        double startValue;
        bool zeroScale;
        std::vector<DrawnPhase> phases;
        std::optional<int> brokenOffAt;
    };
    struct Case {
        const char *name;
        motion::PointArray<double> times, speeds, accels;
        double latestTime;
        Report velocity, acceleration;
    };
    const Case cases[] = {
        {"five phases",
         {0, 10, 20, 30, 40, 50},
         {0, 20, 20, 10, 0, 0},
         {0, 2, 0, -1, -1, 0},
         50,
         {0, false, {{1, 10, 20}, {2, 20, 20}, {3, 30, 10}, {4, 40, 0}, {5, 50, 0}}, {}},
         {2, false, {{1, 10, 2}, {2, 20, 0}, {3, 30, -1}, {4, 40, -1}, {5, 50, 0}}, {}}},
        {"phases ending at time 0 are passed over",
         {0, 10, 0, 25, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0},
         25,
         {0, false, {{1, 10, 10}, {3, 25, 0}}, {}},
         {1, false, {{1, 10, 1}, {3, 25, 0}}, {}}},
        {"a column beyond the 64-bit range breaks the curve off",
         {0, 1e-300, -1e300, 0, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 2, 0, 0, 0, 0},
         1e-300,
         {0, false, {{1, 1e-300, 10}}, 2},
         {2, false, {{1, 1e-300, 2}}, 2}},
        {"no level can be formed: neither time axis nor curve",
         {0, 10, 0, 0, 0, 0},
         {0, 10, 0, 0, 0, kNaN},
         {0, 1, 0, 0, 0, 0},
         10,
         {0, false, {}, 0},
         {1, false, {{1, 10, 1}}, {}}},
        {"at rest: the zero-scale line carries every phase with a time",
         {2, 10, 0, 30, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         30,
         {0, true, {{1, 10, 0}, {3, 30, 0}}, {}},
         {0, true, {{1, 10, 0}, {3, 30, 0}}, {}}},
        {"uniform motion: only a(t) is flat",
         {0, 10, 0, 0, 0, 0},
         {5, 5, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         10,
         {5, false, {{1, 10, 5}}, {}},
         {0, true, {{1, 10, 0}}, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.Time = c.times;
        state.Speed = c.speeds;
        state.Accel = c.accels;
        velocity.fill(kRed);
        acceleration.fill(kRed);
        const diagrams::DrawnDiagrams drawn = diagrams::drawDiagrams(state, velocity, acceleration);
        const struct {
            const DrawnDiagram &drawn;
            DiagramKind kind;
            const Report &expected;
        } diagrams[] = {{drawn.velocity, DiagramKind::Velocity, c.velocity},
                        {drawn.acceleration, DiagramKind::Acceleration, c.acceleration}};
        for (const auto &d : diagrams) {
            SCOPED_TRACE(d.kind == DiagramKind::Velocity ? "v(t)" : "a(t)");
            EXPECT_EQ(d.drawn.kind, d.kind);
            EXPECT_EQ(d.drawn.startTime, c.times[0]);
            EXPECT_EQ(d.drawn.latestTime, c.latestTime);
            EXPECT_EQ(d.drawn.startValue, d.expected.startValue);
            EXPECT_EQ(d.drawn.zeroScale, d.expected.zeroScale);
            EXPECT_EQ(d.drawn.phases, d.expected.phases);
            EXPECT_EQ(d.drawn.brokenOffAt, d.expected.brokenOffAt);
        }
    }
}

// Frame, value axis and arrow head of an empty diagram, over whatever was
// drawn before. The axis line splits the head; the fill must blacken only the
// part left of it, held in by the head's diagonal edges.
TEST(EmptyDiagram, FrameValueAxisAndFilledArrowHead)
{
    Canvas canvas(kWidth, kHeight);
    canvas.fill(kRed);
    diagrams::clearDiagram(canvas);

    Picture expected(kWidth, kHeight);
    expected.row(0, 0, 999, kBlack).row(229, 0, 999, kBlack);
    expected.column(0, 0, 229, kBlack).column(999, 0, 229, kBlack);
    expected.column(5, 6, 225, kBlack);
    expected.pixels({{5, 5}, {5, 6}, {4, 7}, {4, 8}, {3, 9}, {3, 10}, {2, 11}}, kBlack);
    expected.row(12, 2, 7, kBlack);
    expected.pixels({{8, 12}, {8, 11}, {7, 10}, {7, 9}, {6, 8}, {6, 7}, {5, 6}}, kBlack);
    expected.pixels({{4, 9}, {4, 10}, {3, 11}, {4, 11}}, kBlack); // the filled left part
    EXPECT_TRUE(matches(canvas, expected));
    EXPECT_EQ(canvas.penPosition(), (Point{5, 5}));
}

// The time axis with the outline of its arrow head at several zero levels,
// some of them partly outside the image.
TEST(TimeAxis, ArrowHeadAtAnyZeroLevel)
{
    for (const int zero : {225, 120, 15, 1, 228, -2}) {
        SCOPED_TRACE(zero);
        Canvas canvas(kWidth, kHeight);
        diagrams::drawTimeAxis(canvas, zero);

        Picture expected(kWidth, kHeight);
        expected.row(zero, 5, 994, kBlack);
        expected.pixels({{995, zero},
                         {994, zero},
                         {993, zero - 1},
                         {992, zero - 1},
                         {991, zero - 2},
                         {990, zero - 2},
                         {989, zero - 3}},
                        kBlack);
        expected.column(988, zero - 3, zero + 2, kBlack);
        expected.pixels({{988, zero + 3},
                         {989, zero + 3},
                         {990, zero + 2},
                         {991, zero + 2},
                         {992, zero + 1},
                         {993, zero + 1},
                         {994, zero}},
                        kBlack);
        EXPECT_TRUE(matches(canvas, expected));
    }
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

// The first picture of a new canvas: the frame alone, on white.
TEST(EmptyDiagram, PreparedDiagramIsTheFrame)
{
    Picture frameOnly(kWidth, kHeight);
    frameOnly.row(0, 0, 999, kBlack).row(229, 0, 999, kBlack).column(0, 0, 229, kBlack).column(999, 0, 229, kBlack);
    Canvas blank(kWidth, kHeight);
    diagrams::prepareDiagram(blank);
    EXPECT_TRUE(matches(blank, frameOnly));
}
