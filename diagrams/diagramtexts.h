#pragma once

#include <string_view>

// The hint that "Diagramme" gives when nothing has been computed. The two
// lines form one sentence.
namespace diagrams::text {

inline constexpr std::string_view kNothingComputed1 =
    "Die Diagramme können nicht gezeichnet werden, da weder Geschwindigkeit noch Beschleunigung "
    "berechnet wurde. Geben Sie mindestens die Werte für Zeit und Weg der ersten Phase ein und "
    "klicken Sie";
inline constexpr std::string_view kNothingComputed2 =
    "anschließend auf den Button \"Zeichnen\". Überprüfen Sie außerdem, ob mindestens die erste "
    "Phase aktiviert ist.";

} // namespace diagrams::text
