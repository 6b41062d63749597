// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "separators.h"
#include "units.h"

#include <string>
#include <string_view>

namespace motion {

// What a value label shows after its display unit box changed to
// `boxText`: the base unit only for exactly the base unit's text, the
// alternative unit for every other text. Four significant digits at most.
std::string displayUnitText(Quantity quantity, std::string_view boxText, double baseValue,
                            const Separators &separators);

} // namespace motion
