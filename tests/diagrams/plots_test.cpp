// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"
#include "plots.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using diagrams::Canvas;
using diagrams::Colour;
using diagrams::DiagramKind;
using diagrams::DrawnDiagram;
using diagrams::DrawnPhase;
using diagrams::kBlack;
using diagrams::kRed;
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

constexpr int kWidth = 1000;
constexpr int kHeight = 230;

// The pixels of the diagram's elements.

std::vector<Point> rowPixels(int y, int x1, int x2)
{
    std::vector<Point> pixels;
    for (int x = x1; x <= x2; ++x)
        pixels.push_back({x, y});
    return pixels;
}

std::vector<Point> columnPixels(int x, int y1, int y2)
{
    std::vector<Point> pixels;
    for (int y = y1; y <= y2; ++y)
        pixels.push_back({x, y});
    return pixels;
}

std::vector<Point> joined(std::initializer_list<std::vector<Point>> parts)
{
    std::vector<Point> pixels;
    for (const auto &part : parts)
        pixels.insert(pixels.end(), part.begin(), part.end());
    return pixels;
}

std::vector<Point> frame()
{
    return joined({rowPixels(0, 0, 999), rowPixels(229, 0, 999), columnPixels(0, 0, 229), columnPixels(999, 0, 229)});
}

// Column 5 from row 225 up to the tip at row 5; the head's outline, split by
// the axis line, with its left part filled and its right part white.
std::vector<Point> valueAxis()
{
    return joined({columnPixels(5, 5, 225),
                   {{4, 7}, {4, 8}, {3, 9}, {3, 10}, {2, 11}},
                   rowPixels(12, 2, 8),
                   {{8, 11}, {7, 10}, {7, 9}, {6, 8}, {6, 7}},
                   {{4, 9}, {4, 10}, {3, 11}, {4, 11}}});
}

// Row `zero` from column 5 to the tip at 995, and the outline of the arrow
// head, its base on column 988, three rows to either side.
std::vector<Point> timeAxis(int zero)
{
    return joined({rowPixels(zero, 5, 995),
                   {{993, zero - 1}, {992, zero - 1}, {991, zero - 2}, {990, zero - 2}, {989, zero - 3}},
                   columnPixels(988, zero - 3, zero + 3),
                   {{989, zero + 3}, {990, zero + 2}, {991, zero + 2}, {992, zero + 1}, {993, zero + 1}}});
}

// Ten rows from `top` in every listed column.
std::vector<Point> marks(const std::vector<int> &columns, int top)
{
    std::vector<Point> pixels;
    for (int x : columns)
        for (const Point &p : columnPixels(x, top, top + 9))
            pixels.push_back(p);
    return pixels;
}

// Lines through the points in turn, each without its end pixel.
std::vector<Point> curve(const std::vector<std::vector<Point>> &polylines)
{
    std::vector<Point> pixels;
    for (const auto &line : polylines)
        for (std::size_t i = 1; i < line.size(); ++i)
            for (const Point &p : picture::linePixels(line[i - 1], line[i]))
                pixels.push_back(p);
    return pixels;
}

// Where elements of a diagram meet, a pixel shows the colour of the element
// that lies on top, whatever the order in which they are listed. From the
// bottom up: the frame, the time axis, the curve over it, the value axis over
// the curve's pixels in column 5, and the phase-end marks over curve and
// axes.
enum class Layer { Frame, TimeAxis, Curve, ValueAxis, Marks };

class Diagram {
public:
    Diagram &add(Layer layer, Colour colour, const std::vector<Point> &pixels)
    {
        m_elements.push_back({layer, colour, pixels});
        return *this;
    }

    // White wherever no element lies.
    Picture picture() const
    {
        Picture result(kWidth, kHeight);
        std::vector<int> topLayer(std::size_t{kWidth} * kHeight, -1);
        for (const Element &element : m_elements) {
            for (const Point &p : element.pixels) {
                if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight)
                    continue;
                int &top = topLayer[std::size_t(p.y) * kWidth + std::size_t(p.x)];
                if (static_cast<int>(element.layer) > top) {
                    top = static_cast<int>(element.layer);
                    result.pixel(p.x, p.y, element.colour);
                }
            }
        }
        return result;
    }

private:
    struct Element {
        Layer layer;
        Colour colour;
        std::vector<Point> pixels;
    };
    std::vector<Element> m_elements;
};

// A plotted diagram: black time axis, red curve, black value axis and marks.
struct Plot {
    int zeroLevel;
    std::vector<std::vector<Point>> redLines; // polylines
    int markTop;
    std::vector<int> markColumns;

    Picture picture() const
    {
        return Diagram()
            .add(Layer::Marks, kBlack, marks(markColumns, markTop))
            .add(Layer::Curve, kRed, curve(redLines))
            .add(Layer::ValueAxis, kBlack, valueAxis())
            .add(Layer::TimeAxis, kBlack, timeAxis(zeroLevel))
            .add(Layer::Frame, kBlack, frame())
            .picture();
    }
};

