// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "valuetable.h"

namespace motion {

// The thirteen input fields in the order they are read: the start time and
// the five phase end times, the start distance and the five phase end
// distances, the start speed. Each field has an input unit box of the same
// index.
inline constexpr int kInputFieldCount = 13;
inline constexpr int kStartTimeField = 0;
inline constexpr int kStartDistanceField = 6;
inline constexpr int kStartSpeedField = 12;
constexpr int endTimeField(int phase) { return kStartTimeField + phase; }
constexpr int endDistanceField(int phase) { return kStartDistanceField + phase; }

// The value an input field takes.
constexpr ValueCell inputCell(int field)
{
    if (field < kStartDistanceField)
        return {field - kStartTimeField, ValueRow::Time};
    if (field < kStartSpeedField)
        return {field - kStartDistanceField, ValueRow::Distance};
    return {0, ValueRow::Speed};
}

} // namespace motion
