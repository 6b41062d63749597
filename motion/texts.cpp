// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

namespace motion::text {
namespace {

// Builds the phase messages by setting the phase's digit between fixed German text. Three of the
// four share withPhase; previousPhaseNotActive joins its own, since it names the preceding phase,
// and does so twice.
std::string withPhase(std::string_view before, int phase, std::string_view after)
{
    std::string message(before);
    // One character holds the number, so the phase must lie in 0 to 9; 10 would give ':'.
    message += static_cast<char>('0' + phase);
    message += after;
    return message;
}

} // namespace

std::string bothEntriesMissing(int phase)
{
    return withPhase("Es fehlen für die Zeit (t) und den zurückgelegten Weg (s) die Einträge in der Phase ",
                     phase, ".");
}

std::string oneEntryMissing(int phase)
{
    return withPhase("Es fehlt ein Eintrag in der Phase ", phase,
                     ". Es müssen beide Werte für Zeit (t) und Weg (s) eingetragen werden");
}

std::string noTimePassed(int phase)
{
    return withPhase("Es ist keine Zeit während der Phase ", phase,
                     " vergangen. Daher kann weder Geschwindigkeit noch Beschleunigung berechnet werden.");
}

std::string previousPhaseNotActive(int phase)
{
    // For phase 3 this is '0' + 3 - 1, the digit 2. checkPhases asks only for phases after the
    // first.
    const std::string previous(1, static_cast<char>('0' + phase - 1));
    return "Die Phase " + previous + " ist nicht aktiviert. Bitte setzen Sie den Haken links von \"Phase "
           + previous + "\".";
}

} // namespace motion::text
