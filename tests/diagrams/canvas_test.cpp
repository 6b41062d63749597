// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using diagrams::Canvas;
using diagrams::colourOf;
using diagrams::Colour;
using diagrams::kBlack;
using diagrams::kRgbaBytes;
using diagrams::kRed;
using diagrams::kWhite;
using diagrams::Point;
using picture::matches;
using picture::Picture;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr Colour kBlue = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;

std::string describe(Point from, Point to)
{
    std::ostringstream text;
    text << '(' << from.x << ", " << from.y << ") -> (" << to.x << ", " << to.y << ')';
    return text.str();
}

void drawLine(Canvas &canvas, Point from, Point to)
{
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
}

// ---------------------------------------------------------------------------
// The buffer handed to the window

TEST(CanvasTest, StartsWhiteWithBlackPenWhiteBrushAtOrigin)
{
    const Canvas canvas(7, 5);
    EXPECT_TRUE(matches(canvas, Picture(7, 5, kWhite)));
    EXPECT_EQ(canvas.penColour(), kBlack);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColour(), kWhite);
    EXPECT_EQ(canvas.penPosition(), (Point{0, 0}));
}

// The window shows the words 0xFFRRGGBB, the page the bytes R, G, B, 255.
TEST(CanvasTest, BitsAreOpaqueRowsOfPixelsAsTheFrontEndShowsThem)
{
    Canvas canvas(7, 5);
    canvas.fill(0x123456);
    canvas.setPixel(2, 3, kRed);
    canvas.setPixel(7, 0, kBlack);  // outside: dropped, not wrapped to row 1
    canvas.setPixel(-1, 1, kBlack); // outside: dropped, not wrapped to row 0

    ASSERT_EQ(canvas.pixels().size(), 35u);
    EXPECT_EQ(canvas.bits(), canvas.pixels().data());
    for (std::size_t i = 0; i < canvas.pixels().size(); ++i) {
        SCOPED_TRACE(i);
        const bool red = i == 3 * 7 + 2;
        if (kRgbaBytes) {
            unsigned char bytes[4];
            std::memcpy(bytes, &canvas.bits()[i], sizeof bytes);
            const std::vector<int> expected = red ? std::vector<int>{0xFF, 0, 0, 0xFF}
                                                  : std::vector<int>{0x12, 0x34, 0x56, 0xFF};
            EXPECT_EQ(std::vector<int>(bytes, bytes + 4), expected);
        } else {
            EXPECT_EQ(canvas.bits()[i], red ? 0xFFFF0000u : 0xFF123456u);
        }
        EXPECT_EQ(colourOf(canvas.bits()[i]), red ? kRed : 0x123456u);
    }
    EXPECT_EQ(canvas.pixel(2, 3), kRed);
}

// ---------------------------------------------------------------------------
// Lines

