// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The functions the page calls (web/coreentry.cpp tells what each takes and
// answers). In the WebAssembly module they are exported under these names;
// a native build links them like any other function, for its tests.

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define TACHOPLAN_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define TACHOPLAN_EXPORT
#endif

extern "C" {

// The commands of the main window.
const char *tp_open(int lineColour);
const char *tp_calculate(const char *inputJson);
const char *tp_draw(const char *separatorsJson);
const char *tp_clearDiagrams();
const char *tp_clearAll();
const char *tp_changeDisplayUnit(int cell, const char *boxText, const char *separatorsJson);
const char *tp_coupledUnitFields(int startField);

// The layout table of both windows, with their menus, help popups and
// dialogs.
const char *tp_layout();

// The bitmaps: 0 the v(t) diagram, 1 the a(t) diagram, 2 the backdrop.
int tp_width(int which);
int tp_height(int which);
const std::uint8_t *tp_pixels(int which);
}
