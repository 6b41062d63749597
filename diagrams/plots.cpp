// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plots.h"

#include "diagramframe.h"
#include "scales.h"

namespace diagrams {
namespace {

using motion::kFirstPhase;
using motion::kLastPhase;

void drawValueAxisLines(Canvas &canvas)
{
    canvas.moveTo(kStartColumn, kBottomRow);
    canvas.lineTo(kStartColumn, kValueAxisTip);
    canvas.lineTo(kStartColumn - kArrowHalfWidth, kValueArrowBase);
    canvas.lineTo(kStartColumn + kArrowHalfWidth, kValueArrowBase);
    canvas.lineTo(kStartColumn, kValueAxisTip);
}

// The axis line splits the arrow head; the seed lies left of it, and the fill
// spreads only through horizontal and vertical neighbours, so the head's
// diagonal edges keep it in.
void fillValueAxisArrow(Canvas &canvas) { canvas.floodFill(kValueArrowSeedColumn, kValueArrowSeedRow, kBlack); }

void drawFrame(Canvas &canvas) { canvas.rectangle(0, 0, kDiagramWidth, kDiagramHeight); }

// The time axis on row `zero`, its arrow head's corners on rows `upper` and
// `lower`. Stops before the first row that could not be formed; tells whether
// it drew all.
bool drawTimeAxisLines(Canvas &canvas, std::optional<std::int32_t> zero, std::optional<std::int32_t> upper,
                       std::optional<std::int32_t> lower)
{
    if (!zero)
        return false;
    canvas.moveTo(kStartColumn, *zero);
    canvas.lineTo(kTimeAxisEnd, *zero);
    if (!upper)
        return false;
    canvas.lineTo(kArrowBase, *upper);
    if (!lower)
        return false;
    canvas.lineTo(kArrowBase, *lower);
    canvas.lineTo(kTimeAxisEnd, *zero);
    return true;
}

// The phase-end marks from row `top` down, each column counted on from the
// previous one; none when `top` could not be formed.
void drawMarks(const Coordinates &at, Canvas &canvas, std::optional<std::int32_t> top)
{
    canvas.setPenColour(kBlack);
    if (!top)
        return;
    std::int32_t x = kStartColumn;
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        const auto column = at.markColumn(phase, x);
        if (!column)
            return;
        x = *column;
        canvas.moveTo(x, *top);
        canvas.lineTo(x, wrappingAdd(*top, kMarkLength));
    }
}

// A phase ending at time exactly 0 counts as switched off: it has no piece of
// curve.
bool hasCurvePiece(const motion::MotionState &state, int phase) { return state.time[phase] != 0; }

// The red curve from the start column at `startValue` to the end of every
// phase with a piece. A polyline through the phase ends, or with `steps` one horizontal
// segment per phase at its own level, each starting where the previous one
// ended; the changes of level are not drawn.
struct Curve {
    DiagramKind kind;
    double startValue;
    const motion::PointArray<double> &values;
    bool steps;
};

// Time axis, curve and marks of a diagram whose values are all alike (all
// zero, or all equal and negative): everything along the bottom row, the
// curve one line over the whole time span.
void drawZeroScalePicture(const motion::MotionState &state, const Coordinates &at, Canvas &canvas,
                          const Curve &curve, DrawnDiagram &drawn)
{
    drawn.zeroScale = true;
    canvas.setPenColour(kBlack);
    drawTimeAxis(canvas, kBottomRow);
    canvas.setPenColour(kRed);
    canvas.moveTo(kStartColumn, kBottomRow);
    canvas.lineTo(kEndColumn, kBottomRow);
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        if (hasCurvePiece(state, phase))
            drawn.phases.push_back({phase, state.time[phase], curve.values[phase]});
    }
    drawMarks(at, canvas, kBottomRow - kMarkHalfLength);
}

void drawCurve(const motion::MotionState &state, const Coordinates &at, Canvas &canvas, const Curve &curve,
               DrawnDiagram &drawn)
{
    const auto start = at.row(curve.startValue);
    if (!start) {
        drawn.brokenOffAt = 0;
        return;
    }
    canvas.moveTo(kStartColumn, *start);
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        if (!hasCurvePiece(state, phase))
            continue;
        if (curve.steps) {
            const auto level = at.row(curve.values[phase]);
            if (!level) {
                drawn.brokenOffAt = phase;
                return;
            }
            canvas.moveTo(canvas.penPosition().x, *level);
        }
        const auto x = at.column(state.time[phase]);
        const auto y = at.row(curve.values[phase]);
        if (!x || !y) {
            drawn.brokenOffAt = phase;
            return;
        }
        canvas.lineTo(*x, *y);
        drawn.phases.push_back({phase, state.time[phase], curve.values[phase]});
    }
    canvas.setPenColour(kBlack);
}

