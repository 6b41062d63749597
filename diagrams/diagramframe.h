#pragma once

namespace diagrams {

// Both diagram bitmaps: origin top left, y downward.
inline constexpr int kDiagramWidth = 1000;
inline constexpr int kDiagramHeight = 230;

} // namespace diagrams
