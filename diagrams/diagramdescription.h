// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plots.h"
#include "separators.h"

#include <string>

namespace diagrams {

// What a screen reader says about a diagram image: German sentences that
// name what the picture shows, with the value table's number texts and base
// units, so that a listener hears the same numbers the table shows.

// An image showing only its frame and value axis.
std::string emptyDiagramDescription();

// The picture a plot reported: the phases whose curve pieces were drawn, each
// with its end time and its speed or acceleration.
std::string diagramDescription(const DrawnDiagram &drawn, const motion::Separators &separators);

} // namespace diagrams
