// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// The German texts of the commands: the hint that "Diagramme" gives when
// nothing has been computed.
namespace commands::text {

// The hint's two lines form one sentence.
inline constexpr std::array<std::string_view, 2> kNothingComputed = {
    "Die Diagramme können nicht gezeichnet werden, da weder Geschwindigkeit noch Beschleunigung "
    "berechnet wurde. Geben Sie mindestens die Werte für Zeit und Weg der ersten Phase ein und "
    "klicken Sie",
    "anschließend auf den Button \"Zeichnen\". Überprüfen Sie außerdem, ob mindestens die erste "
    "Phase aktiviert ist.",
};

} // namespace commands::text
