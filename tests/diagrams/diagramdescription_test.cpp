#include "diagramdescription.h"
#include "plots.h"

#include <gtest/gtest.h>

using motion::MotionState;

namespace {

struct Case {
    const char *name;
    motion::PointArray<double> times, speeds, accels;
    motion::Separators separators;
    std::string velocity, acceleration;
};

} // namespace

// The descriptions are read after the plots drew, from the scales they left.
TEST(DiagramDescription, NamesWhatThePlotsDrew)
{
    const std::string v = "Geschwindigkeit über der Zeit.";
    const std::string a = "Beschleunigung über der Zeit, in jeder Phase gleichbleibend.";
    const Case cases[] = {
        {"three phases",
         {0, 10, 20, 30, 0, 0},
         {0, 10, 10, 0, 0, 0},
         {0, 1, 0, -1, 0, 0},
         motion::kGermanSeparators,
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 10,0000 s: 10,0000 m/s."
             " Ende von Phase 2 bei 20,0000 s: 10,0000 m/s. Ende von Phase 3 bei 30,0000 s: 0,0000 m/s.",
         a + " Phase 1 von 0,0000 s bis 10,0000 s: 1,0000 m/s². Phase 2 von 10,0000 s bis 20,0000 s:"
             " 0,0000 m/s². Phase 3 von 20,0000 s bis 30,0000 s: -1,0000 m/s²."},
        {"a phase with time 0 is passed over, the next segment starts where the last ended",
         {0, 10, 0, 25, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0},
         motion::kGermanSeparators,
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 10,0000 s: 10,0000 m/s."
             " Ende von Phase 3 bei 25,0000 s: 0,0000 m/s.",
         a + " Phase 1 von 0,0000 s bis 10,0000 s: 1,0000 m/s². Phase 3 von 10,0000 s bis 25,0000 s:"
             " 0,0000 m/s²."},
        {"a body at rest: flat lines from the start to the latest time",
         {2, 10, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0},
         motion::kGermanSeparators,
         v + " Alle Geschwindigkeiten sind gleich: eine waagrechte Linie bei 0,0000 m/s von 2,0000 s"
             " bis 10,0000 s. Ende von Phase 1 bei 10,0000 s: 0,0000 m/s.",
         a + " Alle Beschleunigungen sind gleich: eine waagrechte Linie bei 0,0000 m/s² von 2,0000 s"
             " bis 10,0000 s. Phase 1 von 2,0000 s bis 10,0000 s: 0,0000 m/s²."},
        {"phase 1 ending at time 0 draws no curve",
         {-10, 0, 0, 0, 0, 0},
         {0, 20, 0, 0, 0, 0},
         {0, 2, 0, 0, 0, 0},
         motion::kGermanSeparators,
         v + " Keine Kurve gezeichnet.",
         a + " Keine Kurve gezeichnet."},
        {"a time beyond the pixel range ends the curve",
         {0, 1e-300, -1e300, 0, 0, 0},
         {0, 10, 0, 0, 0, 0},
         {0, 2, 0, 0, 0, 0},
         motion::kGermanSeparators,
         v + " Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 0,0000 s: 10,0000 m/s."
             " Danach bricht die Kurve ab.",
         a + " Phase 1 von 0,0000 s bis 0,0000 s: 2,0000 m/s². Danach bricht die Kurve ab."},
        {"the window's separators and the table's scientific form",
         {0, 1000, 0, 0, 0, 0},
         {0.5, 123456, 0, 0, 0, 0},
         {0, -123.456, 0, 0, 0, 0},
         motion::kEnglishSeparators,
         v + " Anfang bei 0.0000 s: 0.5000 m/s. Ende von Phase 1 bei 1,000.0000 s: 1.2346E0005 m/s.",
         a + " Phase 1 von 0.0000 s bis 1,000.0000 s: -123.4600 m/s²."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MotionState state{};
        state.Time = c.times;
        state.Speed = c.speeds;
        state.Accel = c.accels;
        diagrams::Canvas velocity(1000, 230), acceleration(1000, 230);
        diagrams::drawDiagrams(state, velocity, acceleration);
        EXPECT_EQ(diagrams::velocityDiagramDescription(state, c.separators), c.velocity);
        EXPECT_EQ(diagrams::accelerationDiagramDescription(state, c.separators), c.acceleration);
    }
}
