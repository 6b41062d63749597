// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start and its end. Closing the window ends the program as
// far as a page can: everything of the run goes, and a note says so and
// offers to start again.

import {loadRestOfFont, registerServiceWorker} from "./assets.js";
import {loadCore} from "./core.js";
import {element, whenIdle} from "./dom.js";
import {Program} from "./program.js";

const root = document.documentElement;
// What the page shows around the window's controls while it runs.
const FRAME = [".menuBar", ".clientArea", "#licenceNote"];

let program = null;

// The module's layout table, which the build put into the page.
export function layoutTable() {
  return JSON.parse(document.getElementById("layoutTable").textContent);
}

export async function start() {
  delete root.dataset.ended;
  const note = document.getElementById("endedNote");
  if (note)
    note.parentElement.remove();
  for (const part of FRAME)
    document.querySelector(part).hidden = false;
  const layout = layoutTable();
  const core = await loadCore();
  program = new Program(core, layout, () => end(layout.ended));
  program.build();
  program.open();
  await document.fonts.ready;
  program.clientArea.scrollTop = program.top;
  program.focusOpening();
  root.dataset.ready = "1";
  performance.mark("tachoplan-ready");
  // What the window does not need to stand: the number format's first
  // reading takes tens of milliseconds.
  whenIdle(() => {
    program.handOverSeparators();
    loadRestOfFont();
    registerServiceWorker();
  });
}

function end(texts) {
  if (!program)
    return;
  program.discard();
  program = null;
  delete root.dataset.ready;
  for (const part of FRAME)
    document.querySelector(part).hidden = true;
  const note = element("div", {id: "endedNote", role: "alert"}, element("main", {}, document.body));
  element("p", {text: texts.text}, note);
  const again = element("button", {id: "restartButton", type: "button", text: texts.restart}, note);
  again.addEventListener("click", () => start());
  again.focus();
  root.dataset.ended = "1";
}