// The picture of a diagram whose values are all alike: time axis, red line
// and marks on row 225.
Picture zeroScalePicture(const std::vector<int> &markColumns)
{
    return Plot{225, {{{5, 225}, {985, 225}}}, 220, markColumns}.picture();
}

// One pixel stated outright, where elements meet.
struct Probe {
    int x, y;
    Colour colour;
};

void expectPixels(const Canvas &canvas, const std::vector<Probe> &probes)
{
    for (const Probe &p : probes)
        EXPECT_EQ(picture::colourName(canvas.pixel(p.x, p.y)), picture::colourName(p.colour))
            << "at (" << p.x << ", " << p.y << ")";
}

struct Plots : testing::Test {
    MotionState state{};
    diagrams::Scales scales{};
    Canvas velocity{kWidth, kHeight};
    Canvas acceleration{kWidth, kHeight};

    void draw()
    {
        velocity.fill(kRed); // whatever an earlier drawing left
        acceleration.fill(kRed);
        diagrams::drawDiagrams(state, scales, velocity, acceleration);
    }
};

} // namespace

TEST_F(Plots, VelocityPolylineThroughThePhaseEnds)
{
    struct Case {
        const char *name;
        motion::PointArray<double> times, speeds;
        Plot expected;
        std::vector<Probe> crossings;
    };
    const Case cases[] = {
        {"three phases", {0, 10, 20, 30, 0, 0}, {0, 10, 10, 0, 0, 0},
         {225, {{{5, 225}, {332, 15}, {658, 15}, {985, 225}}}, 220, {332, 659, 986, 6, 6}},
         {{5, 225, kBlack},   // the value axis over the curve's start and the time axis
          {6, 224, kBlack},   // phase 4's mark over the curve
          {7, 224, kRed},
          {332, 15, kRed},
          {332, 220, kBlack}, // phase 1's mark, not reaching up to the curve
          {332, 219, kWhite},
          {5, 5, kBlack},     // the value axis's head: tip, filled left part, open right part
          {4, 10, kBlack},
          {6, 10, kWhite},
          {995, 225, kBlack}, // the time axis's head: tip, corners, open inside
          {996, 225, kWhite},
          {988, 222, kBlack},
          {988, 228, kBlack},
          {990, 224, kWhite}}},
        {"uniform motion", {0, 10, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0},
         {225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}},
         {{5, 15, kBlack}, {6, 15, kRed}, {984, 15, kRed}, {985, 15, kWhite}}},
        {"phase 2 off, phase 3 with a time", {0, 10, 0, 25, 0, 0}, {0, 10, 0, 0, 0, 0},
         {225, {{{5, 225}, {397, 15}, {985, 225}}}, 220, {397, 5, 985, 5, 5}},
         {{5, 225, kBlack}, {397, 15, kRed}, {397, 220, kBlack}}},
        {"start time 2 s", {2, 10, 0, 0, 0, 0}, {0, 8, 0, 0, 0, 0},
         {225, {{{5, 225}, {985, 15}}}, 220, {985, -240, -240, -240, -240}},
         {{5, 225, kBlack}}},
        {"all speeds negative", {0, 1, 2, 3, 4, 5}, {-6, -5, -4, -3, -2, -1},
         {-27, {{{5, 225}, {201, 183}, {397, 141}, {593, 99}, {789, 57}, {985, 15}}}, -32,
          {201, 397, 593, 789, 985}},
         {{5, 225, kBlack}, {6, 225, kRed}, {201, 183, kRed}}},
        {"five phases speeding up", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5},
         {225, {{{5, 225}, {201, 183}, {397, 141}, {593, 99}, {789, 57}, {985, 15}}}, 220,
          {201, 397, 593, 789, 985}},
         {{789, 229, kBlack}, {985, 220, kBlack}, {985, 229, kBlack}, {984, 15, kRed}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.time = c.times;
        state.speed = c.speeds;
        draw();
        EXPECT_TRUE(matches(velocity, c.expected.picture()));
        expectPixels(velocity, c.crossings);
    }
}

