// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputfields.h"
#include "separators.h"

#include <array>
#include <string_view>

namespace motion {

struct MotionState;
class MessageList;

// The texts of the input fields, in reading order.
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
