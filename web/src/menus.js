// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar with its menu lists, and the help popups of the controls.
// Every entry runs the command the table gives it.

import {element} from "./dom.js";
import {menuKeys} from "./popups.js";

const LONG_PRESS_MS = 500;

export class MenuBar {
  constructor(popups, bar, items, run, restoreFocus, signal) {
    Object.assign(this, {popups, bar, run, restoreFocus});
    bar.textContent = "";
    this.buttons = items.map((item) => (item.kind === "menu" ? this.menu(item) : this.plain(item)));
    this.shortcuts = shortcutsOf(items);
    bar.addEventListener("keydown", (event) => this.key(event), {signal});
  }

  plain(item) {
    const button = this.button(item);
    // The window's control keeps the focus.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      this.popups.close();
      this.run(item.command);
    });
    return button;
  }

  button(item) {
    return element("button", {id: item.name, type: "button", role: "menuitem", tabindex: "-1",
      text: item.caption}, this.bar);
  }

  menu(item) {
    const button = this.button(item);
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    // The list stands in the menu bar's landmark.
    const list = element("div", {id: item.name + "List", role: "menu", className: "menu", hidden: "",
      "aria-label": item.caption}, this.bar.parentElement);
    button.setAttribute("aria-controls", list.id);
    for (const entry of item.entries)
      this.entry(list, entry);
    button.list = list;
    button.addEventListener("pointerdown", (event) => {
      if (event.button !== 0)
        return;
      event.preventDefault();
      this.toggle(button);
    });
    button.addEventListener("click", (event) => {
      if (event.detail === 0)
        this.toggle(button, true);
    });
    return button;
  }

  entry(list, entry) {
    if (entry.kind === "separator") {
      element("div", {role: "separator"}, list);
      return;
    }
    const row = element("div", {id: entry.name, role: "menuitem", tabindex: "-1"}, list);
    element("span", {text: entry.caption}, row);
    if (entry.shortcut) {
      element("span", {text: entry.shortcut}, row);
      row.setAttribute("aria-keyshortcuts", entry.shortcut);
    }
    row.addEventListener("click", () => {
      this.popups.close();
      this.run(entry.command);
    });
  }

  toggle(button, fromKeyboard) {
    if (this.popups.isOpen(button.list)) {
      this.popups.close();
      return;
    }
    const rect = button.getBoundingClientRect();
    button.list.style.left = rect.left + "px";
    button.list.style.top = rect.bottom + "px";
    button.setAttribute("aria-expanded", "true");
    // Closed, a menu gives the focus back to the window's control.
    this.popups.show(button.list, null, () => button.setAttribute("aria-expanded", "false"));
    const items = [...button.list.querySelectorAll('[role="menuitem"]')];
    if (fromKeyboard && items.length)
      items[0].focus();
    menuKeys(this.popups, button.list, items, (step) => {
      const at = this.buttons.indexOf(button);
      const next = this.buttons[(at + step + this.buttons.length) % this.buttons.length];
      this.popups.close();
      next.focus();
      if (next.list)
        this.toggle(next, true);
    });
  }

  key(event) {
    const buttons = this.buttons;
    const at = buttons.indexOf(document.activeElement);
    if (at < 0)
      return;
    if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
      event.preventDefault();
      buttons[(at + (event.key === "ArrowRight" ? 1 : buttons.length - 1)) % buttons.length].focus();
    } else if (event.key === "ArrowDown" && buttons[at].list) {
      event.preventDefault();
      this.toggle(buttons[at], true);
    } else if (event.key === "Escape") {
      this.restoreFocus();
    }
  }

  focusFirst() {
    this.buttons[0].focus();
  }

  // The command whose entry has the pressed key as its shortcut.
  commandOfKey(event) {
    const found = this.shortcuts.find((shortcut) => shortcut.matches(event));
    return found ? found.command : null;
  }
}

