// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Expected pictures for canvas tests. A Picture is painted from plain rows,
// columns, areas and listed pixels, never through Canvas, so a test states
// the pixels it expects rather than a second drawing of them. Marks outside
// the picture are dropped, like drawing on the canvas.

#include "canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace picture {

using diagrams::Canvas;
using diagrams::Colour;
using diagrams::Point;

// The pixels of a one-pixel line from `from` up to, not including, `to`:
// step i of n along the longer axis (x when both are equally long) lies on
// the row or column nearest to the exact line, an exact half going to the
// smaller coordinate.
inline std::vector<Point> linePixels(Point from, Point to)
{
    const auto ceilDiv = [](std::int64_t a, std::int64_t b) { // b > 0
        return a >= 0 ? (a + b - 1) / b : -((-a) / b);
    };
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    const bool across = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t n = across ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    std::vector<Point> result;
    for (std::int64_t i = 0; i < n; ++i) {
        // The minor coordinate times n, exactly.
        const std::int64_t major = (across ? from.x : from.y) + (across ? dx : dy) / n * i;
        const std::int64_t scaled = std::int64_t(across ? from.y : from.x) * n + (across ? dy : dx) * i;
        const std::int64_t minor = ceilDiv(2 * scaled - n, 2 * n);
        result.push_back(across ? Point{int(major), int(minor)} : Point{int(minor), int(major)});
    }
    return result;
}

class Picture {
public:
    Picture(int width, int height, Colour background = diagrams::kWhite)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   background)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    Colour at(int x, int y) const { return m_pixels[index(x, y)]; }

    Picture &pixel(std::int64_t x, std::int64_t y, Colour colour)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[index(static_cast<int>(x), static_cast<int>(y))] = colour;
        return *this;
    }

    Picture &pixels(const std::vector<Point> &points, Colour colour)
    {
        for (const Point &p : points)
            pixel(p.x, p.y, colour);
        return *this;
    }

    // A line as the canvas draws it with a one-pixel pen, end pixel excluded.
    Picture &segment(Point from, Point to, Colour colour) { return pixels(linePixels(from, to), colour); }

    // Lines through the points in turn.
    Picture &polyline(const std::vector<Point> &points, Colour colour)
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            segment(points[i - 1], points[i], colour);
        return *this;
    }

    // Columns x1 to x2 of row y, both included, in either order.
    Picture &row(std::int64_t y, std::int64_t x1, std::int64_t x2, Colour colour)
    {
        for (std::int64_t x = std::max<std::int64_t>(std::min(x1, x2), 0);
             x <= std::min<std::int64_t>(std::max(x1, x2), m_width - 1); ++x)
            pixel(x, y, colour);
        return *this;
    }

    // Rows y1 to y2 of column x, both included, in either order.
    Picture &column(std::int64_t x, std::int64_t y1, std::int64_t y2, Colour colour)
    {
        for (std::int64_t y = std::max<std::int64_t>(std::min(y1, y2), 0);
             y <= std::min<std::int64_t>(std::max(y1, y2), m_height - 1); ++y)
            pixel(x, y, colour);
        return *this;
    }

    // Columns left to right and rows top to bottom, all included.
    Picture &area(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  Colour colour)
    {
        for (std::int64_t y = top; y <= bottom; ++y)
            row(y, left, right, colour);
        return *this;
    }

    // Every pixel for which inside(x, y) holds.
    template <typename Predicate>
    Picture &where(Predicate inside, Colour colour)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (inside(x, y))
                    pixel(x, y, colour);
        return *this;
    }

    // The part of a canvas with its top-left corner at (left, top).
    static Picture crop(const Canvas &canvas, int left, int top, int width, int height)
    {
        Picture result(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.pixel(x, y, canvas.pixel(left + x, top + y));
        return result;
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
               + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

inline std::string colourName(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// Passes when the canvas shows exactly the expected picture; otherwise names
// the number of wrong pixels and the first few, in reading order.
inline testing::AssertionResult matches(const Canvas &canvas, const Picture &expected,
                                        int reported = 6)
{
    if (canvas.width() != expected.width() || canvas.height() != expected.height())
        return testing::AssertionFailure()
               << "canvas is " << canvas.width() << " x " << canvas.height()
               << ", expected " << expected.width() << " x " << expected.height();
    long wrong = 0;
    std::string details;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour actual = canvas.pixel(x, y);
            if (actual == expected.at(x, y))
                continue;
            if (wrong++ < reported)
                details += "\n  (" + std::to_string(x) + ", " + std::to_string(y)
                           + ") expected " + colourName(expected.at(x, y)) + ", got "
                           + colourName(actual);
        }
    }
    if (wrong == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << wrong << " pixel(s) differ from the expected picture:" << details
           << (wrong > reported ? "\n  ..." : "");
}

} // namespace picture