TEST_F(Plots, AccelerationSegmentsPerPhase)
{
    struct Case {
        const char *name;
        motion::PointArray<double> times, accelerations;
        Plot expected;
        std::vector<Probe> crossings;
    };
    const Case cases[] = {
        {"three phases", {0, 10, 20, 30, 0, 0}, {0, 1, 0, -1, 0, 0},
         {120, {{{5, 15}, {332, 15}}, {{332, 120}, {658, 120}}, {{658, 225}, {985, 225}}}, 115,
          {332, 659, 986, 6, 6}},
         {{5, 15, kBlack},    // the value axis over the first segment's start
          {6, 15, kRed},
          {332, 15, kWhite},  // each segment ends before its end column
          {332, 120, kBlack}, // phase 1's mark over the second segment
          {333, 120, kRed},   // the second segment over the time axis
          {657, 120, kRed},
          {658, 120, kBlack},
          {658, 225, kRed},
          {986, 120, kBlack}, // phase 3's mark across the time axis
          {988, 117, kBlack},
          {988, 123, kBlack}}},
        {"one phase", {0, 10, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0},
         {225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}},
         {{5, 15, kBlack}, {6, 15, kRed}}},
        {"one phase braking", {0, 10, 0, 0, 0, 0}, {0, -2, 0, 0, 0, 0},
         {15, {{{5, 225}, {985, 225}}}, 10, {985, 5, 5, 5, 5}},
         {{5, 225, kBlack}, {6, 225, kRed}, {985, 15, kBlack}, {988, 12, kBlack}, {988, 18, kBlack}}},
        {"up and down", {0, 10, 20, 0, 0, 0}, {0, 2, -1, 0, 0, 0},
         {155, {{{5, 15}, {495, 15}}, {{495, 225}, {985, 225}}}, 150, {495, 985, 5, 5, 5}},
         {{494, 15, kRed}, {495, 15, kWhite}, {495, 100, kWhite}, {495, 155, kBlack}, {495, 225, kRed}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state.time = c.times;
        state.acceleration = c.accelerations;
        state.speed = {0, 1, 0, 0, 0, 0};
        draw();
        EXPECT_TRUE(matches(acceleration, c.expected.picture()));
        expectPixels(acceleration, c.crossings);
    }
}

TEST_F(Plots, ZeroScalePictures)
{
    // A body at rest: both diagrams take the zero-scale picture, the red line
    // over the time axis.
    const std::vector<Probe> crossings{
        {5, 225, kBlack}, {6, 225, kRed}, {984, 225, kRed}, {985, 225, kBlack}, {985, 220, kBlack}};
    state.time = {0, 10, 0, 0, 0, 0};
    draw();
    EXPECT_TRUE(matches(velocity, zeroScalePicture({985, 5, 5, 5, 5})));
    EXPECT_TRUE(matches(acceleration, zeroScalePicture({985, 5, 5, 5, 5})));
    expectPixels(velocity, crossings);
    expectPixels(acceleration, crossings);
    EXPECT_EQ(scales.speedScale, 0);
    EXPECT_EQ(scales.accelerationScale, 0);

    // A phase ending inside the time span puts its mark over the red line.
    state.time = {0, 4, 10, 0, 0, 0};
    draw();
    EXPECT_TRUE(matches(velocity, zeroScalePicture({397, 985, 5, 5, 5})));
    expectPixels(velocity, {{396, 225, kRed}, {397, 225, kBlack}, {398, 225, kRed}, {397, 219, kWhite}});

    // Uniform motion: only the a(t) diagram.
    state.time = {0, 10, 0, 0, 0, 0};
    state.speed = {5, 5, 0, 0, 0, 0};
    draw();
    EXPECT_TRUE(matches(velocity, Plot{225, {{{5, 15}, {985, 15}}}, 220, {985, 5, 5, 5, 5}}.picture()));
    EXPECT_TRUE(matches(acceleration, zeroScalePicture({985, 5, 5, 5, 5})));
}

TEST_F(Plots, AbsurdTimesEndTheBlocksThatNeedThem)
{
    // Phase 2 is switched off but holds a time so far before the start that
    // its column lies beyond the 64-bit range.
    state.time = {0, 1e-300, -1e300, 0, 0, 0};
    state.speed = {0, 10, 0, 0, 0, 0};
    state.acceleration = {0, 2, 0, 0, 0, 0};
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
    state.time = {0, 3, 7.5, 9, 0, 11};
    state.speed = {1, 4, -2, 0, 0.5, 3};
    state.acceleration = {0, 1, -0.8, 1.3, 0, 0.2};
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
        motion::PointArray<double> times, speeds, accelerations;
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
        state.time = c.times;
        state.speed = c.speeds;
        state.acceleration = c.accelerations;
        velocity.fill(kRed);
        acceleration.fill(kRed);
        const diagrams::DrawnDiagrams drawn = diagrams::drawDiagrams(state, scales, velocity, acceleration);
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
    expected.pixels(frame(), kBlack).pixels(valueAxis(), kBlack);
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
        expected.pixels(timeAxis(zero), kBlack);
        EXPECT_TRUE(matches(canvas, expected));
    }
}

// The first picture of a new canvas: the frame alone, on white.
TEST(EmptyDiagram, PreparedDiagramIsTheFrame)
{
    Picture frameOnly(kWidth, kHeight);
    frameOnly.pixels(frame(), kBlack);
    Canvas blank(kWidth, kHeight);
    diagrams::prepareDiagram(blank);
    EXPECT_TRUE(matches(blank, frameOnly));
}
