// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The layout table written as known-layout.txt holds it: one line per
// control, menu entry, help popup and dialog, in the table's order, with
// columns separated by " | " and aligned within each section.
std::string knownLayoutText();
