// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace motion {

// Index 0 of every array is the start value, index k the value at the end of
// phase k. The phase-only arrays (acceleration, phaseReady) keep the same
// indexing, so their element 0 is never used.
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
    PointArray<double> enteredTime{};
    PointArray<double> enteredDistance{};
    double enteredSpeed = 0.0;

    // True when the field's last reading that was not malformed found a
    // number, false when it found the field empty.
    PointArray<bool> timePresent{};
    PointArray<bool> distancePresent{};
    bool speedPresent = false;

    // Base units: s, m, m/s, m/s².
    PointArray<double> time{};
    PointArray<double> distance{};
    PointArray<double> speed{};
    PointArray<double> acceleration{};

    PointArray<bool> phaseReady{};
};

void clearPhaseReady(MotionState &state);

} // namespace motion
