// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The German texts of the diagrams: the pieces of the spoken descriptions.
namespace diagrams::text {

// The descriptions: a heading, then the curve told piece by piece, e.g.
// "Ende von Phase 2 bei 20,0000 s: 5,0000 m/s." or "Phase 2 von 10,0000 s bis
// 20,0000 s: 0,5000 m/s².", or the zero-scale line, e.g. "Alle
// Geschwindigkeiten sind gleich: eine waagrechte Linie bei 0,0000 m/s von
// 0,0000 s bis 10,0000 s."
inline constexpr std::string_view kEmptyDiagram = "Das Diagramm ist leer.";
inline constexpr std::string_view kVelocityHeading = "Geschwindigkeit über der Zeit.";
inline constexpr std::string_view kAccelerationHeading =
    "Beschleunigung über der Zeit, in jeder Phase gleichbleibend.";
inline constexpr std::string_view kAllSpeeds = "Alle Geschwindigkeiten";
inline constexpr std::string_view kAllAccelerations = "Alle Beschleunigungen";
inline constexpr std::string_view kAlikeLineAt = " sind gleich: eine waagrechte Linie bei ";
inline constexpr std::string_view kCurveStartsAt = " Anfang bei ";
inline constexpr std::string_view kEndOfPhase = " Ende von Phase ";
inline constexpr std::string_view kPhase = " Phase ";
inline constexpr std::string_view kAt = " bei ";
inline constexpr std::string_view kFrom = " von ";
inline constexpr std::string_view kTo = " bis ";
inline constexpr std::string_view kNoCurve = " Keine Kurve gezeichnet.";
inline constexpr std::string_view kCurveBreaksOff = " Danach bricht die Kurve ab.";

} // namespace diagrams::text
