// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace motion {

// Index 0 of every array is the start value, index k the value at the end of
// phase k. The phase-only arrays (Accel, PhaseReady, SortedAccels) keep the
// same indexing, so their element 0 is never used.
inline constexpr int kFirstPhase = 1;
inline constexpr int kLastPhase = 5;
inline constexpr int kPointCount = kLastPhase + 1;

template <typename T>
using PointArray = std::array<T, kPointCount>;

// The calculation variables of the program. One instance lives as long as the
// main window; the operations of motion/ and diagrams/ read and write it in
// place. Value-initialised ({}), everything is zero and every flag false.
struct MotionState {
    // As typed, in the unit of the field's input unit box.
    PointArray<double> EnteredTime{};
    PointArray<double> EnteredDistance{};
    double EnteredSpeed = 0.0;

    // 1 when the field's last reading that was not malformed found a number,
    // 0 when it found the field empty. Only ever 0 or 1, so sums of flags
    // count present fields.
    PointArray<std::int32_t> TimePresent{};
    PointArray<std::int32_t> DistancePresent{};
    std::int32_t SpeedPresent = 0;

    // Base units: s, m, m/s, m/s².
    PointArray<double> Time{};
    PointArray<double> Distance{};
    PointArray<double> Speed{};
    PointArray<double> Accel{};

    // Position of the next message line: the number of lines written since
    // the message box was last emptied.
    std::int32_t MessageCount = 0;

    PointArray<bool> PhaseReady{};

    // Diagram scales and the sorted copies they are derived from.
    PointArray<double> SortedTimes{};
    PointArray<double> SortedSpeeds{};
    PointArray<double> SortedAccels{};
    double TimeScale = 0.0;
    double SpeedScale = 0.0;
    double AccelScale = 0.0;
};

void clearPhaseReady(MotionState &state);

} // namespace motion
