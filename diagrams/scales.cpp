// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scales.h"

#include "diagramframe.h"

#include <cmath>

namespace diagrams {
namespace {

using motion::Extended;

// An exchange sort: for these few values its order of equal entries (0 and
// -0) is the one the pictures rely on.
void exchangeSort(std::span<double> values)
{
    // Writing the bound as i + 1 keeps an empty span from wrapping the unsigned size. The sort is
    // not stable: {0, -0, -1} becomes {-1, -0, 0}.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[i] > values[j])
                std::swap(values[i], values[j]);
}

// An empty result marks a scale of 0 (or -0), so callers give up the coordinate instead of
// rounding an infinity or NaN.
std::optional<Extended> divide(Extended numerator, double denominator)
{
    if (denominator == 0)
        return std::nullopt;
    return numerator / denominator;
}

} // namespace

std::optional<std::int32_t> roundCoordinate(Extended value)
{
    // Halves to the even neighbour.
    const Extended rounded = motion::nearestInteger(value);
    constexpr Extended kLimit = std::uint64_t{1} << 63;
    // Negated so that NaN, which fails both comparisons, is rejected too. The upper limit is
    // exclusive because 2^63 itself does not fit the signed type.
    if (!(rounded >= -kLimit && rounded < kLimit))
        return std::nullopt;
    const auto wide = static_cast<std::int64_t>(rounded);
    // Keeps the low 32 bits, so 2^32 + 5 becomes 5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

void computeTimeScale(const motion::MotionState &state, Scales &scales)
{
    scales.sortedTimes = state.time;
    exchangeSort(scales.sortedTimes);
    // The origin is the start time, not the smallest time.
    scales.timeScale = static_cast<double>(
        (Extended(scales.sortedTimes[motion::kLastPhase]) - state.time[0]) / kTimeSpan);
}

double valueScale(std::span<const double> values, std::span<double> sorted)
{
    // `sorted` needs room for all of `values`, and at least one element for front() and back().
    std::copy(values.begin(), values.end(), sorted.begin());
    exchangeSort(sorted);
    const Extended smallest = sorted.front();
    const Extended largest = sorted.back();
    // Values from 0 to 21 and from -5 to 16 both give 21 / 210 = 0.1; all zero, or all equal and
    // negative, gives 0.
    const Extended range = smallest >= 0 ? largest : largest - smallest;
    return static_cast<double>(range / kValueSpan);
}

// Keeps a reference to `state`, which must outlive this object.
Coordinates::Coordinates(const motion::MotionState &state, double timeScale, double valueScale,
                         double largestValue)
    : m_state(state), m_timeScale(timeScale), m_valueScale(valueScale), m_largest(largestValue)
{
}

std::optional<std::int32_t> Coordinates::column(double time) const
{
    const auto offset = divide(Extended(time) - m_state.time[0], m_timeScale);
    if (!offset)
        return std::nullopt;
    return roundCoordinate(*offset + kStartColumn);
}

std::optional<std::int32_t> Coordinates::markColumn(int phase, std::int32_t previousColumn) const
{
    // Adding to an already rounded column accumulates rounding: at scale 1, two steps of 0.4 stay
    // on column 5, while column() puts 0.8 on 6.
    const auto step = divide(Extended(m_state.time[phase]) - m_state.time[phase - 1],
                             m_timeScale);
    if (!step)
        return std::nullopt;
    return roundCoordinate(previousColumn + *step);
}

std::optional<std::int32_t> Coordinates::level(int addend) const
{
    const auto b = divide(m_largest, m_valueScale);
    if (!b)
        return std::nullopt;
    return roundCoordinate(*b + addend);
}

std::optional<std::int32_t> Coordinates::row(double value) const
{
    const auto b = divide(m_largest, m_valueScale);
    if (!b)
        return std::nullopt;
    // With largest 16 and scale 0.1, B is 160: 16 lands on row 15, 0 on 175 and -5 on 225.
    return roundCoordinate((*b + kZeroLevelAddend) - Extended(value) / m_valueScale);
}

} // namespace diagrams
