// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of the program, from its start until it is closed. It builds the
// window from the layout table, reports each thing the user does to the
// core's session, which holds the whole window, and shows what the core
// replies. It keeps nothing of what the window shows.

import {buildControl} from "./controls.js";
import {ModalBox} from "./dialogs.js";
import {setFont, showText, styleColour, tabThrough} from "./dom.js";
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

// The style sheet's variables for the system colours the table names.
const SYSTEM_COLOURS = {buttonShadow: "--shadow"};

export class Program {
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
    this.showPrintZoom(main);
    const context = {popups: this.popups, font: main.font, rules: this.layout.rules};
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
      buildHelpPopup(this.popups, help, this.controls, (chosen) => this.chooseHelp(chosen),
        this.layout.rules.keyboardPopupAnchor);
    this.infoWindow = new InfoWindow(this.layout.infoWindow, build, () => this.run("closeInfoWindow"),
      this.layout.rules);
    this.modalBox = new ModalBox(this.layout.applicationTitle);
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
      if (event.key === "Enter" && event.target.localName === "button" && !this.layout.rules.enterPressesButton)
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
    const next = tabThrough(this.tabOrder, event);
    if (!next)
      return;
    this.popups.close();
    next.focus();
    if (next.localName === "input" && next.type === "text")
      next.select();
  }

  windowKey(event) {
    if (this.modalBox.open)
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
    const reply = this.core.call(name, ...args);
    if (reply && reply.error)
      throw new Error(`${name}: ${reply.error}`);
    return reply;
  }

  // Wires every control that the user changes or presses, and shows the
  // window as the core opens it. Each edit is reported as it happens, so a
  // command is one call.
  open() {
    const controls = this.layout.mainWindow.controls.concat(this.layout.infoWindow.controls);
    for (const control of controls) {
      const node = this.controls.get(control.name);
      if (control.kind === "button" && control.command)
        node.addEventListener("click", () => this.run(control.command));
      else if (control.kind === "unitBox" || control.kind === "displayBox")
        node.onEdit = () => this.tell("tp_edit", control.name, node.value);
      else if (control.kind === "field")
        node.addEventListener("input", () => this.tell("tp_edit", control.name, node.value));
      else if (control.kind === "phaseSwitch")
        node.addEventListener("change", () => this.tell("tp_switchPhase", control.name, node.checked ? 1 : 0));
    }
    this.listen(document, "focusin", (event) => {
      if (this.content.contains(event.target))
        this.lastFocus = event.target;
    });
    const opened = this.call("tp_open", styleColour(SYSTEM_COLOURS[this.layout.rules.tableLineColour]));
    // The first focus goes once the window stands in its place (focusOpening).
    this.openingFocus = opened.focus;
    delete opened.focus;
    this.show(opened);
  }

  // The control the window opens with takes the focus, unless the user
  // has chosen one already.
  focusOpening() {
    const chosen = document.activeElement;
    if (this.openingFocus && (!chosen || chosen === document.body))
      this.focusOn(this.openingFocus);
  }

  // A control by its name, or a window, where the control that last had
  // the focus takes it again.
  focusOn(name) {
    if (name === this.layout.mainWindow.name)
      this.restoreFocus();
    else if (this.controls.has(name))
      this.controls.get(name).focus();
  }

  // The print style zooms the content, at the main window's client size,
  // to fit an A4 sheet with 10 mm margins, 718 by 1047 CSS pixels upright
  // and 1047 by 718 across, each zoom rounded down to two places so that
  // the browsers' rounding cannot push it onto a second sheet.
  showPrintZoom(main) {
    const zoom = (width, height) =>
      String(Math.floor(Math.min(width / main.contentWidth, height / main.contentHeight) * 100) / 100);
    const style = document.documentElement.style;
    style.setProperty("--print-zoom-upright", zoom(718, 1047));
    style.setProperty("--print-zoom-across", zoom(1047, 718));
  }

  // Reading the number format takes a while the first time: the core gets
  // the separators once the window stands, or with the first call that
  // comes before.
  handOverSeparators() {
    if (!this.separatorsHanded && this.core) {
      const {decimal, group} = separators();
      this.call("tp_setSeparators", decimal.codePointAt(0), group ? group.codePointAt(0) : 0);
      this.separatorsHanded = true;
    }
  }

  // One thing the user did, and what the core replies shown.
  tell(name, ...args) {
    if (!this.core)
      return;
    this.handOverSeparators();
    this.show(this.call(name, ...args));
  }

  run(command) {
    this.tell("tp_run", command);
  }

  chooseHelp(help) {
    this.tell("tp_chooseHelp", help.name);
  }

  async ask(dialog) {
    const answer = await this.modalBox.show(this.dialogs.get(dialog.name), dialog.text);
    this.tell("tp_answer", dialog.name, answer);
  }

  // What changed, shown control by control. Setting a value or a tick from
  // here fires no input event, so nothing comes back as an edit.
  show(reply) {
    const each = (part, what) => {
      for (const [name, value] of Object.entries(reply[part] || {}))
        what(this.controls.get(name), value);
    };
    each("texts", showControlText);
    each("phaseSwitches", (node, on) => {
      node.checked = on;
    });
    each("looks", showLook);
    each("announce", (node, text) => node.announce(text));
    each("descriptions", (node, text) => {
      document.getElementById(node.getAttribute("aria-describedby")).textContent = text;
    });
    each("bitmaps", (canvas, bitmap) => this.paint(canvas, bitmap));
    each("shown", (node, shown) => {
      node.hidden = !shown;
    });
    if (reply.openWindow)
      this.openWindow(reply.openWindow);
    const focusWasThere = reply.closeWindow ? this.closeWindow(reply.closeWindow) : true;
    // Back in the main window only where the closed window had it.
    if (reply.focus && focusWasThere)
      this.focusOn(reply.focus);
    if (reply.dialog)
      this.ask(reply.dialog);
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

  // Returns whether the focus was in the window closed.
  closeWindow(name) {
    if (name === this.layout.mainWindow.name) {
      this.end();
      return false;
    }
    return name === this.layout.infoWindow.name && this.infoWindow.hide();
  }

  discard() {
    this.popups.close();
    this.modalBox.discard();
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
// What a control shows already is left alone: the opening names every
// control, most of them as the page built them.
function showControlText(node, text) {
  if (node.localName === "input" || node.localName === "textarea") {
    if (node.value !== text)
      node.value = text;
  } else if (node.textContent !== text) {
    showText(node, text);
  }
}

function showLook(field, look) {
  if (!look.malformed && !look.colour && !look.description && !field.hasAttribute("aria-invalid"))
    return;
  field.style.backgroundColor = look.colour || "";
  field.setAttribute("aria-invalid", String(look.malformed));
  if (look.description)
    field.setAttribute("aria-description", look.description);
  else
    field.removeAttribute("aria-description");
}
