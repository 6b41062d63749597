// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "valuetable.h"

#include "numbertext.h"

namespace motion {

namespace {

// Turns a calculated motion, or the blank start state, into the value labels' texts, filling both
// arrays in the order of kValueCells. The compile-time check ties valueCellIndex to that order:
// the speed at point 2 is cell 3 + 1 * 4 + 2 = 9.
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

ValueTableTexts valueTableTexts(const MotionState &state, const Separators &separators)
{
    ValueTableTexts texts;
    for (int cell = 0; cell < kValueLabelCount; ++cell) {
        const ValueCell at = kValueCells[cell];
        // The unit boxes play no part here.
        texts[cell] = numberWithUnit(cellValue(state, at), kValueTablePrecision, baseUnit(at.row), separators);
    }
    return texts;
}

ValueTableTexts zeroValueTableTexts()
{
    ValueTableTexts texts;
    for (int cell = 0; cell < kValueLabelCount; ++cell)
        texts[cell] = zeroText(kValueCells[cell].row);
    return texts;
}

} // namespace motion
