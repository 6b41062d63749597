// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session: one run of the program, from its start until it is closed. It
// builds the window from the layout table, hands the core what the user
// did and shows what the core answers.

import {buildControl} from "./controls.js";
import {MessageDialog} from "./dialogs.js";
import {setFont, showText, styleColour} from "./dom.js";
import {InfoWindow} from "./infowindow.js";
import {MenuBar, buildHelpPopup} from "./menus.js";
import {Popups} from "./popups.js";

// The browser's language gives the separators, as the system locale does
// on the desktop. Reading the number format takes tens of milliseconds the
// first time, so the page does it once the window stands, or when a
// command needs it earlier.
let separatorsRead = null;
export function separators() {
  if (!separatorsRead) {
    const parts = new Intl.NumberFormat(navigator.language || undefined, {useGrouping: true}).formatToParts(1234567.5);
    const part = (type, fallback) => (parts.find((p) => p.type === type) || {value: fallback}).value;
    separatorsRead = {decimal: part("decimal", "."), group: part("group", "")};
  }
  return separatorsRead;
}

export class Session {
  constructor(core, layout, end) {
    this.core = core;
    this.layout = layout;
    this.end = end;
    // By name: the element that takes the input, or the element itself.
    this.controls = new Map();
    this.abort = new AbortController();
    this.popups = new Popups(() => this.restoreFocus(), (node) => this.menuBar.contains(node));
    this.dialogs = new Map(layout.dialogs.map((dialog) => [dialog.name, dialog]));
  }

  listen(target, type, handler) {
    target.addEventListener(type, handler, {signal: this.abort.signal});
  }

  build() {
    const main = this.layout.mainWindow;
    document.title = main.title;
    // The frame's parts take their names from the table.
    this.menuBar = document.querySelector(".menuBar");
    this.clientArea = document.querySelector(".clientArea");
    this.content = document.querySelector(".clientContent");
    this.menuBar.id = main.menuBar;
    this.clientArea.id = main.clientArea;
    this.content.id = main.clientContent;
    this.content.style.width = main.contentWidth + "px";
    this.content.style.height = main.contentHeight + "px";
    setFont(document.body, main.font);
    this.top = main.contentTop;
    const context = {popups: this.popups, font: main.font};
    const build = (control, parent, top) => {
      const made = buildControl(control, parent, top, context);
      this.controls.set(control.name, made);
      return made;
    };
    for (const control of main.controls)
      build(control, this.content, this.top);
    this.orderTabs(main.controls);
    this.menus = new MenuBar(this.popups, this.menuBar, this.layout.menuBar, (command) => this.run(command),
      () => this.restoreFocus(), this.abort.signal);
    for (const help of this.layout.helpPopups)
      buildHelpPopup(this.popups, help, this.controls, (chosen) => this.chooseHelp(chosen));
    this.infoWindow = new InfoWindow(this.layout.infoWindow, build, () => this.run("closeInfoWindow"));
    this.dialog = new MessageDialog(this.layout.applicationTitle);
    this.wireKeys();
  }

  // The document's order is the Tab order; the places do not depend on it.
  orderTabs(controls) {
    this.tabOrder = controls.filter((c) => c.tabOrder >= 0).sort((a, b) => a.tabOrder - b.tabOrder)
      .map((c) => this.controls.get(c.name));
    for (const node of this.tabOrder) {
      this.content.appendChild(node.closest(".unitbox") || node);
      // A check box's caption, which draws its box, follows it.
      if (node.caption)
        node.after(node.caption);
    }
  }

  wireKeys() {
    // Tab runs through the window's controls in the desktop's order and
    // comes round again.
    this.listen(this.content, "keydown", (event) => {
      if (event.key === "Enter" && event.target.localName === "button")
        event.preventDefault();
      if (event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey)
        this.tab(event);
    });
    // A popup belongs to where it opened: it closes when the page changes
    // size.
    this.listen(window, "resize", () => this.popups.close());
    this.listen(document, "keydown", (event) => this.windowKey(event));
  }

  tab(event) {
    const order = this.tabOrder;
    const at = order.indexOf(document.activeElement);
    if (at < 0)
      return;
    const next = order[event.shiftKey ? (at + order.length - 1) % order.length : (at + 1) % order.length];
    event.preventDefault();
    this.popups.close();
    next.focus();
    if (next.localName === "input" && next.type === "text")
      next.select();
  }

  windowKey(event) {
    if (this.dialog.open)
      return;
    // An open popup takes the keys, also where the mouse opened it and the
    // focus stayed in the window.
    const popup = this.popups.open;
    if (popup && !popup.node.contains(event.target) && this.popupKey(popup, event))
      return;
    const command = this.menus.commandOfKey(event);
    if (command) {
      event.preventDefault();
      this.run(command);
    } else if (event.key === "F10" && !event.shiftKey) {
      event.preventDefault();
      this.popups.close();
      this.menus.focusFirst();
    }
  }

