// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "motionstate.h"
#include "scales.h"

#include <optional>
#include <vector>

namespace diagrams {

enum class DiagramKind { Velocity, Acceleration };

// A phase whose piece of curve a plot drew: where the piece ends, and the
// speed there or the acceleration along it.
struct DrawnPhase {
    int phase = 0;
    double endTime = 0;
    double value = 0;

    friend bool operator==(const DrawnPhase &, const DrawnPhase &) = default;
};

// What a plot drew, told by the routine that drew it, for those who cannot
// see the picture.
struct DrawnDiagram {
    DiagramKind kind = DiagramKind::Velocity;
    // The time span runs from the start time on the value axis to the latest
    // time; the curve starts at `startValue`: the first speed, or the first
    // phase's acceleration.
    double startTime = 0;
    double latestTime = 0;
    double startValue = 0;
    // All values alike: the zero-scale picture, whose one line along the
    // bottom row stands in for the curve.
    bool zeroScale = false;
    // In drawing order. On the zero-scale line, every phase with a time.
    std::vector<DrawnPhase> phases;
    // Set when a coordinate that could not be formed ended the curve early:
    // the phase whose piece could not be drawn, or 0 when not even the time
    // axis and the curve's start could.
    std::optional<int> brokenOffAt;

    friend bool operator==(const DrawnDiagram &, const DrawnDiagram &) = default;
};

struct DrawnDiagrams {
    DrawnDiagram velocity;
    DrawnDiagram acceleration;
};

// The first picture of a diagram bitmap, before its value axis: the white
// field with its black frame, drawn with the canvas's initial white brush.
void prepareDiagram(Canvas &canvas);

// The value axis with its arrow head, the part left of the axis filled, in
// the canvas's current pen colour.
void drawValueAxis(Canvas &canvas);

// The time axis on `zeroRow` with its arrow head, in the current pen colour.
void drawTimeAxis(Canvas &canvas, int zeroRow);

// The empty diagram: white, framed, with the value axis. Leaves a black pen
// and a black brush.
void clearDiagram(Canvas &canvas);

// The v(t) and a(t) diagrams on freshly cleared canvases, after
// computeTimeScale. A coordinate that cannot be formed ends the drawing block
// that needs it; what was drawn stays.
DrawnDiagram drawVelocityDiagram(const motion::MotionState &state, Scales &scales, Canvas &canvas);
DrawnDiagram drawAccelerationDiagram(const motion::MotionState &state, Scales &scales, Canvas &canvas);

// Both diagrams from scratch: clear, time scale, v(t), a(t).
DrawnDiagrams drawDiagrams(const motion::MotionState &state, Scales &scales, Canvas &velocity, Canvas &acceleration);

} // namespace diagrams
