// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One "Diagramme" on the core: the check whether it may draw, two clears,
// the scales and both plots.

#include "commands.h"
#include "diagramframe.h"

#include <benchmark/benchmark.h>

namespace {

void diagramme(benchmark::State &run)
{
    motion::MotionState state{};
    state.time = {0, 10, 20, 30, 40, 50};
    state.speed = {0, 20, 20, 10, 0, 0};
    state.acceleration = {0, 2, 0, -1, -1, 0};
    state.phaseReady = {false, true, true, true, true, true};
    diagrams::Scales scales{};
    motion::MessageList messages;
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    for (auto _ : run) {
        if (!commands::drawDiagrams(state, scales, messages, velocity, acceleration))
            run.SkipWithError("the diagrams were not drawn");
        benchmark::DoNotOptimize(velocity.bits());
        benchmark::DoNotOptimize(acceleration.bits());
    }
}
BENCHMARK(diagramme)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