  popupKey(popup, event) {
    const items = [...popup.node.querySelectorAll('[role="menuitem"]')];
    if (event.key === "Escape") {
      this.popups.close();
    } else if (items.length && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
      items[event.key === "ArrowDown" ? 0 : items.length - 1].focus();
    } else {
      return false;
    }
    event.preventDefault();
    event.stopPropagation();
    return true;
  }

  restoreFocus() {
    const target = this.lastFocus && this.lastFocus.isConnected ? this.lastFocus : this.tabOrder[0];
    target.focus();
  }

  call(name, ...args) {
    const answer = this.core.call(name, ...args);
    if (answer && answer.error)
      throw new Error(`${name}: ${answer.error}`);
    return answer;
  }

  // Wires the buttons and unit boxes and shows the window as the core
  // opens it.
  open() {
    const controls = this.layout.mainWindow.controls.concat(this.layout.infoWindow.controls);
    this.inputs = [];
    this.held = new Map();
    for (const control of controls) {
      const node = this.controls.get(control.name);
      if (control.kind === "button" && control.command)
        node.addEventListener("click", () => this.run(control.command));
      if (control.kind === "unitBox" || control.kind === "displayBox")
        node.onEdit = () => this.edited(control.name, node.value);
      if (control.kind === "field" || control.kind === "unitBox" || control.kind === "phaseSwitch")
        this.inputs.push(node);
    }
    this.listen(document, "focusin", (event) => {
      if (this.content.contains(event.target))
        this.lastFocus = event.target;
    });
    this.show(this.call("tp_open", styleColour("--shadow")));
  }

  // The separators go to the core before the first command that writes a
  // number.
  handOverSeparators() {
    if (!this.separatorsHanded) {
      const {decimal, group} = separators();
      this.call("tp_setSeparators", decimal.codePointAt(0), group ? group.codePointAt(0) : 0);
      this.separatorsHanded = true;
    }
  }

  // The input table as the user left it goes to the core before a command
  // reads it: what differs from what the core holds, which is what the page
  // handed over last and what the core's answers wrote.
  handOver() {
    this.handOverSeparators();
    for (const node of this.inputs) {
      const value = node.type === "checkbox" ? node.checked : node.value;
      if (this.held.get(node.id) === value)
        continue;
      if (node.type === "checkbox")
        this.call("tp_setChecked", node.id, value ? 1 : 0);
      else
        this.call("tp_setText", node.id, value);
      this.held.set(node.id, value);
    }
  }

  run(command) {
    if (!this.core)
      return;
    this.handOver();
    this.show(this.call("tp_run", command));
  }

  edited(name, text) {
    this.handOverSeparators();
    this.held.set(name, text);
    this.show(this.call("tp_edited", name, text));
  }

  chooseHelp(help) {
    this.show(this.call("tp_chooseHelp", help.name));
  }

  async ask(dialog) {
    const answer = await this.dialog.show(this.dialogs.get(dialog.name), dialog.text);
    if (this.core)
      this.show(this.call("tp_answer", dialog.name, answer));
  }

  // What a command answers, shown control by control.
  show(answer) {
    const each = (part, what) => {
      for (const [name, value] of Object.entries(answer[part] || {}))
        what(this.controls.get(name), value, name);
    };
    each("texts", (node, text, name) => {
      showControlText(node, text);
      this.held.set(name, text);
    });
    each("checked", (node, on, name) => {
      node.checked = on;
      this.held.set(name, on);
    });
    each("looks", showLook);
    each("descriptions", (node, text) => {
      document.getElementById(node.getAttribute("aria-describedby")).textContent = text;
    });
    each("bitmaps", (canvas, bitmap) => this.paint(canvas, bitmap));
    each("shown", (node, shown) => {
      node.hidden = !shown;
    });
    if (answer.openWindow)
      this.openWindow(answer.openWindow);
    if (answer.closeWindow)
      this.closeWindow(answer.closeWindow);
    if (answer.dialog)
      this.ask(answer.dialog);
  }

  paint(canvas, {width, height, at}) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // putImageData copies the pixels before the core runs again.
    const bytes = this.core.bytes(at, width * height * 4);
    const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  openWindow(name) {
    if (name === this.layout.infoWindow.name)
      this.infoWindow.show();
  }

  closeWindow(name) {
    if (name === this.layout.mainWindow.name) {
      this.end();
    } else if (name === this.layout.infoWindow.name) {
      if (this.infoWindow.hide())
        this.restoreFocus();
    }
  }

  discard() {
    this.popups.close();
    this.dialog.discard();
    this.abort.abort();
    this.menuBar.textContent = "";
    this.content.textContent = "";
    this.infoWindow.discard();
    document.querySelectorAll(".menu, .listbox, body > .hidden-text, body > .shield")
      .forEach((node) => node.remove());
    this.core = null;
  }
}

// A field's or box's text, the message box's text, or a value label's text
// and accessible name.
function showControlText(node, text) {
  if (node.localName === "input" || node.localName === "textarea")
    node.value = text;
  else
    showText(node, text);
}

function showLook(field, look) {
  field.style.backgroundColor = look.colour || "";
  field.setAttribute("aria-invalid", String(look.malformed));
  if (look.description)
    field.setAttribute("aria-description", look.description);
  else
    field.removeAttribute("aria-description");
}
