#pragma once

#include "canvas.h"

// The bitmap behind the input table and the value table: 500 × 400 pixels of
// one solid colour, shown stretched to 1001 × 321.
inline constexpr int kBackdropWidth = 500;
inline constexpr int kBackdropHeight = 400;
inline constexpr diagrams::Colour kBackdropColour = 0xECE9D8; // (236, 233, 216)

// The tables' frame and their five column separators, each separator in two
// pieces with a gap around the buttons and the hint.
void drawBackdropLines(diagrams::Canvas &backdrop, diagrams::Colour lineColour);