// Draws the time axis at the zero level and then the curve; ends at the first
// coordinate that cannot be formed, leaving the pen as it was then.
void drawTimeAxisAndCurve(const motion::MotionState &state, const Coordinates &at, Canvas &canvas,
                          const Curve &curve, DrawnDiagram &drawn)
{
    canvas.setPenColour(kBlack);
    if (!drawTimeAxisLines(canvas, at.level(kZeroLevelAddend), at.level(kArrowUpperAddend),
                           at.level(kArrowLowerAddend))) {
        drawn.brokenOffAt = 0;
        return;
    }
    canvas.setPenColour(kRed);
    drawCurve(state, at, canvas, curve, drawn);
}

// The steps both diagrams share. With a zero scale no level can be formed, so
// the zero-scale picture takes the place of the time axis and the curve. The
// value axis is drawn in the pen the curve block left unless
// `blackValueAxis`: red after a fault inside the v(t) curve.
DrawnDiagram drawDiagram(const motion::MotionState &state, const Scales &scales, const Coordinates &at, double scale,
                         Canvas &canvas, const Curve &curve, bool blackValueAxis)
{
    DrawnDiagram drawn;
    drawn.kind = curve.kind;
    drawn.startTime = state.time[0];
    drawn.latestTime = scales.sortedTimes[kLastPhase];
    drawn.startValue = curve.startValue;
    if (scale == 0)
        drawZeroScalePicture(state, at, canvas, curve, drawn);
    else
        drawTimeAxisAndCurve(state, at, canvas, curve, drawn);
    if (blackValueAxis)
        canvas.setPenColour(kBlack);
    drawValueAxisLines(canvas);
    fillValueAxisArrow(canvas);
    drawMarks(at, canvas, at.level(kMarkTopAddend));
    return drawn;
}

} // namespace

void prepareDiagram(Canvas &canvas)
{
    canvas.setPenColour(kBlack);
    drawFrame(canvas);
}

void drawValueAxis(Canvas &canvas)
{
    drawValueAxisLines(canvas);
    canvas.setBrushColour(kBlack);
    fillValueAxisArrow(canvas);
}

void drawTimeAxis(Canvas &canvas, int zeroRow)
{
    drawTimeAxisLines(canvas, zeroRow, wrappingAdd(zeroRow, -kArrowHalfWidth), wrappingAdd(zeroRow, kArrowHalfWidth));
}

void clearDiagram(Canvas &canvas)
{
    canvas.setBrushColour(kWhite);
    drawFrame(canvas);
    canvas.setPenColour(kBlack);
    drawValueAxis(canvas);
}

DrawnDiagram drawVelocityDiagram(const motion::MotionState &state, Scales &scales, Canvas &canvas)
{
    scales.speedScale = valueScale(state.speed, scales.sortedSpeeds);
    const Coordinates at(state, scales.timeScale, scales.speedScale, scales.sortedSpeeds[kLastPhase]);
    return drawDiagram(state, scales, at, scales.speedScale, canvas,
                       {DiagramKind::Velocity, state.speed[0], state.speed, false}, false);
}

DrawnDiagram drawAccelerationDiagram(const motion::MotionState &state, Scales &scales, Canvas &canvas)
{
    const std::span<const double> accelerations(state.acceleration.data() + kFirstPhase, kLastPhase);
    const std::span<double> sorted(scales.sortedAccelerations.data() + kFirstPhase, kLastPhase);
    scales.accelerationScale = valueScale(accelerations, sorted);
    const Coordinates at(state, scales.timeScale, scales.accelerationScale, scales.sortedAccelerations[kLastPhase]);
    return drawDiagram(state, scales, at, scales.accelerationScale, canvas,
                       {DiagramKind::Acceleration, state.acceleration[kFirstPhase], state.acceleration, true}, true);
}

DrawnDiagrams drawDiagrams(const motion::MotionState &state, Scales &scales, Canvas &velocity, Canvas &acceleration)
{
    clearDiagram(velocity);
    clearDiagram(acceleration);
    computeTimeScale(state, scales);
    DrawnDiagrams drawn;
    drawn.velocity = drawVelocityDiagram(state, scales, velocity);
    drawn.acceleration = drawAccelerationDiagram(state, scales, acceleration);
    return drawn;
}

} // namespace diagrams
