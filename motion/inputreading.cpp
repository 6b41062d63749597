// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputreading.h"

#include "messagelist.h"
#include "motionstate.h"
#include "numbersyntax.h"
#include "texts.h"

namespace motion {
namespace {

// Where the reading of one field goes. The pointers lead into the MotionState handed to
// fieldTargets(), which must outlive the table.
struct FieldTarget {
    double *value;
    bool *present;
    std::string_view missingMessage;   // empty for the phase fields,
    std::string_view malformedMessage; // which report nothing
};

std::array<FieldTarget, kInputFieldCount> fieldTargets(MotionState &state)
{
    // The pointers start out unset, so every entry must be filled below: points 0 to 5 give
    // indices 0 to 5 for the times and 6 to 11 for the distances, and the speed takes 12.
    std::array<FieldTarget, kInputFieldCount> targets;
    for (int point = 0; point <= kLastPhase; ++point) {
        targets[endTimeField(point)] = {&state.enteredTime[point], &state.timePresent[point], {}, {}};
        targets[endDistanceField(point)] = {&state.enteredDistance[point], &state.distancePresent[point], {}, {}};
    }
    // Has to follow the loop, which writes empty messages for the start fields too.
    targets[kStartTimeField].missingMessage = text::kMissingStartTime;
    targets[kStartTimeField].malformedMessage = text::kMalformedStartTime;
    targets[kStartDistanceField].missingMessage = text::kMissingStartDistance;
    targets[kStartDistanceField].malformedMessage = text::kMalformedStartDistance;
    targets[kStartSpeedField] = {&state.enteredSpeed, &state.speedPresent, text::kMissingStartSpeed,
                                 text::kMalformedStartSpeed};
    return targets;
}

} // namespace

FieldReadings readInputs(MotionState &state, MessageList &messages, const InputTexts &texts,
                         const Separators &separators)
{
    messages.clear();

    const auto targets = fieldTargets(state);
    FieldReadings readings{};
    for (int field = 0; field < kInputFieldCount; ++field) {
        const FieldTarget &target = targets[field];
        const std::string_view fieldText = texts[field];
        std::string_view message;
        // Blanks alone are not empty: they go to parseNumber(), which finds neither digit nor
        // separator, and so count as malformed.
        if (fieldText.empty()) {
            readings[field] = FieldReading::Empty;
            *target.present = false;
            message = target.missingMessage;
        } else if (const auto value = parseNumber(fieldText, separators.decimal)) {
            readings[field] = FieldReading::Number;
            *target.value = *value;
            *target.present = true;
        } else {
            // After "12" and then "1x" the state still holds 12 with its flag true; for a phase
            // field just the returned reading tells that the text is now malformed.
            readings[field] = FieldReading::Malformed;
            message = target.malformedMessage;
        }
        if (!message.empty())
            messages.add(message);
    }
    return readings;
}

} // namespace motion
