#include "plots.h"

#include "diagramframe.h"
#include "diagramtexts.h"
#include "messagelist.h"
#include "scales.h"


namespace diagrams {
namespace {

using motion::kFirstPhase;
using motion::kLastPhase;

void drawValueAxisLines(Canvas &canvas)
{
    canvas.moveTo(kStartColumn, kBottomRow);
    canvas.lineTo(5, 5);
    canvas.lineTo(2, 12);
    canvas.lineTo(8, 12);
    canvas.lineTo(5, 5);
}

// The axis line splits the arrow head; the seed lies left of it, and the fill
// spreads only through horizontal and vertical neighbours, so the head's
// diagonal edges keep it in.
void fillValueAxisArrow(Canvas &canvas) { canvas.floodFill(4, 10, kBlack); }

void drawFrame(Canvas &canvas) { canvas.rectangle(0, 0, kDiagramWidth, kDiagramHeight); }

// Time axis, curve and marks of a diagram whose values are all zero (or all
// equal and negative): everything along the bottom row.
void drawZeroScalePicture(const Coordinates &at, Canvas &canvas)
{
    canvas.setPenColour(kBlack);
    canvas.moveTo(kStartColumn, kBottomRow);
    canvas.lineTo(kTimeAxisEnd, kBottomRow);
    canvas.lineTo(kArrowBase, kBottomRow - 3);
    canvas.lineTo(kArrowBase, kBottomRow + 3);
    canvas.lineTo(kTimeAxisEnd, kBottomRow);
    canvas.setPenColour(kRed);
    canvas.moveTo(kStartColumn, kBottomRow);
    canvas.lineTo(kStartColumn + kTimeSpan, kBottomRow);
    canvas.setPenColour(kBlack);

    std::int32_t x = kStartColumn;
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        const auto column = at.markColumn(k, x);
        if (!column)
            return;
        x = *column;
        canvas.moveTo(x, kBottomRow - 5);
        canvas.lineTo(x, kBottomRow + 5);
    }
}

// The red curve from column 5 at `startValue` to the end of every phase whose
// time is not 0. A polyline through the phase ends, or with `steps` one
// horizontal segment per phase at its own level, each starting where the
// previous one ended; the changes of level are not drawn.
struct Curve {
    double startValue;
    const motion::PointArray<double> &values;
    bool steps;
};

void drawCurve(const motion::MotionState &state, const Coordinates &at, Canvas &canvas, const Curve &curve)
{
    const auto start = at.row(curve.startValue);
    if (!start)
        return;
    canvas.moveTo(kStartColumn, *start);
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        if (state.Time[k] == 0)
            continue;
        if (curve.steps) {
            const auto level = at.row(curve.values[k]);
            if (!level)
                return;
            canvas.moveTo(canvas.penPosition().x, *level);
        }
        const auto x = at.column(state.Time[k]);
        const auto y = at.row(curve.values[k]);
        if (!x || !y)
            return;
        canvas.lineTo(*x, *y);
    }
    canvas.setPenColour(kBlack);
}

// Draws the time axis at the zero level and then the curve; ends at the first
// coordinate that cannot be formed, leaving the pen as it was then.
void drawTimeAxisAndCurve(const motion::MotionState &state, const Coordinates &at, Canvas &canvas,
                          const Curve &curve)
{
    canvas.setPenColour(kBlack);
    const auto zero = at.level(kZeroLevelAddend);
    if (!zero)
        return;
    canvas.moveTo(kStartColumn, *zero);
    canvas.lineTo(kTimeAxisEnd, *zero);
    const auto upper = at.level(kArrowUpperAddend);
    if (!upper)
        return;
    canvas.lineTo(kArrowBase, *upper);
    const auto lower = at.level(kArrowLowerAddend);
    if (!lower)
        return;
    canvas.lineTo(kArrowBase, *lower);
    const auto tip = at.level(kZeroLevelAddend);
    if (!tip)
        return;
    canvas.lineTo(kTimeAxisEnd, *tip);
    canvas.setPenColour(kRed);
    drawCurve(state, at, canvas, curve);
}

void drawMarks(const Coordinates &at, Canvas &canvas)
{
    canvas.setPenColour(kBlack);
    std::int32_t x = kStartColumn;
    for (int k = kFirstPhase; k <= kLastPhase; ++k) {
        const auto top = at.level(kMarkTopAddend);
        if (!top)
            return;
        const auto column = at.markColumn(k, x);
        if (!column)
            return;
        x = *column;
        canvas.moveTo(x, *top);
        canvas.lineTo(x, wrappingAdd(*top, kMarkLength));
    }
}

// The steps both diagrams share. The value axis is drawn in the pen the curve
// block left unless `blackValueAxis`: red after a fault inside the v(t) curve.
void drawDiagram(const motion::MotionState &state, const Coordinates &at, double scale, Canvas &canvas,
                 const Curve &curve, bool blackValueAxis)
{
    if (scale == 0)
        drawZeroScalePicture(at, canvas);
    drawTimeAxisAndCurve(state, at, canvas, curve);
    if (blackValueAxis)
        canvas.setPenColour(kBlack);
    drawValueAxisLines(canvas);
    fillValueAxisArrow(canvas);
    drawMarks(at, canvas);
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

void clearDiagram(Canvas &canvas)
{
    canvas.setBrushColour(kWhite);
    drawFrame(canvas);
    canvas.setPenColour(kBlack);
    drawValueAxis(canvas);
}

void drawVelocityDiagram(motion::MotionState &state, Canvas &canvas)
{
    state.SpeedScale = valueScale(state.Speed, state.SortedSpeeds);
    const Coordinates at(state, state.SpeedScale, state.SortedSpeeds[kLastPhase]);
    drawDiagram(state, at, state.SpeedScale, canvas, {state.Speed[0], state.Speed, false}, false);
}

void drawAccelerationDiagram(motion::MotionState &state, Canvas &canvas)
{
    const std::span<const double> accels(state.Accel.data() + kFirstPhase, kLastPhase);
    const std::span<double> sorted(state.SortedAccels.data() + kFirstPhase, kLastPhase);
    state.AccelScale = valueScale(accels, sorted);
    const Coordinates at(state, state.AccelScale, state.SortedAccels[kLastPhase]);
    drawDiagram(state, at, state.AccelScale, canvas, {state.Accel[kFirstPhase], state.Accel, true}, true);
}

bool mayDrawDiagrams(motion::MotionState &state, motion::MessageList &box)
{
    // Every message text is non-empty, so an empty line 0 means that the
    // last calculation reported nothing.
    if (!box.line(0).empty())
        return false;
    if (state.PhaseReady[kFirstPhase])
        return true;
    bool hintShown = false;
    for (int i = 1; i <= state.MessageCount; ++i) {
        if (box.line(i) == text::kNothingComputed2)
            hintShown = true;
    }
    if (!hintShown) {
        box.insert(state.MessageCount, std::string(text::kNothingComputed1));
        box.insert(state.MessageCount + 1, std::string(text::kNothingComputed2));
        state.MessageCount += 2;
    }
    return false;
}

void drawDiagrams(motion::MotionState &state, Canvas &velocity, Canvas &acceleration)
{
    clearDiagram(velocity);
    clearDiagram(acceleration);
    computeTimeScale(state);
    drawVelocityDiagram(state, velocity);
    drawAccelerationDiagram(state, acceleration);
}

} // namespace diagrams
