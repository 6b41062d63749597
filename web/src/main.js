// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's script: it builds the window's controls from the layout table,
// reports what the user does to the core and shows what it replies.
// Every text, number text, check and picture comes from the core module.

import {loadFonts} from "./assets.js";
import {start} from "./lifecycle.js";
import {wireLicences} from "./licences.js";

// The program's start asks for the core at once, which begins compiling it.
start();
loadFonts();
wireLicences();
