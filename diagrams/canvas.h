// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace diagrams {

// 0xRRGGBB.
using Colour = std::uint32_t;

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kRed = 0xFF0000;

#ifdef TACHOPLAN_CANVAS_RGBA_BYTES
inline constexpr bool kRgbaBytes = true;
static_assert(std::endian::native == std::endian::little, "the bytes R, G, B, 255 are built as a little-endian word");
#else
inline constexpr bool kRgbaBytes = false;
#endif

// The stored word of a colour, and the colour of a stored word.
constexpr std::uint32_t storedPixel(Colour colour)
{
    if constexpr (kRgbaBytes)
        return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    return 0xFF000000u | (colour & 0xFFFFFFu);
}
constexpr Colour colourOf(std::uint32_t word)
{
    if constexpr (kRgbaBytes)
        return (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
    return word & 0xFFFFFFu;
}

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

// A bitmap with a pen, a brush and a current position, drawn with fixed pixel
// rules so that the diagrams come out pixel for pixel the same everywhere.
//
// Coordinates are signed 32-bit, origin top left, y downward. Anything that
// falls outside the bitmap is dropped, whatever the coordinates: a line from
// one end of the int range to the other costs no more than one across the
// bitmap.
//
// The pixels are stored row after row, width() words per row, each opaque,
// so that a front end can show the buffer as it is, without a copy: as the
// word 0xFFRRGGBB (an opaque 32-bit RGB image, as a window shows it), or in
// the browser build as the bytes R, G, B, 255 (the image data of a page's
// canvas). pixel() and the colour setters speak plain 0xRRGGBB; storedPixel()
// and colourOf() convert.
class Canvas {
public:
    // A new canvas is white, with a black pen of width 1, a white brush and
    // the pen at (0, 0). Negative sizes give an empty canvas.
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    const std::uint32_t *bits() const { return m_pixels.data(); }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }

    // (x, y) must lie inside the bitmap.
    Colour pixel(int x, int y) const;
    // Dropped outside the bitmap.
    void setPixel(int x, int y, Colour colour);

    // Paints every pixel; pen, brush and position stay as they are.
    void fill(Colour colour);

    Colour penColour() const { return m_penColour; }
    void setPenColour(Colour colour) { m_penColour = colour & 0xFFFFFF; }

    // 1 or 2; other values are clamped to that range.
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width < 2 ? 1 : 2; }

    Colour brushColour() const { return m_brushColour; }
    void setBrushColour(Colour colour) { m_brushColour = colour & 0xFFFFFF; }

    Point penPosition() const { return m_position; }

    void moveTo(int x, int y) { m_position = {x, y}; }

    // Draws from the pen position to (x, y) and leaves the pen there. The
    // start pixel is drawn and the end pixel is not, so a polyline sets each
    // corner once and a closed path closes on its own starting pixel. A line
    // to the pen's own position draws nothing.
    //
    // The line sets one pixel per step along its longer axis (the x axis when
    // both are equally long), on the row or column nearest to the exact line.
    // Where the exact line passes midway between two pixels, the upper or
    // left one is taken, whichever way the line runs; so a line sets the same
    // pixels as its reverse, apart from the two ends.
    //
    // A width-2 pen adds beside every pixel the one below it when the line
    // runs mostly across, or the one right of it when it runs mostly down: a
    // horizontal line covers its row and the next one, a vertical line its
    // column and the next one.
    void lineTo(int x, int y);

    // Outline with the pen on columns left and right - 1 and rows top and
    // bottom - 1, interior with the brush; a width-2 pen makes the outline two
    // pixels thick inwards. The corners may come in either order. A rectangle
    // without area draws nothing. The pen position is left alone.
    void rectangle(int x1, int y1, int x2, int y2);

    // Paints with the brush every pixel that can be reached from (x, y)
    // through horizontally or vertically adjacent pixels without crossing a
    // pixel of the border colour. Diagonal neighbours do not count: a
    // one-pixel line, which steps diagonally, still shuts the fill in. A seed
    // outside the bitmap or on a border pixel paints nothing.
    void floodFill(int x, int y, Colour borderColour);

private:
    void drawLine(Point from, Point to);
    // Paints [left, right) x [top, bottom), clipped; `word` is a stored pixel.
    void paintArea(std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom, std::uint32_t word);
    void plot(std::int64_t x, std::int64_t y, std::uint32_t word);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    Colour m_penColour = kBlack;
    int m_penWidth = 1;
    Colour m_brushColour = kWhite;
    Point m_position;
};

} // namespace diagrams