// The entries' shortcuts, written as Qt writes them ("Alt+F4", "Ctrl+Shift+S").
function shortcutsOf(items) {
  const found = [];
  for (const item of items)
    for (const entry of item.entries || [])
      if (entry.shortcut)
        found.push({command: entry.command, matches: keyMatcher(entry.shortcut)});
  return found;
}

export function keyMatcher(text) {
  const parts = text.split("+");
  const key = parts.pop();
  const wanted = {ctrl: false, alt: false, shift: false, meta: false};
  for (const part of parts)
    wanted[{Ctrl: "ctrl", Alt: "alt", Shift: "shift", Meta: "meta"}[part] || part.toLowerCase()] = true;
  return (event) => event.ctrlKey === wanted.ctrl && event.altKey === wanted.alt
    && event.shiftKey === wanted.shift && event.metaKey === wanted.meta
    && event.key.toLowerCase() === key.toLowerCase();
}

// A help popup opens on a right click at the pointer, on the context-menu
// key at the control's top left corner, and on a long press of a finger
// where it lifts. It neither clicks nor toggles.
// Where a help popup opened from the keyboard stands, by the table's rule.
const KEYBOARD_ANCHORS = {
  controlTopLeft: (rect) => [rect.left, rect.top],
};

export function buildHelpPopup(popups, help, controls, chosen, keyboardAnchor) {
  // The popup stands in the landmark of the controls it helps with.
  const menu = element("div", {id: help.name, role: "menu", className: "menu", hidden: ""},
    controls.get(help.controls[0]).closest("main"));
  const item = element("div", {id: help.name + "Item", role: "menuitem", tabindex: "-1",
    className: "helpItem", text: help.item}, menu);
  item.addEventListener("click", () => {
    popups.close();
    chosen(help);
  });
  menuKeys(popups, menu, [item], null);
  const anchor = KEYBOARD_ANCHORS[keyboardAnchor];
  for (const name of help.controls)
    attachHelp(popups, controls.get(name), menu, item, anchor);
}

function attachHelp(popups, control, menu, item, anchor) {
  let keyboardAt = -Infinity;
  const open = (x, y, fromKeyboard) => {
    menu.style.left = x + "px";
    menu.style.top = y + "px";
    popups.show(menu, control, null);
    const rect = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, innerWidth - rect.width)) + "px";
    menu.style.top = Math.max(0, Math.min(y, innerHeight - rect.height)) + "px";
    if (fromKeyboard)
      item.focus();
  };
  control.addEventListener("keydown", (event) => {
    if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) {
      event.preventDefault();
      keyboardAt = performance.now();
      open(...anchor(control.getBoundingClientRect()), true);
    }
  });
  const press = longPress(control, (x, y) => open(x, y, false));
  control.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    if (press.pressed || performance.now() - keyboardAt < 1000)
      return;
    const fromKeyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
    if (fromKeyboard)
      open(...anchor(control.getBoundingClientRect()), true);
    else
      open(event.clientX, event.clientY, false);
  });
}

// A finger or pen kept still on the control: `onLongPress` runs at the point. The
// click that may follow the long press does not reach the control.
function longPress(control, onLongPress) {
  const state = {pressed: false};
  let timer = 0;
  let start = null;
  const cancel = () => {
    clearTimeout(timer);
    timer = 0;
  };
  control.addEventListener("pointerdown", (event) => {
    state.pressed = false;
    if (event.pointerType !== "touch" && event.pointerType !== "pen")
      return;
    start = {x: event.clientX, y: event.clientY};
    timer = setTimeout(() => {
      state.pressed = true;
      onLongPress(start.x, start.y);
    }, LONG_PRESS_MS);
  });
  control.addEventListener("pointermove", (event) => {
    if (timer && Math.hypot(event.clientX - start.x, event.clientY - start.y) > 10)
      cancel();
  });
  control.addEventListener("pointerup", cancel);
  control.addEventListener("pointercancel", cancel);
  control.addEventListener("click", (event) => {
    if (state.pressed) {
      event.preventDefault();
      event.stopImmediatePropagation();
      state.pressed = false;
    }
  }, true);
  return state;
}
