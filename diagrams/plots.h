#pragma once

#include "canvas.h"
#include "motionstate.h"

namespace motion {
class MessageList;
}

namespace diagrams {

// The first picture of a diagram bitmap, before its value axis: the white
// field with its black frame, drawn with the canvas's initial white brush.
void prepareDiagram(Canvas &canvas);

// The value axis with its arrow head, the part left of the axis filled, in
// the canvas's current pen colour.
void drawValueAxis(Canvas &canvas);

// The empty diagram: white, framed, with the value axis. Leaves a black pen
// and a black brush.
void clearDiagram(Canvas &canvas);

// The v(t) and a(t) diagrams on freshly cleared canvases, after
// computeTimeScale. A coordinate that cannot be formed ends the drawing block
// that needs it; what was drawn stays.
void drawVelocityDiagram(motion::MotionState &state, Canvas &canvas);
void drawAccelerationDiagram(motion::MotionState &state, Canvas &canvas);

// Whether "Diagramme" draws: only after an error-free calculation in which
// phase 1 was computed. When nothing was computed it adds, once, the hint why
// nothing can be drawn; while the message box holds a message it does nothing.
bool mayDrawDiagrams(motion::MotionState &state, motion::MessageList &box);

// Both diagrams from scratch: clear, time scale, v(t), a(t).
void drawDiagrams(motion::MotionState &state, Canvas &velocity, Canvas &acceleration);

} // namespace diagrams
