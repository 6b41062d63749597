// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace motion {

// How a step of "Berechnen" that stores results ended.
enum class Outcome {
    Done,
    // A result exceeded the double range. The value concerned keeps what it
    // held, and nothing after it has run.
    Overflow,
};

} // namespace motion
