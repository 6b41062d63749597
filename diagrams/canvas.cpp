// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace diagrams {

namespace {

std::int64_t magnitude(std::int64_t value)
{
    return value < 0 ? -value : value;
}

} // namespace

Canvas::Canvas(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               storedPixel(kWhite))
{
}

Colour Canvas::pixel(int x, int y) const
{
    assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
    return colourOf(m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
                             + static_cast<std::size_t>(x)]);
}

void Canvas::setPixel(int x, int y, Colour colour)
{
    plot(x, y, storedPixel(colour));
}

void Canvas::fill(Colour colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), storedPixel(colour));
}

void Canvas::plot(std::int64_t x, std::int64_t y, std::uint32_t word)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
             + static_cast<std::size_t>(x)] = word;
}

void Canvas::paintArea(std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom, std::uint32_t word)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, m_width);
    bottom = std::min<std::int64_t>(bottom, m_height);
    if (left >= right || top >= bottom)
        return;
    const auto width = static_cast<std::size_t>(m_width);
    for (auto y = static_cast<std::size_t>(top); y < static_cast<std::size_t>(bottom); ++y) {
        auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y * width);
        std::fill(row + left, row + right, word);
    }
}

void Canvas::lineTo(int x, int y)
{
    const Point to{x, y};
    drawLine(m_position, to);
    m_position = to;
}

void Canvas::drawLine(Point from, Point to)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0)
        return;

    const std::uint32_t word = storedPixel(m_penColour);
    // The line takes one pixel per step along its major axis; the minor axis
    // follows by rounding.
    const bool across = magnitude(dx) >= magnitude(dy);
    const std::int64_t major0 = across ? from.x : from.y;
    const std::int64_t minor0 = across ? from.y : from.x;
    const std::int64_t majorDelta = across ? dx : dy;
    const std::int64_t minorDelta = across ? dy : dx;
    const std::int64_t majorStep = majorDelta > 0 ? 1 : -1;
    const std::int64_t minorStep = minorDelta > 0 ? 1 : (minorDelta < 0 ? -1 : 0);
    const std::int64_t steps = magnitude(majorDelta); // up to 2^32 - 1
    const std::int64_t rise = magnitude(minorDelta);  // at most steps
    const std::int64_t majorSize = across ? m_width : m_height;

    // Step i (0 <= i < steps, the end being left out) lies at major0 +
    // majorStep * i. Only the steps that land inside the bitmap are walked,
    // so a line costs at most one pass across the bitmap however long it is.
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (majorStep > 0) {
        first = std::max<std::int64_t>(0, -major0);
        last = std::min<std::int64_t>(steps, majorSize - major0);
    } else {
        first = std::max<std::int64_t>(0, major0 - majorSize + 1);
        last = std::min<std::int64_t>(steps, major0 + 1);
    }
    if (first >= last)
        return;

    if (rise == 0) {
        const std::int64_t low = majorStep > 0 ? major0 + first : major0 - last + 1;
        const std::int64_t high = majorStep > 0 ? major0 + last : major0 - first + 1;
        if (across)
            paintArea(low, minor0, high, minor0 + m_penWidth, word);
        else
            paintArea(minor0, low, minor0 + m_penWidth, high, word);
        return;
    }

    // At step i the exact line is rise * i / steps pixels away from minor0.
    // The nearest pixel, with halves going to the smaller coordinate, is
    //   offset(i) = floor((2 * rise * i + bias) / (2 * steps)),
    // with bias = steps - 1 when the minor coordinate grows (a half rounds
    // down) and bias = steps when it shrinks (a half rounds up, which moves
    // the pixel up or left). offset is carried as a quotient and a remainder,
    // starting at the first visible step; every product fits into 64 bits.
    const std::int64_t bias = minorStep > 0 ? steps - 1 : steps;
    const std::int64_t twoSteps = 2 * steps;
    const std::int64_t twoRise = 2 * rise;
    const std::uint64_t product =
        static_cast<std::uint64_t>(rise) * static_cast<std::uint64_t>(first);
    const auto whole = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(steps));
    const auto part = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(steps));
    const std::int64_t numerator = 2 * part + bias; // below 3 * steps
    std::int64_t offset = whole + numerator / twoSteps;
    std::int64_t error = numerator % twoSteps;

    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t major = major0 + majorStep * i;
        const std::int64_t minor = minor0 + minorStep * offset;
        if (across) {
            plot(major, minor, word);
            if (m_penWidth == 2)
                plot(major, minor + 1, word);
        } else {
            plot(minor, major, word);
            if (m_penWidth == 2)
                plot(minor + 1, major, word);
        }
        error += twoRise;
        if (error >= twoSteps) {
            error -= twoSteps;
            ++offset;
        }
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;

    // Each pixel is painted once (bar the outline's corners), which keeps a
    // full-size clear at the cost of one pass over the bitmap.
    const std::uint32_t pen = storedPixel(m_penColour);
    const std::int64_t w = m_penWidth;
    paintArea(left, top, right, std::min(top + w, bottom), pen);
    paintArea(left, std::max(bottom - w, top), right, bottom, pen);
    paintArea(left, top, std::min(left + w, right), bottom, pen);
    paintArea(std::max(right - w, left), top, right, bottom, pen);
    paintArea(left + w, top + w, right - w, bottom - w, storedPixel(m_brushColour));
}

void Canvas::floodFill(int x, int y, Colour borderColour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const std::uint32_t border = storedPixel(borderColour);
    const std::uint32_t paint = storedPixel(m_brushColour);
    const auto width = static_cast<std::size_t>(m_width);
    const auto indexOf = [width](std::size_t px, std::size_t py) { return py * width + px; };
    if (m_pixels[indexOf(static_cast<std::size_t>(x), static_cast<std::size_t>(y))] == border)
        return;

    // A brush of the border colour turns every painted pixel into a border
    // pixel, which keeps the fill from coming back to it. Any other brush may
    // leave a pixel looking as before (it had the brush colour already), so
    // then the painted pixels are remembered separately.
    const bool remember = paint != border;
    std::vector<bool> painted;
    if (remember)
        painted.assign(m_pixels.size(), false);
    const auto open = [&](std::size_t index) {
        return m_pixels[index] != border && !(remember && painted[index]);
    };

    // Scanline fill on an explicit stack: paint the whole open run around a
    // seed, then push one seed for each open run touching it in the rows above
    // and below. No recursion, so any area fits.
    struct Seed {
        std::size_t x;
        std::size_t y;
    };
    std::vector<Seed> stack{{static_cast<std::size_t>(x), static_cast<std::size_t>(y)}};
    const auto height = static_cast<std::size_t>(m_height);
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        if (!open(indexOf(seed.x, seed.y)))
            continue;
        std::size_t left = seed.x;
        while (left > 0 && open(indexOf(left - 1, seed.y)))
            --left;
        std::size_t right = seed.x + 1;
        while (right < width && open(indexOf(right, seed.y)))
            ++right;
        for (std::size_t px = left; px < right; ++px) {
            const std::size_t index = indexOf(px, seed.y);
            m_pixels[index] = paint;
            if (remember)
                painted[index] = true;
        }
        for (const std::size_t ny : {seed.y - 1, seed.y + 1}) {
            if (ny >= height) // also catches row -1, which wraps around
                continue;
            bool inRun = false;
            for (std::size_t px = left; px < right; ++px) {
                const bool isOpen = open(indexOf(px, ny));
                if (isOpen && !inRun)
                    stack.push_back({px, ny});
                inRun = isOpen;
            }
        }
    }
}

} // namespace diagrams
