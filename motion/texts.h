// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The German texts of the calculation: its messages, the zero texts of the
// value table and the overflow error.
namespace motion::text {

inline constexpr std::string_view kMissingStartTime = "Fehlende Anfangszeit.";
inline constexpr std::string_view kMalformedStartTime = "Falsche Eingabe der Anfangszeit.";
inline constexpr std::string_view kMissingStartDistance = "Fehlender Anfangsweg.";
inline constexpr std::string_view kMalformedStartDistance = "Falsche Eingabe des Anfangsweges.";
inline constexpr std::string_view kMissingStartSpeed = "Fehlende Anfangsgeschwindigkeit.";
inline constexpr std::string_view kMalformedStartSpeed = "Falsche Eingabe der Anfangsgeschwindigkeit.";

inline constexpr std::string_view kNegativeStartTime =
    "Die Anfangszeit ist negativ. Die Anfangszeit muss mindestens 0 sein.";

// The phase messages name their phase by its digit.
std::string bothEntriesMissing(int phase);
std::string oneEntryMissing(int phase);
std::string noTimePassed(int phase);
std::string previousPhaseNotActive(int phase);

// What a value label shows before the first calculation and after a reset,
// whatever the locale.
inline constexpr std::string_view kZeroTime = "0,0000 s";
inline constexpr std::string_view kZeroDistance = "0,0000 m";
inline constexpr std::string_view kZeroSpeed = "0,0000 m/s";
inline constexpr std::string_view kZeroAcceleration = "0,0000 m/s²";

inline constexpr std::string_view kFloatingPointOverflow = "Gleitkommaüberlauf.";

} // namespace motion::text
