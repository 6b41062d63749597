// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagramdescription.h"
#include "plots.h"

#include <gtest/gtest.h>

#include <cctype>

using motion::MotionState;

namespace {

// Checks the German sentences that describe the velocity and acceleration plots. A case's times,
// speeds and accelerations go into a motion state, drawDiagrams plots them, and what it returns
// for the two curves is turned into text and compared with the expected wording. The canvases are
// needed for drawing, but their pixels are not examined here. Expected texts are stored once, in
// German notation, and a convention's spell function converts them for the separators under test.
struct Case {
    const char *name;
    // Entry 0 of times and speeds is the start and entry i the end of phase i; acceleration entry
    // i holds throughout phase i. A later time of 0 marks a phase without an end time, so {0, 10,
    // 0, 25, 0, 0} has phases 1 and 3 only.
    motion::PointArray<double> times, speeds, accelerations;
    std::string velocity, acceleration;
};

// The texts below are written with German separators; with English ones the
// decimal comma and the grouping dot inside each number trade places, and
// nothing else changes.
std::string withEnglishSeparators(std::string text)
{
    // The cast matters because the bytes of "ü" and "²" can be negative as plain char, which
    // isdigit does not accept.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Starting at 1 and testing i + 1 keeps both neighbours inside the text, and an empty text
    // skips the loop.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        // Digits on both sides tell a separator from the full stop of a sentence: "1.000,0000 s."
        // becomes "1,000.0000 s.", its last dot untouched.
        if (!digit(text[i - 1]) || !digit(text[i + 1]))
            continue;
        if (text[i] == ',')
            text[i] = '.';
        else if (text[i] == '.')
            text[i] = ',';
    }
    return text;
}

struct Convention {
    const char *name;
    motion::Separators separators;
    // A plain function pointer is enough, since the lambda in the table captures nothing.
    std::string (*spell)(std::string german);
};

const Convention conventions[] = {
    {"German", motion::kGermanSeparators, [](std::string german) { return german; }},
    {"English", motion::kEnglishSeparators, withEnglishSeparators},
};

} // namespace

// What the plots reported, told with the value table's numbers.
TEST(DiagramDescription, NamesWhatThePlotsDrew)
{
    const std::string v = "Geschwindigkeit über der Zeit.";
    const std::string a = "Beschleunigung über der Zeit, in jeder Phase gleichbleibend.";
    // The last case pins the number format: 123456 reads 1,2346E0005, while -123.456 is rounded to
    // five significant digits and then padded to four decimals, giving -123,4600.
    const Case cases[] = {
        {"three phases",
         {0, 10, 20, 30, 0, 0},
         {0, 10, 10, 0, 0, 0},
         {0, 1, 0, -1, 0, 0},
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 10,0000 s: 10,0000 m/s."
             " Ende von Phase 2 bei 20,0000 s: 10,0000 m/s. Ende von Phase 3 bei 30,0000 s: 0,0000 m/s.",
         a + " Phase 1 von 0,0000 s bis 10,0000 s: 1,0000 m/s². Phase 2 von 10,0000 s bis 20,0000 s:"
             " 0,0000 m/s². Phase 3 von 20,0000 s bis 30,0000 s: -1,0000 m/s²."},
        {"a phase with time 0 is passed over, the next segment starts where the last ended",
         {0, 10, 0, 25, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0},
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 10,0000 s: 10,0000 m/s."
             " Ende von Phase 3 bei 25,0000 s: 0,0000 m/s.",
         a + " Phase 1 von 0,0000 s bis 10,0000 s: 1,0000 m/s². Phase 3 von 10,0000 s bis 25,0000 s:"
             " 0,0000 m/s²."},
        {"a body at rest: flat lines from the start to the latest time",
         {2, 10, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         v + " Alle Geschwindigkeiten sind gleich: eine waagrechte Linie bei 0,0000 m/s von 2,0000 s"
             " bis 10,0000 s. Ende von Phase 1 bei 10,0000 s: 0,0000 m/s.",
         a + " Alle Beschleunigungen sind gleich: eine waagrechte Linie bei 0,0000 m/s² von 2,0000 s"
             " bis 10,0000 s. Phase 1 von 2,0000 s bis 10,0000 s: 0,0000 m/s²."},
        {"phase 1 ending at time 0 draws no curve",
         {-10, 0, 0, 0, 0, 0},
         {0, 20, 0, 0, 0, 0},
         {0, 2, 0, 0, 0, 0},
         v + " Keine Kurve gezeichnet.",
         a + " Keine Kurve gezeichnet."},
        {"a time beyond the pixel range ends the curve",
         {0, 1e-300, -1e300, 0, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 2, 0, 0, 0, 0},
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 0,0000 s: 10,0000 m/s."
             " Danach bricht die Kurve ab.",
         a + " Phase 1 von 0,0000 s bis 0,0000 s: 2,0000 m/s². Danach bricht die Kurve ab."},
        {"grouped digits and the table's scientific form",
         {0, 1000, 0, 0, 0, 0},
         {0.5, 123456, 0, 0, 0, 0},
         {0, -123.456, 0, 0, 0, 0},
         v + " Anfang bei 0,0000 s: 0,5000 m/s. Ende von Phase 1 bei 1.000,0000 s: 1,2346E0005 m/s.",
         a + " Phase 1 von 0,0000 s bis 1.000,0000 s: -123,4600 m/s²."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The braces zero whatever the three assignments below leave unset.
        MotionState state{};
        state.time = c.times;
        state.speed = c.speeds;
        state.acceleration = c.accelerations;
        diagrams::Canvas velocity(1000, 230), acceleration(1000, 230);
        diagrams::Scales scales{};
        // Drawn once per case and described under both conventions, so the separators can affect
        // only the text.
        const diagrams::DrawnDiagrams drawn = diagrams::drawDiagrams(state, scales, velocity, acceleration);
        for (const Convention &convention : conventions) {
            SCOPED_TRACE(convention.name);
            EXPECT_EQ(diagrams::diagramDescription(drawn.velocity, convention.separators),
                      convention.spell(c.velocity));
            EXPECT_EQ(diagrams::diagramDescription(drawn.acceleration, convention.separators),
                      convention.spell(c.acceleration));
        }
    }
}
