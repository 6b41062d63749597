// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core of one "Berechnen": read the thirteen field texts, convert, check,
// compute and format the 23 value labels, without widgets.

#include "commands.h"

#include <benchmark/benchmark.h>

namespace {

void berechnen(benchmark::State &run)
{
    // Five ticked phases in mixed units, as a student would type them.
    commands::InputTable input;
    input.fields = {"0", "10", "0,02", "30", "40,5", "1E2", "0", "100", "0,3", "450", "500", "500,25", "3,6"};
    input.units.fill("s");
    for (int point = 0; point <= motion::kLastPhase; ++point)
        input.units[motion::endDistanceField(point)] = "m";
    input.units[motion::endTimeField(2)] = "h";
    input.units[motion::endDistanceField(2)] = "km";
    input.units[motion::kStartSpeedField] = "km/h";
    input.phaseSwitches = {false, true, true, true, true, true};

    motion::MotionState state{};
    motion::MessageList messages;
    for (auto _ : run) {
        commands::CalculationResult result = commands::calculate(state, messages, input, motion::kGermanSeparators);
        if (!result.valueTable)
            run.SkipWithError("the exercise did not fill the value table");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(berechnen);

} // namespace

BENCHMARK_MAIN();
