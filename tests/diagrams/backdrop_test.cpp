// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backdrop.h"
#include "picture.h"

#include <gtest/gtest.h>

using diagrams::Colour;
using diagrams::kBackdropColour;
using diagrams::kBackdropHeight;
using diagrams::kBackdropWidth;
using picture::matches;
using picture::Picture;

// The frame and column lines behind the two tables, in the shadow colour:
// horizontal edges two pixels thick, vertical ones one.
TEST(Backdrop, FrameAndSeparatorsInTheShadowColour)
{
    constexpr Colour kShadow = 0xA0A0A0;
    diagrams::Canvas canvas(kBackdropWidth, kBackdropHeight);
    canvas.fill(kBackdropColour);
    diagrams::drawBackdropLines(canvas, kShadow);

    Picture expected(500, 400, kBackdropColour);
    expected.area(4, 24, 498, 25, kShadow);   // top edge
    expected.column(499, 24, 389, kShadow);   // right edge
    expected.area(5, 390, 499, 391, kShadow); // bottom edge
    expected.column(4, 25, 390, kShadow);     // left edge
    expected.column(85, 24, 169, kShadow);
    for (const int x : {170, 253, 337, 417})
        expected.column(x, 24, 139, kShadow);
    for (const int x : {85, 170, 253, 337, 417})
        expected.column(x, 230, 389, kShadow);
    EXPECT_TRUE(matches(canvas, expected));
}
