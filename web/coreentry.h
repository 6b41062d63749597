// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The functions the page calls (docs/page-entry.md). Controls, commands,
// help popups, dialogs and answers go in by their names in the layout table,
// texts as UTF-8. Each call answers with a JSON text in UTF-8, valid until
// the next call, of what changes on the screen. In the WebAssembly module
// they are exported under these names; a native build links them like any
// other function, for its tests.

#include "session.h"

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define TACHOPLAN_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define TACHOPLAN_EXPORT
#endif

// A call the page got wrong answers {"error":"..."} and changes nothing.
extern "C" {

// The text of an input field or of an input unit box as the page shows it
// now. Answers {}.
const char *tp_setText(const char *control, const char *text);
// A phase switch, `on` 0 or 1. Answers {}.
const char *tp_setChecked(const char *control, int on);
// The locale's separators as code points, `group` 0 where digits are not
// grouped. Answers {}.
const char *tp_setSeparators(int decimal, int group);
// The window as it opens; lineColour 0xRRGGBB draws the tables' lines.
const char *tp_open(int lineColour);
// A button's or a menu entry's command by its name in the layout table.
const char *tp_run(const char *command);
// The user changed the text of a unit box or a display unit box.
const char *tp_edited(const char *control, const char *text);
// The entry of the help popup named `popup` was chosen.
const char *tp_chooseHelp(const char *popup);
// The dialog named `dialog` was answered "ok", "yes", "no" or "cancel".
const char *tp_answer(const char *dialog, const char *answer);

// The length in bytes of the last answer, without its closing zero byte.
int tp_answerLength();

// The layout table of both windows, with their menus, help popups and
// dialogs (docs/layout-json.md).
const char *tp_layout();
}

namespace coreentry {

// The session the exports run, for native tests that look at its bitmaps.
const commands::Session &session();

} // namespace coreentry
