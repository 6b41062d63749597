// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "motionstate.h"
#include "separators.h"
#include "texts.h"
#include "units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace motion {

// The rows of the value table: time, distance and speed at every point, the
// acceleration of every phase.
enum class ValueRow { Time, Distance, Speed, Acceleration };
static_assert(static_cast<int>(ValueRow::Time) == static_cast<int>(Quantity::Time)
              && static_cast<int>(ValueRow::Distance) == static_cast<int>(Quantity::Distance)
              && static_cast<int>(ValueRow::Speed) == static_cast<int>(Quantity::Speed));

// What one value label shows: the value of `row` at point `point` (0 the
// start, k the end of phase k).
struct ValueCell {
    int point;
    ValueRow row;
};

// The value labels in the order the value table is written: the start's time,
// distance and speed, then for each phase its end time, end distance, end
// speed and acceleration.
inline constexpr int kValueLabelCount = 23;
inline constexpr std::array<ValueCell, kValueLabelCount> kValueCells = {{
    {0, ValueRow::Time}, {0, ValueRow::Distance}, {0, ValueRow::Speed},
    {1, ValueRow::Time}, {1, ValueRow::Distance}, {1, ValueRow::Speed}, {1, ValueRow::Acceleration},
    {2, ValueRow::Time}, {2, ValueRow::Distance}, {2, ValueRow::Speed}, {2, ValueRow::Acceleration},
    {3, ValueRow::Time}, {3, ValueRow::Distance}, {3, ValueRow::Speed}, {3, ValueRow::Acceleration},
    {4, ValueRow::Time}, {4, ValueRow::Distance}, {4, ValueRow::Speed}, {4, ValueRow::Acceleration},
    {5, ValueRow::Time}, {5, ValueRow::Distance}, {5, ValueRow::Speed}, {5, ValueRow::Acceleration},
}};

// The index into kValueCells of the value of `row` at `point`. The start
// has no acceleration, so it takes the first three cells and every phase the
// next four.
constexpr int valueCellIndex(int point, ValueRow row)
{
    constexpr int startCells = 3;
    constexpr int phaseCells = 4;
    const int rowOffset = static_cast<int>(row);
    return point == 0 ? rowOffset : startCells + (point - kFirstPhase) * phaseCells + rowOffset;
}

// The quantity a row's display unit box converts to; the acceleration row
// has no box.
constexpr std::optional<Quantity> displayQuantity(ValueRow row)
{
    if (row == ValueRow::Acceleration)
        return std::nullopt;
    // The first three rows are the quantities in their order.
    return static_cast<Quantity>(row);
}

// The base unit a row's values are held and first shown in.
constexpr std::string_view baseUnit(ValueRow row)
{
    const std::optional<Quantity> quantity = displayQuantity(row);
    return quantity ? unitNames(*quantity).base : kAccelerationUnit;
}

// What a label of the row shows before the first calculation and after a
// reset.
constexpr std::string_view zeroText(ValueRow row)
{
    constexpr std::string_view zero[] = {text::kZeroTime, text::kZeroDistance, text::kZeroSpeed,
                                         text::kZeroAcceleration};
    return zero[static_cast<int>(row)];
}

// The value a label shows, in the base unit.
constexpr double cellValue(const MotionState &state, ValueCell cell)
{
    switch (cell.row) {
    case ValueRow::Time:
        return state.time[cell.point];
    case ValueRow::Distance:
        return state.distance[cell.point];
    case ValueRow::Speed:
        return state.speed[cell.point];
    case ValueRow::Acceleration:
        break;
    }
    return state.acceleration[cell.point];
}

// The label texts of the value table in the order of kValueCells.
using ValueTableTexts = std::array<std::string, kValueLabelCount>;

// The texts a table was last written with, by cell, and the values they
// stand for: writing a number is the dearest part of the table, and after an
// edit most values are what they were.
class KnownValueTexts {
public:
    // The text of `value` in cell `cell`, from `write` unless known.
    template <typename Write>
    const std::string &text(int cell, double value, const Separators &separators, Write write);

private:
    struct Known {
        bool known = false;
        double value = 0;
        Separators separators{};
        std::string text;
    };
    std::array<Known, kValueLabelCount> m_cells{};
};

// Every value in its base unit, with the value table's precision; the texts
// already in `known` are taken from there, and the new ones kept in it.
ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators,
                                KnownValueTexts *known = nullptr);

// The value table before the first calculation and after a reset.
ValueTableTexts zeroValueTableTexts();

} // namespace motion
