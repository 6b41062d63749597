// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "extended.h"
#include "motionstate.h"

#include <cstdint>
#include <optional>
#include <span>

namespace diagrams {

// A pixel coordinate: the nearest integer, halves to the even neighbour, as a
// signed 64-bit integer whose low 32 bits are the coordinate. Nothing when the
// value is NaN or beyond the 64-bit range.
std::optional<std::int32_t> roundCoordinate(motion::Extended value);

// Adds in 32 bits with wrap-around, as the coordinate arithmetic of the
// drawing does for the far-off rows and columns of absurd values.
constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The diagrams' scales and the sorted copies they are derived from, as the
// last "Diagramme" left them; indexed as the motion state's arrays, so
// element 0 of sortedAccelerations is never used.
struct Scales {
    motion::PointArray<double> sortedTimes{};
    motion::PointArray<double> sortedSpeeds{};
    motion::PointArray<double> sortedAccelerations{};
    double timeScale = 0.0;
    double speedScale = 0.0;
    double accelerationScale = 0.0;
};

// Sorts the times into sortedTimes and sets timeScale, the seconds per pixel
// that put the start time on column 5 and the latest time on column 985.
void computeTimeScale(const motion::MotionState &state, Scales &scales);

// Sorts `values` into `sorted` and returns the value scale: the largest value
// on row 15, and the smallest (or zero, when no value is negative) on row 225.
double valueScale(std::span<const double> values, std::span<double> sorted);

// The mappings of one diagram from times and values to pixels. Every
// coordinate is worked out afresh from the stored scales in the extended
// format.
class Coordinates {
public:
    Coordinates(const motion::MotionState &state, double timeScale, double valueScale, double largestValue);

    // The column of a time.
    std::optional<std::int32_t> column(double time) const;
    // The column of the end of phase k, counted on from the previous mark's
    // integer column (column 5 before phase 1).
    std::optional<std::int32_t> markColumn(int phase, std::int32_t previousColumn) const;
    // The row of a value.
    std::optional<std::int32_t> row(double value) const;
    // R(B + addend), where B = largest value / scale: the zero level for 15.
    std::optional<std::int32_t> level(int addend) const;

private:
    const motion::MotionState &m_state;
    double m_timeScale;
    double m_valueScale;
    double m_largest;
};

} // namespace diagrams
