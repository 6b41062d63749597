// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The functions the page calls. Each answers with a JSON text in UTF-8,
// valid until the next call. In the WebAssembly module they are exported
// under these names; a native build links them like any other function, for
// its tests.

#include <cstdint>

#ifdef __wasm__
// The build hides every other function of the module (CMakeLists.txt) and
// exports the ones that stay visible (web/CMakeLists.txt).
#define TACHOPLAN_EXPORT __attribute__((visibility("default")))
#else
#define TACHOPLAN_EXPORT
#endif

// Indices are the core's: the 13 input fields in reading order
// (motion/inputfields.h), the 23 value cells (motion::kValueCells), the
// phase switches 1 to 5 as "ticks" [5 booleans]. Separators come as
// {"decimal":",","group":"."}, "group" empty where digits are not grouped.
// A call the page got wrong answers {"error":"..."} and changes nothing.
extern "C" {

// The window as it opens; lineColour 0xRRGGBB draws the tables' lines.
// {"fields":[13],"ticks":[5],"valueTable":[23],"messages":[lines],
//  "descriptions":{"velocity":"...","acceleration":"..."}}
const char *tp_open(int lineColour);
// "Berechnen". In: {"fields":[13],"units":[13],"ticks":[5],"decimal","group"}.
// {"fieldLooks":[13 × null (left as it is) or the index of its look],
//  "looks":[{"malformed":bool,"colour":"#rrggbb" or null (the normal
//  colour),"description":"..."}, each look once],
//  "valueTable":[23] or null,"messages":[lines],"dialog":null or "overflow"}
const char *tp_calculate(const char *inputJson);
// "Diagramme". {"drawn":bool,"messages":[lines],"descriptions":{...} or null}
const char *tp_draw(const char *separatorsJson);
// "Diagramme löschen". {"descriptions":{...}}
const char *tp_clearDiagrams();
// "Alles Löschen". As tp_open, but field looks and unit boxes stay.
const char *tp_clearAll();
// A display unit box of value cell `cell` shows `boxText`.
// {"cell":n,"text":"..."}
const char *tp_changeDisplayUnit(int cell, const char *boxText, const char *separatorsJson);
// The unit box of input field 0 or 6 changed: [the 5 boxes that follow it].
const char *tp_coupledUnitFields(int startField);

// The length in bytes of the last answer, without its closing zero byte.
int tp_answerLength();

// The layout table of both windows, with their menus, help popups and
// dialogs (docs/layout-json.md).
const char *tp_layout();

// The bitmaps: 0 the v(t) diagram, 1 the a(t) diagram, 2 the backdrop;
// tp_pixels gives width × height × 4 bytes R, G, B, 255, valid until the
// next call.
int tp_width(int which);
int tp_height(int which);
const std::uint8_t *tp_pixels(int which);
}
