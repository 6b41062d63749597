// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "valuetable.h"

#include "numbertext.h"

#include <bit>
#include <cstdint>

namespace motion {

namespace {

// Proves at compile time that valueCellIndex inverts kValueCells, so reordering one without the
// other stops the build: point 2, Speed gives 3 + (2 - 1) * 4 + 2 = 9, the place of {2, Speed}.
constexpr bool valueCellIndicesMatchTable()
{
    for (int cell = 0; cell < kValueLabelCount; ++cell) {
        if (valueCellIndex(kValueCells[cell].point, kValueCells[cell].row) != cell)
            return false;
    }
    return true;
}
static_assert(valueCellIndicesMatchTable());

} // namespace

// The same bits: -0 is not 0 here.
template <typename Write>
const std::string &KnownValueTexts::text(int cell, double value, const Separators &separators, Write write)
{
    Known &last = m_cells[cell];
    // Comparing bits also lets an unchanged NaN match, which == never would.
    if (!last.known || std::bit_cast<std::uint64_t>(last.value) != std::bit_cast<std::uint64_t>(value) ||
        last.separators.decimal != separators.decimal || last.separators.thousands != separators.thousands) {
        // Written first: should `write` throw, the old text still agrees with its value and
        // separators.
        last.text = write();
        last.known = true;
        last.value = value;
        last.separators = separators;
    }
    return last.text;
}

ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators, KnownValueTexts *known)
{
    ValueTableTexts texts;
    for (int cell = 0; cell < kValueLabelCount; ++cell) {
        const ValueCell at = kValueCells[cell];
        const double value = cellValue(state, at);
        const auto write = [&] { return numberWithUnit(value, kValueTablePrecision, baseUnit(at.row), separators); };
        // The unit needs no place in the remembered key, as each cell's row is fixed. Without
        // `known`, every cell is formatted anew.
        texts[cell] = known ? known->text(cell, value, separators, write) : write();
    }
    return texts;
}

// Touches no KnownValueTexts, so remembered texts stay usable after a reset.
ValueTableTexts zeroValueTableTexts()
{
    ValueTableTexts texts;
    for (int cell = 0; cell < kValueLabelCount; ++cell)
        texts[cell] = zeroText(kValueCells[cell].row);
    return texts;
}

} // namespace motion
