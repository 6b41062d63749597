// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace diagrams {

// Both diagram bitmaps: origin top left, y downward. The frame runs along
// their outermost rows and columns.
inline constexpr int kDiagramWidth = 1000;
inline constexpr int kDiagramHeight = 230;

// Times run over columns 5 to 985, values over rows 225 (smallest or zero)
// to 15 (largest).
inline constexpr int kStartColumn = 5;
inline constexpr int kTimeSpan = 980;
inline constexpr int kEndColumn = kStartColumn + kTimeSpan;
inline constexpr int kValueSpan = 210;
inline constexpr int kBottomRow = 225;

// Both arrow heads reach this far to either side of their axis.
inline constexpr int kArrowHalfWidth = 3;

// The value axis stands on the start column, from the bottom row up to its
// tip; its arrow head's base lies on row 12. The axis line splits the head,
// and the fill that blackens the head's left half starts at the seed.
inline constexpr int kValueAxisTip = 5;
inline constexpr int kValueArrowBase = 12;
inline constexpr int kValueArrowSeedColumn = kStartColumn - 1;
inline constexpr int kValueArrowSeedRow = 10;

// The time axis runs from the start column to its tip at column 995; its
// arrow head's base stands on column 988.
inline constexpr int kTimeAxisEnd = 995;
inline constexpr int kArrowBase = 988;

// Rows relative to B = largest value / value scale: the zero level, the
// time-axis arrow head's corners beside it, and the top of the phase-end
// marks, which reach as far below the zero level as above it.
inline constexpr int kZeroLevelAddend = 15;
inline constexpr int kArrowUpperAddend = kZeroLevelAddend - kArrowHalfWidth;
inline constexpr int kArrowLowerAddend = kZeroLevelAddend + kArrowHalfWidth;
inline constexpr int kMarkHalfLength = 5;
inline constexpr int kMarkLength = 2 * kMarkHalfLength;
inline constexpr int kMarkTopAddend = kZeroLevelAddend - kMarkHalfLength;

} // namespace diagrams
