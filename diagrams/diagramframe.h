#pragma once

namespace diagrams {

// Both diagram bitmaps: origin top left, y downward.
inline constexpr int kDiagramWidth = 1000;
inline constexpr int kDiagramHeight = 230;

// Times run over columns 5 to 985, values over rows 225 (smallest or zero)
// to 15 (largest). The value axis stands on column 5, the time axis ends in
// its arrow head at column 995.
inline constexpr int kStartColumn = 5;
inline constexpr int kTimeSpan = 980;
inline constexpr int kValueSpan = 210;
inline constexpr int kBottomRow = 225;
inline constexpr int kTimeAxisEnd = 995;
inline constexpr int kArrowBase = 988;

// Rows relative to B = largest value / value scale: the zero level, the
// time-axis arrow head's corners three rows above and below it, and the top of
// the ten-row phase-end marks five rows above it.
inline constexpr int kZeroLevelAddend = 15;
inline constexpr int kArrowUpperAddend = 12;
inline constexpr int kArrowLowerAddend = 18;
inline constexpr int kMarkTopAddend = 10;
inline constexpr int kMarkLength = 10;

} // namespace diagrams
