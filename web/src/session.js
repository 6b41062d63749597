// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session: one run of the program, from the start to "Schließen". It
// builds the window from the layout table, hands the core what the user
// did and shows what the core answers.

import {buildControl} from "./controls.js";
import {MessageDialog} from "./dialogs.js";
import {element, setFont, showText, styleColour} from "./dom.js";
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
    this.controls = new Map();     // name → element that takes the input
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
    this.infoWindow = new InfoWindow(this.layout.infoWindow, build, () => this.closeInfoWindow());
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
    return this.core.call(name, ...args);
  }

  // Wires the buttons and shows the window as the core opens it.
  open() {
    for (const control of this.layout.mainWindow.controls.concat(this.layout.infoWindow.controls))
      if (control.kind === "button" && control.command)
        this.controls.get(control.name).addEventListener("click", () => this.run(control.command));
    this.listen(document, "focusin", (event) => {
      if (this.content.contains(event.target))
        this.lastFocus = event.target;
    });
    this.indexControls();
    this.opened(this.call("tp_open", styleColour("--shadow")));
  }

  indexControls() {
    const byIndex = (kind) => {
      const list = [];
      for (const control of this.layout.mainWindow.controls)
        if (control.kind === kind)
          list[control.index] = this.controls.get(control.name);
      return list;
    };
    this.fields = byIndex("field");
    this.unitBoxes = byIndex("unitBox");
    this.switches = byIndex("phaseSwitch");
    this.valueLabels = byIndex("valueLabel");
    this.displayBoxes = byIndex("displayUnitBox");
    this.diagrams = byIndex("diagram");
    this.backdrop = byIndex("backdrop")[0] || this.layout.mainWindow.controls
      .filter((c) => c.kind === "backdrop").map((c) => this.controls.get(c.name))[0];
    this.messageBox = this.layout.mainWindow.controls.filter((c) => c.kind === "messageBox")
      .map((c) => this.controls.get(c.name))[0];
    this.unitBoxes.forEach((box, field) => {
      if (field === 0 || field === 6)
        box.onEdit = () => this.startUnitChanged(field);
    });
    this.displayBoxes.forEach((box, cell) => {
      box.onEdit = () => this.displayUnitChanged(cell);
    });
  }

  opened(opened) {
    this.paint(2, this.backdrop);
    this.showTables(opened);
    this.showMessages(opened.messages);
    this.showDiagrams(opened.descriptions);
  }

  paint(which, canvas) {
    const width = this.core.number("tp_width", which);
    const height = this.core.number("tp_height", which);
    const at = this.core.number("tp_pixels", which);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // putImageData copies the pixels before the core runs again.
    const pixels = new Uint8ClampedArray(this.core.bytes(at, width * height * 4));
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  showDiagrams(descriptions) {
    this.diagrams.forEach((canvas, which) => this.paint(which, canvas));
    if (descriptions) {
      document.getElementById(this.diagrams[0].id + "Description").textContent = descriptions.velocity;
      document.getElementById(this.diagrams[1].id + "Description").textContent = descriptions.acceleration;
    }
  }

  showValueTable(texts) {
    texts.forEach((text, cell) => showText(this.valueLabels[cell], text));
  }

  showMessages(lines) {
    this.messageBox.value = lines.join("\n");
  }

  showTables(tables) {
    tables.ticks.forEach((tick, i) => {
      this.switches[i + 1].checked = tick;
    });
    tables.fields.forEach((text, i) => {
      this.fields[i].value = text;
    });
    this.showValueTable(tables.valueTable);
  }

  showFieldLooks(fieldLooks, looks) {
    fieldLooks.forEach((index, i) => {
      if (index === null)
        return;
      const look = looks[index];
      const field = this.fields[i];
      field.style.backgroundColor = look.colour || "";
      field.setAttribute("aria-invalid", String(look.malformed));
      if (look.description)
        field.setAttribute("aria-description", look.description);
      else
        field.removeAttribute("aria-description");
    });
  }

  run(command) {
    switch (command) {
    case "calculate":
      return this.calculate();
    case "draw": {
      const result = this.call("tp_draw", JSON.stringify(separators()));
      if (result.drawn)
        this.showDiagrams(result.descriptions);
      return this.showMessages(result.messages);
    }
    case "clearAll": {
      const tables = this.call("tp_clearAll");
      this.showMessages(tables.messages);
      this.showDiagrams(tables.descriptions);
      return this.showTables(tables);
    }
    case "clearDiagrams":
      return this.showDiagrams(this.call("tp_clearDiagrams").descriptions);
    case "close":
      return this.end();
    case "openInfoWindow":
      return this.infoWindow.show();
    case "closeInfoWindow":
      return this.closeInfoWindow();
    case "askAboutBackdrop":
      return this.askAboutBackdrop();
    default:
      return undefined;
    }
  }

  calculate() {
    const input = {
      fields: this.fields.map((field) => field.value),
      units: this.unitBoxes.map((box) => box.value),
      ticks: this.switches.slice(1).map((box) => box.checked),
      decimal: separators().decimal,
      group: separators().group,
    };
    const result = this.call("tp_calculate", JSON.stringify(input));
    this.showFieldLooks(result.fieldLooks, result.looks);
    if (result.valueTable)
      this.showValueTable(result.valueTable);
    this.showMessages(result.messages);
    if (result.dialog)
      this.dialog.show(this.dialogs.get(result.dialog));
  }

  chooseHelp(help) {
    this.dialog.show(this.dialogs.get("help"), help.text);
  }

  closeInfoWindow() {
    if (this.infoWindow.hide())
      this.restoreFocus();
  }

  startUnitChanged(field) {
    const text = this.unitBoxes[field].value;
    for (const follower of this.call("tp_coupledUnitFields", field))
      this.unitBoxes[follower].value = text;
  }

  displayUnitChanged(cell) {
    const box = this.displayBoxes[cell];
    const result = this.call("tp_changeDisplayUnit", cell, box.value, JSON.stringify(separators()));
    showText(this.valueLabels[result.cell], result.text);
  }

  async askAboutBackdrop() {
    const answer = await this.dialog.show(this.dialogs.get("backdropQuestion"));
    if (answer === "yes")
      this.backdrop.hidden = true;
    else if (answer === "no")
      this.backdrop.hidden = false;
  }

  discard() {
    this.popups.close();
    this.dialog.discard();
    this.abort.abort();
    this.menuBar.textContent = "";
    this.content.textContent = "";
    this.infoWindow.discard();
    document.querySelectorAll("body > .menu, body > .listbox, body > .hidden-text, body > .shield")
      .forEach((node) => node.remove());
    this.core = null;
  }
}
