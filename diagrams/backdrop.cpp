// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backdrop.h"

namespace diagrams {

void drawBackdropLines(Canvas &backdrop, Colour lineColour)
{
    backdrop.setPenColour(lineColour);

    // One closed path; the horizontal edges are two bitmap rows thick, since
    // the stretching drops about one row in five.
    backdrop.setPenWidth(2);
    backdrop.moveTo(kTableLeft, kTableTop);
    backdrop.lineTo(kTableRight, kTableTop);
    backdrop.setPenWidth(1);
    backdrop.lineTo(kTableRight, kTableBottom);
    backdrop.setPenWidth(2);
    backdrop.lineTo(kTableLeft, kTableBottom);
    backdrop.setPenWidth(1);
    backdrop.lineTo(kTableLeft, kTableTop);

    for (const TableSeparator &separator : kTableSeparators) {
        backdrop.moveTo(separator.column, kTableTop);
        backdrop.lineTo(separator.column, separator.upperEnd);
        backdrop.moveTo(separator.column, kSeparatorsLowerStart);
        backdrop.lineTo(separator.column, kTableBottom);
    }
}

} // namespace diagrams
