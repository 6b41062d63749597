// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The functions the page calls (docs/page-entry.md). Controls, commands,
// help popups, dialogs and answers go in by their names in the layout table,
// texts as UTF-8. Each call replies with a JSON text in UTF-8, valid until
// the next call, of what changes on the screen and nothing else. In the WebAssembly module
// they are exported under these names; a native build links them like any
// other function, for its tests.

#include "session.h"

#include <cstdint>

#ifdef __wasm__
// The build hides every other function of the module (CMakeLists.txt) and
// exports the ones that stay visible (web/CMakeLists.txt).
#define TACHOPLAN_EXPORT __attribute__((visibility("default")))
#else
#define TACHOPLAN_EXPORT
#endif

// A call the page got wrong replies {"error":"..."} and changes nothing.
extern "C" {

// The locale's separators as code points, `group` 0 where digits are not
// grouped. Replies {}.
const char *tp_setSeparators(int decimal, int group);
// The window as it opens; lineColour 0xRRGGBB draws the tables' lines.
const char *tp_open(int lineColour);
// The user changed the text of an input field, an input unit box or a
// display unit box.
const char *tp_edit(const char *control, const char *text);
// The user switched a phase switch on (`on` 1) or off (0).
const char *tp_switchPhase(const char *control, int on);
// A button's or a menu entry's command by its name in the layout table.
const char *tp_run(const char *command);
// The entry of the help popup named `popup` was chosen.
const char *tp_chooseHelp(const char *popup);
// The dialog named `dialog` was answered "ok", "yes", "no" or "cancel".
const char *tp_answer(const char *dialog, const char *answer);

// The length in bytes of the last reply, without its closing zero byte.
int tp_replyLength();

// The layout table of both windows, with their menus, help popups and
// dialogs (docs/layout-json.md).
const char *tp_layout();
}

namespace coreentry {

// The session the exports run, for native tests that look at its bitmaps.
const commands::Session &session();

} // namespace coreentry
