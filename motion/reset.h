// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace motion {

struct MotionState;

// Back to a blank exercise: entered and computed values zero, no phase
// ready. Presence flags, sorted copies and scales stay as they are.
void resetValues(MotionState &state);

} // namespace motion
