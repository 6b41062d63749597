// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

namespace diagrams {

// The bitmap behind the input table and the value table: 500 × 400 pixels of
// one solid colour, shown stretched to 1001 × 321.
inline constexpr int kBackdropWidth = 500;
inline constexpr int kBackdropHeight = 400;
inline constexpr Colour kBackdropColour = 0xECE9D8; // (236, 233, 216)

// The tables' frame, on these columns and rows, and their five column
// separators, each in two pieces: from the top edge down to its own upper
// end, and from the lower piece's start down to the bottom edge, leaving a gap
// around the buttons and the hint.
inline constexpr int kTableLeft = 4;
inline constexpr int kTableTop = 24;
inline constexpr int kTableRight = 499;
inline constexpr int kTableBottom = 390;
inline constexpr int kSeparatorsLowerStart = 230;

struct TableSeparator {
    int column;
    int upperEnd;
};
inline constexpr TableSeparator kTableSeparators[] = {{85, 170}, {170, 140}, {253, 140}, {337, 140}, {417, 140}};

void drawBackdropLines(Canvas &backdrop, Colour lineColour);

} // namespace diagrams
