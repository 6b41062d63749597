// The core of one "Berechnen": read the thirteen field texts, convert, check,
// compute and format the 23 value labels, without widgets.

#include "inputreading.h"
#include "kinematics.h"
#include "messagebox.h"
#include "phasechecks.h"

#include <benchmark/benchmark.h>

namespace {

void berechnen(benchmark::State &run)
{
    // Five ticked phases in mixed units, as a student would type them.
    const motion::InputTexts texts = {"0",     "10", "0,02", "30", "40,5", "1E2", "0",
                                      "100",   "0,3", "450", "500", "500,25", "3,6"};
    motion::UnitTexts units;
    units.fill("s");
    for (int k = 0; k <= motion::kLastPhase; ++k)
        units[motion::endDistanceField(k)] = "m";
    units[motion::endTimeField(2)] = "h";
    units[motion::endDistanceField(2)] = "km";
    units[motion::kStartSpeedField] = "km/h";
    const motion::PhaseTicks ticks = {false, true, true, true, true, true};

    motion::MotionState state{};
    motion::MessageBox box;
    for (auto _ : run) {
        box.clear();
        motion::clearPhaseReady(state);
        motion::readInputs(state, box, texts, motion::kGermanSeparators);
        motion::normalizeUnits(state, units);
        motion::checkPhases(state, box, ticks);
        motion::computePhases(state);
        motion::ValueTableTexts labels = motion::valueTableTexts(state, motion::kGermanSeparators);
        benchmark::DoNotOptimize(labels);
    }
}
BENCHMARK(berechnen);

} // namespace

BENCHMARK_MAIN();
