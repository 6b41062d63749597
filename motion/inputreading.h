// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "separators.h"
#include "valuetable.h"

#include <array>
#include <string_view>

namespace motion {

struct MotionState;
class MessageList;

// The thirteen input fields in the order they are read: the start time and
// the five phase end times, the start distance and the five phase end
// distances, the start speed.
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

using InputTexts = std::array<std::string_view, kInputFieldCount>;

enum class FieldReading {
    Number,    // the text read; value and presence flag set
    Empty,     // presence flag cleared, value kept
    Malformed, // value and presence flag kept
};

using FieldReadings = std::array<FieldReading, kInputFieldCount>;

// Empties the message box, then reads every field into the entered values and
// presence flags. An empty or malformed start field adds its message, so the
// messages come in the order start time, start distance, start speed.
FieldReadings readInputs(MotionState &state, MessageList &messages, const InputTexts &texts,
                         const Separators &separators);

} // namespace motion