TEST(LineTest, StraightLinesRunFromStartUpToEnd)
{
    struct Case {
        const char *name;
        Point from;
        Point to;
        std::function<void(Picture &)> expect;
    };
    const std::vector<Case> cases = {
        {"rightwards", {2, 3}, {7, 3}, [](Picture &p) { p.row(3, 2, 6, kBlack); }},
        {"leftwards", {7, 3}, {2, 3}, [](Picture &p) { p.row(3, 7, 3, kBlack); }},
        {"downwards", {4, 1}, {4, 6}, [](Picture &p) { p.column(4, 1, 5, kBlack); }},
        {"upwards", {4, 6}, {4, 1}, [](Picture &p) { p.column(4, 6, 2, kBlack); }},
        {"one pixel", {4, 4}, {5, 4}, [](Picture &p) { p.pixel(4, 4, kBlack); }},
        {"zero length", {4, 4}, {4, 4}, [](Picture &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 8);
        drawLine(canvas, c.from, c.to);
        Picture expected(10, 8);
        c.expect(expected);
        EXPECT_TRUE(matches(canvas, expected));
        EXPECT_EQ(canvas.penPosition(), c.to);
    }
}

TEST(LineTest, MoveToDrawsNothing)
{
    Canvas canvas(10, 8);
    canvas.moveTo(3, 4);
    canvas.moveTo(-5, 100);
    EXPECT_TRUE(matches(canvas, Picture(10, 8)));
    EXPECT_EQ(canvas.penPosition(), (Point{-5, 100}));
}

// One pixel per step of the longer axis, on the nearest row or column; an
// exact half goes up or left whichever way the line runs.
TEST(LineTest, DiagonalsTakeNearestPixelWithHalvesUpOrLeft)
{
    struct Case {
        Point from;
        Point to;
        std::vector<Point> pixels;
    };
    const std::vector<Case> cases = {
        {{10, 10}, {14, 11}, {{10, 10}, {11, 10}, {12, 10}, {13, 11}}},
        {{10, 10}, {11, 14}, {{10, 10}, {10, 11}, {10, 12}, {11, 13}}},
        {{10, 10}, {9, 14}, {{10, 10}, {10, 11}, {9, 12}, {9, 13}}},
        {{10, 10}, {6, 11}, {{10, 10}, {9, 10}, {8, 10}, {7, 11}}},
        {{10, 10}, {6, 9}, {{10, 10}, {9, 10}, {8, 9}, {7, 9}}},
        {{10, 10}, {9, 6}, {{10, 10}, {10, 9}, {9, 8}, {9, 7}}},
        {{10, 10}, {11, 6}, {{10, 10}, {10, 9}, {10, 8}, {11, 7}}},
        {{10, 10}, {14, 9}, {{10, 10}, {11, 10}, {12, 9}, {13, 9}}},
        {{10, 10}, {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
        {{10, 10}, {7, 13}, {{10, 10}, {9, 11}, {8, 12}}},
        {{10, 10}, {17, 13}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 13}}},
        // The first line reversed: the same pixels between the ends.
        {{14, 11}, {10, 10}, {{14, 11}, {13, 11}, {12, 10}, {11, 10}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.from, c.to));
        Canvas canvas(20, 20);
        drawLine(canvas, c.from, c.to);
        EXPECT_TRUE(matches(canvas, Picture(20, 20).pixels(c.pixels, kBlack)));
    }
}

// The rule stated pixel by pixel: step i of n along the longer axis lies on
// the row (or column) nearest to the exact line, an exact half going to the
// smaller coordinate. Checked for every line between two points of a grid,
// which covers all directions, both ways round, with and without ties.
TEST(LineTest, EveryShortLineFollowsNearestPixelRule)
{
    constexpr int kSize = 9;
    int failures = 0;
    for (int fromIndex = 0; fromIndex < kSize * kSize && failures < 3; ++fromIndex) {
        for (int toIndex = 0; toIndex < kSize * kSize && failures < 3; ++toIndex) {
            const Point from{fromIndex % kSize, fromIndex / kSize};
            const Point to{toIndex % kSize, toIndex / kSize};
            Canvas canvas(kSize, kSize);
            drawLine(canvas, from, to);
            Picture expected(kSize, kSize);
            expected.pixels(picture::linePixels(from, to), kBlack);
            const testing::AssertionResult result = matches(canvas, expected);
            if (!result) {
                ++failures;
                ADD_FAILURE() << describe(from, to) << ": " << result.message();
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Rectangles

TEST(RectangleTest, OutlineWithPenInteriorWithBrush)
{
    struct Case {
        const char *name;
        int x1, y1, x2, y2;
        int penWidth;
        std::function<void(Picture &)> expect;
    };
    const std::vector<Case> cases = {
        {"plain", 2, 1, 8, 6, 1,
         [](Picture &p) { p.area(2, 1, 7, 5, kBlack).area(3, 2, 6, 4, kRed); }},
        {"corners swapped", 8, 6, 2, 1, 1,
         [](Picture &p) { p.area(2, 1, 7, 5, kBlack).area(3, 2, 6, 4, kRed); }},
        {"one column", 2, 1, 3, 6, 1, [](Picture &p) { p.column(2, 1, 5, kBlack); }},
        {"two by two", 2, 1, 4, 3, 1, [](Picture &p) { p.area(2, 1, 3, 2, kBlack); }},
        {"no width", 2, 1, 2, 6, 1, [](Picture &) {}},
        {"no height", 2, 4, 8, 4, 1, [](Picture &) {}},
        {"partly outside", -3, -2, 5, 4, 1,
         [](Picture &p) { p.area(0, 0, 4, 3, kBlack).area(0, 0, 3, 2, kRed); }},
        {"across the whole range", kMin, 2, kMax, 5, 1,
         [](Picture &p) { p.row(2, 0, 11, kBlack).row(3, 0, 11, kRed).row(4, 0, 11, kBlack); }},
        {"pen of width 2", 2, 1, 9, 8, 2,
         [](Picture &p) { p.area(2, 1, 8, 7, kBlack).area(4, 3, 6, 5, kRed); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12, 10);
        canvas.setBrushColour(kRed);
        canvas.setPenWidth(c.penWidth);
        canvas.moveTo(3, 3);
        canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
        Picture expected(12, 10);
        c.expect(expected);
        EXPECT_TRUE(matches(canvas, expected));
        EXPECT_EQ(canvas.penPosition(), (Point{3, 3}));
    }
}

// ---------------------------------------------------------------------------
// Flood fill

// A one-pixel diagonal line steps only diagonally; a fill that followed
// diagonal neighbours would slip through every step.
TEST(FloodFillTest, DoesNotLeakThroughDiagonalSteps)
{
    Canvas canvas(10, 10);
    drawLine(canvas, {0, 9}, {10, -1});
    canvas.setBrushColour(kRed);
    canvas.floodFill(0, 0, kBlack);

    Picture expected(10, 10);
    expected.where([](int x, int y) { return x + y < 9; }, kRed);
    expected.where([](int x, int y) { return x + y == 9; }, kBlack);
    EXPECT_TRUE(matches(canvas, expected));
}

// Only the border colour stops the fill: other colours inside are painted
// over, an island of border colour stays, and nothing outside is touched.
TEST(FloodFillTest, StopsOnlyAtBorderColour)
{
    const auto ring = [](auto &target, Colour border) {
        target.row(1, 1, 9, border).row(8, 1, 9, border);
        target.column(1, 1, 8, border).column(9, 1, 8, border);
    };
    Picture start(12, 10);
    ring(start, kBlack);
    start.row(4, 2, 8, kBlue).pixel(3, 6, kRed).pixel(6, 6, kBlack).pixel(0, 0, kRed);

    Canvas canvas(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            canvas.setPixel(x, y, start.at(x, y));
    canvas.setBrushColour(kGreen);
    canvas.floodFill(5, 3, kBlack);

    Picture expected(12, 10);
    ring(expected, kBlack);
    expected.area(2, 2, 8, 7, kGreen).pixel(6, 6, kBlack).pixel(0, 0, kRed);
    EXPECT_TRUE(matches(canvas, expected));
}

// A brush colour that the area already has leaves pixels unchanged while
// painting them; the fill must still end and cover exactly the area.
TEST(FloodFillTest, EndsWhenBrushColourIsAlreadyThere)
{
    for (const Colour brush : {kWhite, kRed}) {
        SCOPED_TRACE(picture::colourName(brush));
        Canvas canvas(12, 10);
        canvas.rectangle(1, 1, 10, 9); // black outline, white inside
        canvas.setPixel(5, 5, kRed);
        canvas.setBrushColour(brush);
        canvas.floodFill(3, 3, kBlack);

        Picture expected(12, 10);
        expected.area(1, 1, 9, 8, kBlack).area(2, 2, 8, 7, brush);
        EXPECT_TRUE(matches(canvas, expected));
    }
}

TEST(FloodFillTest, SeedOutsideOrOnBorderPaintsNothing)
{
    const std::vector<Point> seeds = {
        {-1, 3}, {3, -1}, {12, 3}, {3, 10}, {kMin, kMin}, {kMax, kMax}, {5, 1}, {1, 5}};
    for (const Point seed : seeds) {
        SCOPED_TRACE(describe(seed, seed));
        Canvas canvas(12, 10);
        canvas.rectangle(1, 1, 10, 9);
        canvas.setBrushColour(kRed);
        canvas.floodFill(seed.x, seed.y, kBlack);
        EXPECT_TRUE(matches(canvas, Picture(12, 10).area(1, 1, 9, 8, kBlack)
                                        .area(2, 2, 8, 7, kWhite)));
    }
}

// A winding one-pixel corridor through a large bitmap: millions of pixels in
// one chain, far beyond what a recursive fill survives.
TEST(FloodFillTest, FillsLongWindingCorridor)
{
    constexpr int kSize = 2000;
    Canvas canvas(kSize, kSize);
    // Walls on every odd column, open alternately at the bottom and the top.
    for (int x = 1; x < kSize; x += 2) {
        const bool openBelow = (x / 2) % 2 == 0;
        drawLine(canvas, {x, openBelow ? 0 : 1}, {x, openBelow ? kSize - 1 : kSize});
    }
    canvas.setBrushColour(kRed);
    canvas.floodFill(0, 0, kBlack);

    Picture expected(kSize, kSize, kRed);
    expected.where(
        [](int x, int y) {
            if (x % 2 == 0)
                return false;
            return (x / 2) % 2 == 0 ? y < kSize - 1 : y > 0;
        },
        kBlack);
    EXPECT_TRUE(matches(canvas, expected));
}

// ---------------------------------------------------------------------------
// Pen of width 2

TEST(WidePenTest, AddsRowBelowOrColumnRight)
{
    struct Case {
        Point from;
        Point to;
        std::vector<Point> pixels;
        std::function<void(Picture &)> expect;
    };
    const std::vector<Case> cases = {
        {{2, 3}, {7, 3}, {}, [](Picture &p) { p.area(2, 3, 6, 4, kBlack); }},
        {{7, 3}, {2, 3}, {}, [](Picture &p) { p.area(3, 3, 7, 4, kBlack); }},
        {{3, 2}, {3, 7}, {}, [](Picture &p) { p.area(3, 2, 4, 6, kBlack); }},
        {{3, 7}, {3, 2}, {}, [](Picture &p) { p.area(3, 3, 4, 7, kBlack); }},
        {{1, 1}, {5, 2}, {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 3}}, {}},
        {{1, 1}, {2, 5}, {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 1}, {2, 2}, {2, 3}, {3, 4}}, {}},
        // On the last row and column the added pixels fall outside.
        {{0, 9}, {12, 9}, {}, [](Picture &p) { p.row(9, 0, 11, kBlack); }},
        {{11, 0}, {11, 10}, {}, [](Picture &p) { p.column(11, 0, 9, kBlack); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.from, c.to));
        Canvas canvas(12, 10);
        canvas.setPenWidth(2);
        drawLine(canvas, c.from, c.to);
        Picture expected(12, 10);
        expected.pixels(c.pixels, kBlack);
        if (c.expect)
            c.expect(expected);
        EXPECT_TRUE(matches(canvas, expected));
    }
}

// ---------------------------------------------------------------------------
// Clipping

// A line cut by the bitmap's edges keeps exactly the pixels it would have had
// on a bitmap large enough to hold all of it.
TEST(ClipTest, CutLineKeepsPixelsOfWholeLine)
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 12;
    constexpr int kShift = 64; // where the small bitmap sits in the large one
    const std::vector<std::pair<Point, Point>> lines = {
        {{-30, 5}, {40, 9}},  {{40, 9}, {-30, 5}},   {{5, -40}, {9, 50}},
        {{9, 50}, {5, -40}},  {{-20, -20}, {30, 25}}, {{30, -10}, {-25, 20}},
        {{-40, 11}, {60, -3}}, {{3, -50}, {14, 60}},  {{8, 6}, {70, 30}},
        {{-7, 3}, {45, 29}},  {{-30, -5}, {40, -1}},  {{-60, -60}, {60, 60}},
    };
    for (const int width : {1, 2}) {
        for (const auto &[from, to] : lines) {
            SCOPED_TRACE(describe(from, to) + " width " + std::to_string(width));
            Canvas small(kWidth, kHeight);
            small.setPenWidth(width);
            drawLine(small, from, to);
            Canvas large(2 * kShift + kWidth, 2 * kShift + kHeight);
            large.setPenWidth(width);
            drawLine(large, {from.x + kShift, from.y + kShift}, {to.x + kShift, to.y + kShift});
            EXPECT_TRUE(matches(small, Picture::crop(large, kShift, kShift, kWidth, kHeight)));
            EXPECT_EQ(small.penPosition(), to);
        }
    }
}

// Lines across the whole coordinate range: no overflow, no endless walk, and
// the pixels of the exact line.
TEST(ClipTest, ExtremeCoordinates)
{
    struct Case {
        const char *name;
        Point from;
        Point to;
        int penWidth;
        std::function<void(Picture &)> expect;
    };
    const std::vector<Case> cases = {
        // Slightly above the half between rows 52 and 53 all the way across.
        {"shallow, rightwards", {kMin, 5}, {kMax, 100}, 1,
         [](Picture &p) { p.row(53, 0, 999, kBlack); }},
        {"shallow, leftwards", {kMax, 100}, {kMin, 5}, 1,
         [](Picture &p) { p.row(53, 0, 999, kBlack); }},
        {"steep, downwards", {5, kMin}, {100, kMax}, 1,
         [](Picture &p) { p.column(53, 0, 229, kBlack); }},
        {"main diagonal", {kMin, kMin}, {kMax, kMax}, 1,
         [](Picture &p) { p.where([](int x, int y) { return x == y; }, kBlack); }},
        {"anti-diagonal", {kMax, kMin + 1000}, {kMin + 1000, kMax}, 1,
         [](Picture &p) { p.where([](int x, int y) { return x + y == 999; }, kBlack); }},
        // y = x / 2 through the origin, the halves on odd columns going up.
        {"slope one half", {kMin, -(1 << 30)}, {kMax - 1, (1 << 30) - 1}, 1,
         [](Picture &p) { p.where([](int x, int y) { return y == x / 2; }, kBlack); }},
        {"above the bitmap", {kMin, -1}, {kMax, -1}, 1, [](Picture &) {}},
        {"left of the bitmap, widened into it", {-1, kMin}, {-1, kMax}, 2,
         [](Picture &p) { p.column(0, 0, 229, kBlack); }},
        {"at the corner far away", {kMin, kMin}, {kMin, kMax}, 1, [](Picture &) {}},
        {"wide, bottom row", {kMax, 228}, {kMin, 228}, 2,
         [](Picture &p) { p.area(0, 228, 999, 229, kBlack); }},
        {"wide, last column", {999, kMax}, {999, kMin}, 2,
         [](Picture &p) { p.column(999, 0, 229, kBlack); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(1000, 230);
        canvas.setPenWidth(c.penWidth);
        drawLine(canvas, c.from, c.to);
        Picture expected(1000, 230);
        c.expect(expected);
        EXPECT_TRUE(matches(canvas, expected));
        EXPECT_EQ(canvas.penPosition(), c.to);
    }
}

} // namespace
