// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's script: it builds the window's controls from the layout table,
// passes their state to the core's commands and shows what they return.
// Every text, number text, check and picture comes from the core module.

"use strict";

(() => {
  const root = document.documentElement;
  const LONG_PRESS_MS = 500;
  // The core's input field indices of the start time and start distance.
  const START_TIME_FIELD = 0;
  const START_DISTANCE_FIELD = 6;

  // The core's module and its calls (web/src/core.js, which the build puts
  // before this script).
  const {compileCore, loadCore} = globalThis.tachoplanCore;

  // The browser's language gives the separators, as the system locale does
  // on the desktop.
  function localeSeparators() {
    const parts = new Intl.NumberFormat(navigator.language || undefined, {useGrouping: true}).formatToParts(1234567.5);
    const part = (type, fallback) => (parts.find((p) => p.type === type) || {value: fallback}).value;
    return {decimal: part("decimal", "."), group: part("group", "")};
  }

  function element(tag, attributes, parent) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (key === "text")
        made.textContent = value;
      else if (key === "className")
        made.className = value;
      else
        made.setAttribute(key, value);
    }
    if (parent)
      parent.appendChild(made);
    return made;
  }

  // Puts `text` into a value label and into its accessible name.
  function showText(label, text) {
    label.textContent = text;
    label.setAttribute("aria-label", text);
  }

  function place(node, control, top) {
    node.style.left = control.x + "px";
    node.style.top = control.y + top + "px";
    if (control.width > 0 && control.height > 0) {
      node.style.width = control.width + "px";
      node.style.height = control.height + "px";
    }
  }

  function setFont(node, font) {
    node.style.fontSize = font.size + "px";
    node.style.fontWeight = font.bold ? "700" : "400";
    node.style.textDecoration = font.underline ? "underline" : "none";
  }

  // An RGB colour of the style sheet as 0xRRGGBB.
  function styleColour(variable) {
    const probe = element("span", {}, document.body);
    probe.style.color = `var(${variable})`;
    const match = getComputedStyle(probe).color.match(/\d+/g) || [0, 0, 0];
    probe.remove();
    return (Number(match[0]) << 16) | (Number(match[1]) << 8) | Number(match[2]);
  }

  // Reading the browser's number format takes tens of milliseconds the first
  // time, so the page does it once the window stands, or when a command
  // needs it earlier.
  let separatorsRead = null;
  function separators() {
    if (!separatorsRead)
      separatorsRead = localeSeparators();
    return separatorsRead;
  }

  // A session: one run of the program, from the start to "Schließen".
  class Session {
    constructor(core, layout) {
      this.core = core;
      this.layout = layout;
      this.controls = new Map();     // name → element that takes the input
      this.commands = new Map();     // command → button
      this.fields = [];              // by input field index
      this.unitBoxes = [];           // by input field index
      this.switches = [];            // by phase 1..5
      this.valueLabels = [];         // by value cell
      this.displayBoxes = [];        // by value cell
      this.diagrams = [];            // canvases: 0 v(t), 1 a(t)
      this.tabOrder = [];
      this.popup = null;             // the open popup or menu list
      this.cleanups = [];
      this.dialogs = new Map(layout.dialogs.map((dialog) => [dialog.name, dialog]));
    }

    call(name, ...args) {
      return this.core.call(name, ...args);
    }

    listen(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      this.cleanups.push(() => target.removeEventListener(type, handler, options));
    }

    // --- building ---------------------------------------------------------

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
      for (const control of main.controls)
        this.buildControl(control, this.content, this.top);
      this.tabOrder = main.controls.filter((c) => c.tabOrder >= 0)
        .sort((a, b) => a.tabOrder - b.tabOrder).map((c) => this.controls.get(c.name));
      // The document's order is the Tab order; the places do not depend on it.
      for (const node of this.tabOrder) {
        this.content.appendChild(node.closest(".unitbox") || node);
        // A check box's caption, which draws its box, follows it.
        if (node.caption)
          node.after(node.caption);
      }
      this.buildMenuBar();
      this.buildHelpPopups();
      this.buildInfoWindow();
      this.buildDialog();
      this.wireKeys();
    }

    buildControl(control, parent, top) {
      const name = control.name;
      let node;
      let focusable;
      switch (control.kind) {
      case "backdrop":
      case "diagram": {
        node = element("canvas", {id: name, className: "bitmap"}, parent);
        place(node, control, top);
        if (control.kind === "diagram") {
          node.setAttribute("role", "img");
          node.setAttribute("aria-label", control.accessibleName);
          const description = element("div", {id: name + "Description", className: "hidden-text"}, document.body);
          node.setAttribute("aria-describedby", description.id);
          this.diagrams[control.index] = node;
          node.description = description;
        } else {
          node.setAttribute("aria-hidden", "true");
          this.backdrop = node;
        }
        break;
      }
      case "label":
      case "valueLabel":
        node = element("span", {id: name, className: "label", text: control.caption}, parent);
        if (!control.opaque)
          node.classList.add("transparent");
        if (control.accessibleDescription)
          node.setAttribute("aria-description", control.accessibleDescription);
        place(node, control, top);
        if (control.kind === "valueLabel") {
          // As on the desktop, a value label is named by the text it shows:
          // a note, whose name comes from aria-label, kept equal to the text.
          node.setAttribute("role", "note");
          showText(node, control.caption);
          this.valueLabels[control.index] = node;
        }
        break;
      case "field":
        node = focusable = element("input", {id: name, type: "text", className: "field", autocomplete: "off",
          spellcheck: "false", autocapitalize: "off", autocorrect: "off"}, parent);
        place(node, control, top);
        this.fields[control.index] = node;
        break;
      case "unitBox":
      case "displayUnitBox": {
        const box = this.buildUnitBox(control, parent, top);
        node = box.parentElement;
        focusable = box;
        if (control.kind === "unitBox") {
          this.unitBoxes[control.index] = box;
          // The start time's and start distance's boxes carry their unit
          // over to the phases.
          if (control.index === START_TIME_FIELD || control.index === START_DISTANCE_FIELD)
            box.onEdit = () => this.startUnitChanged(control.index);
        } else {
          this.displayBoxes[control.index] = box;
          box.onEdit = () => this.displayUnitChanged(control.index);
        }
        break;
      }
      case "phaseSwitch": {
        node = focusable = element("input", {id: name, type: "checkbox", className: "checkbox"}, parent);
        place(node, control, top);
        const caption = element("label", {for: name, className: "checkboxCaption", text: control.caption}, parent);
        node.caption = caption;
        place(caption, control, top);
        setFont(caption, control.font);
        if (control.opaque)
          node.style.backgroundColor = "var(--face)";
        this.switches[control.index] = node;
        break;
      }
      case "button":
        node = focusable = element("button", {id: name, type: "button", className: "command",
          text: control.caption}, parent);
        place(node, control, top);
        if (control.command)
          this.commands.set(control.command, node);
        break;
      case "messageBox":
      case "infoText":
        node = focusable = element("textarea", {id: name, className: "memo", readonly: "",
          spellcheck: "false"}, parent);
        node.value = control.caption;
        place(node, control, top);
        if (control.kind === "infoText") {
          node.style.overflowY = "hidden";
          node.style.overflowWrap = "normal";
        } else {
          this.messageBox = node;
        }
        break;
      default:
        return null;
      }
      if (control.font && control.kind !== "phaseSwitch")
        setFont(node, control.font);
      if (focusable) {
        if (control.accessibleName)
          focusable.setAttribute("aria-label", control.accessibleName);
        if (control.accessibleDescription)
          focusable.setAttribute("aria-description", control.accessibleDescription);
        if (control.tabOrder < 0)
          focusable.tabIndex = -1;
      }
      this.controls.set(name, focusable || node);
      return node;
    }

    // An editable drop-down box: a text field with its unit list. Typing
    // completes from the list, a prefix in the same case; the typed case
    // stays. Every change of the text runs the box's handler.
    buildUnitBox(control, parent, top) {
      const name = control.name;
      const units = control.units;
      const wrapper = element("div", {className: "unitbox"}, parent);
      place(wrapper, control, top);
      const box = element("input", {id: name, type: "text", role: "combobox", autocomplete: "off",
        spellcheck: "false", autocapitalize: "off", autocorrect: "off", "aria-autocomplete": "inline",
        "aria-expanded": "false", "aria-controls": name + "List"}, wrapper);
      const arrow = element("button", {id: name + "Arrow", type: "button", className: "arrow",
        tabindex: "-1", "aria-hidden": "true"}, wrapper);
      const list = element("div", {id: name + "List", role: "listbox", className: "listbox", hidden: ""},
        document.body);
      setFont(list, control.font || this.layout.mainWindow.font);
      box.value = units[0];
      box.current = 0;
      box.onEdit = null;
      const changed = () => {
        if (box.onEdit)
          box.onEdit();
      };
      const choose = (index) => {
        box.current = index;
        if (box.value !== units[index]) {
          box.value = units[index];
          changed();
        }
        box.select();
      };
      const options = units.map((unit, index) => {
        const option = element("div", {role: "option", id: `${name}Option${index}`, text: unit,
          "aria-selected": "false"}, list);
        option.addEventListener("pointerup", (event) => {
          event.preventDefault();
          this.closePopup();
          box.focus();
          choose(index);
        });
        option.addEventListener("pointermove", () => highlight(index));
        return option;
      });
      const highlight = (index) => options.forEach((option, i) =>
        option.setAttribute("aria-selected", String(i === index)));
      box.openList = () => {
        const rect = wrapper.getBoundingClientRect();
        list.style.left = rect.left + "px";
        list.style.top = rect.bottom + "px";
        list.style.width = rect.width + "px";
        const at = units.indexOf(box.value);
        highlight(at >= 0 ? at : box.current);
        this.openPopup(list, box, () => box.setAttribute("aria-expanded", "false"));
        box.setAttribute("aria-expanded", "true");
      };
      box.addEventListener("input", (event) => {
        const typed = box.value;
        if (event.inputType && event.inputType.startsWith("insert") && !event.isComposing
            && box.selectionStart === typed.length && typed.length > 0) {
          const match = units.find((unit) => unit.startsWith(typed));
          if (match && match !== typed) {
            box.value = match;
            box.setSelectionRange(typed.length, match.length);
          }
        }
        changed();
      });
      box.addEventListener("keydown", (event) => {
        const open = this.popup && this.popup.node === list;
        if ((event.altKey && (event.key === "ArrowDown" || event.key === "ArrowUp")) || event.key === "F4") {
          event.preventDefault();
          if (open)
            this.closePopup();
          else
            box.openList();
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
          event.preventDefault();
          const from = open ? options.findIndex((o) => o.getAttribute("aria-selected") === "true") : box.current;
          const to = Math.max(0, Math.min(units.length - 1, from + (event.key === "ArrowDown" ? 1 : -1)));
          if (open)
            highlight(to);
          else
            choose(to);
        } else if (open && (event.key === "Enter" || event.key === "Escape")) {
          event.preventDefault();
          const at = options.findIndex((o) => o.getAttribute("aria-selected") === "true");
          this.closePopup();
          if (event.key === "Enter" && at >= 0)
            choose(at);
        }
      });
      arrow.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        box.focus();
        if (this.popup && this.popup.node === list)
          this.closePopup();
        else
          box.openList();
      });
      return box;
    }

    buildMenuBar() {
      this.menuBar.textContent = "";
      const bar = this.layout.menuBar;
      const buttons = bar.map((item) => {
        const button = element("button", {id: item.name, type: "button", role: "menuitem", tabindex: "-1",
          text: item.caption}, this.menuBar);
        if (item.kind === "menu") {
          button.setAttribute("aria-haspopup", "menu");
          button.setAttribute("aria-expanded", "false");
          const list = element("div", {id: item.name + "List", role: "menu", className: "menu", hidden: "",
            "aria-label": item.caption}, document.body);
          button.setAttribute("aria-controls", list.id);
          for (const entry of item.entries) {
            if (entry.kind === "separator") {
              element("div", {role: "separator"}, list);
              continue;
            }
            const row = element("div", {id: entry.name, role: "menuitem", tabindex: "-1"}, list);
            element("span", {text: entry.caption}, row);
            if (entry.shortcut) {
              element("span", {text: entry.shortcut}, row);
              row.setAttribute("aria-keyshortcuts", entry.shortcut);
            }
            row.addEventListener("click", () => {
              this.closePopup();
              this.run(entry.command);
            });
          }
          button.list = list;
          button.addEventListener("pointerdown", (event) => {
            if (event.button !== 0)
              return;
            event.preventDefault();
            this.toggleMenu(button);
          });
          button.addEventListener("click", (event) => {
            if (event.detail === 0)
              this.toggleMenu(button, true);
          });
        } else {
          // The window's control keeps the focus.
          button.addEventListener("pointerdown", (event) => event.preventDefault());
          button.addEventListener("click", () => {
            this.closePopup();
            this.run(item.command);
          });
        }
        return button;
      });
      this.menuButtons = buttons;
      this.listen(this.menuBar, "keydown", (event) => {
        const at = buttons.indexOf(document.activeElement);
        if (at < 0)
          return;
        if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
          event.preventDefault();
          buttons[(at + (event.key === "ArrowRight" ? 1 : buttons.length - 1)) % buttons.length].focus();
        } else if (event.key === "ArrowDown" && buttons[at].list) {
          event.preventDefault();
          this.toggleMenu(buttons[at], true);
        } else if (event.key === "Escape") {
          this.restoreFocus();
        }
      });
    }

    toggleMenu(button, fromKeyboard) {
      if (this.popup && this.popup.node === button.list) {
        this.closePopup();
        return;
      }
      const rect = button.getBoundingClientRect();
      button.list.style.left = rect.left + "px";
      button.list.style.top = rect.bottom + "px";
      button.setAttribute("aria-expanded", "true");
      // Closed, a menu gives the focus back to the window's control.
      this.openPopup(button.list, null, () => button.setAttribute("aria-expanded", "false"));
      const items = [...button.list.querySelectorAll('[role="menuitem"]')];
      if (fromKeyboard && items.length)
        items[0].focus();
      this.menuKeys(button.list, items, (step) => {
        const at = this.menuButtons.indexOf(button);
        const next = this.menuButtons[(at + step + this.menuButtons.length) % this.menuButtons.length];
        this.closePopup();
        next.focus();
        if (next.list)
          this.toggleMenu(next, true);
      });
    }

    // Keys inside an open menu list: Up and Down move, Enter and Space
    // choose, Escape closes, Left and Right go to the neighbouring menu.
    menuKeys(list, items, sideways) {
      list.onkeydown = (event) => {
        const at = items.indexOf(document.activeElement);
        if (event.key === "ArrowDown" || event.key === "ArrowUp") {
          event.preventDefault();
          const step = event.key === "ArrowDown" ? 1 : items.length - 1;
          items[(Math.max(at, event.key === "ArrowDown" ? -1 : 0) + step) % items.length].focus();
        } else if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          if (at >= 0)
            items[at].click();
        } else if (event.key === "Escape") {
          event.preventDefault();
          this.closePopup();
        } else if (sideways && (event.key === "ArrowLeft" || event.key === "ArrowRight")) {
          event.preventDefault();
          sideways(event.key === "ArrowRight" ? 1 : -1);
        } else if (event.key === "Tab") {
          event.preventDefault();
        }
      };
    }

    // One popup at a time (a menu list, a help popup or a unit list). A
    // click outside it closes it and reaches nothing else.
    openPopup(node, owner, onClose) {
      this.closePopup();
      const shield = element("div", {className: "shield"}, document.body);
      Object.assign(shield.style, {position: "fixed", inset: "0", zIndex: "999"});
      shield.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        this.closePopup();
      });
      shield.addEventListener("contextmenu", (event) => event.preventDefault());
      node.hidden = false;
      this.popup = {node, owner, onClose, shield};
    }

    closePopup() {
      const popup = this.popup;
      if (!popup)
        return;
      this.popup = null;
      popup.node.hidden = true;
      popup.shield.remove();
      if (popup.onClose)
        popup.onClose();
      const focus = document.activeElement;
      if (popup.node.contains(focus) || focus === document.body || this.menuBar.contains(focus)) {
        if (popup.owner)
          popup.owner.focus();
        else
          this.restoreFocus();
      }
    }

    buildHelpPopups() {
      const texts = this.layout.helpPopups;
      for (const help of texts) {
        const menu = element("div", {id: help.name, role: "menu", className: "menu", hidden: ""}, document.body);
        const item = element("div", {id: help.name + "Item", role: "menuitem", tabindex: "-1",
          className: "helpItem", text: help.item}, menu);
        item.addEventListener("click", () => {
          this.closePopup();
          this.showDialog(this.dialogs.get("help"), help.text);
        });
        this.menuKeys(menu, [item], null);
        for (const name of help.controls)
          this.attachHelp(this.controls.get(name), menu, item);
      }
    }

    // A help popup opens on a right click at the pointer, on the
    // context-menu key at the control's top left corner, and on a long
    // press of a finger where it lifts. It neither clicks nor toggles.
    attachHelp(control, menu, item) {
      let keyboardAt = -Infinity;
      let pressTimer = 0;
      let pressed = false;
      let start = null;
      const open = (x, y, fromKeyboard) => {
        menu.style.left = x + "px";
        menu.style.top = y + "px";
        this.openPopup(menu, control, null);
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
          const rect = control.getBoundingClientRect();
          open(rect.left, rect.top, true);
        }
      });
      control.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        if (pressed || performance.now() - keyboardAt < 1000)
          return;
        const rect = control.getBoundingClientRect();
        const fromKeyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
        open(fromKeyboard ? rect.left : event.clientX, fromKeyboard ? rect.top : event.clientY, fromKeyboard);
      });
      const cancelPress = () => {
        clearTimeout(pressTimer);
        pressTimer = 0;
      };
      control.addEventListener("pointerdown", (event) => {
        pressed = false;
        if (event.pointerType !== "touch" && event.pointerType !== "pen")
          return;
        start = {x: event.clientX, y: event.clientY};
        pressTimer = setTimeout(() => {
          pressed = true;
          open(start.x, start.y, false);
        }, LONG_PRESS_MS);
      });
      control.addEventListener("pointermove", (event) => {
        if (pressTimer && Math.hypot(event.clientX - start.x, event.clientY - start.y) > 10)
          cancelPress();
      });
      control.addEventListener("pointerup", cancelPress);
      control.addEventListener("pointercancel", cancelPress);
      control.addEventListener("click", (event) => {
        if (pressed) {
          event.preventDefault();
          event.stopImmediatePropagation();
          pressed = false;
        }
      }, true);
    }

    buildInfoWindow() {
      const info = this.layout.infoWindow;
      const frame = document.getElementById("infoWindow") || element("div", {id: "infoWindow"}, document.body);
      frame.textContent = "";
      frame.setAttribute("role", "dialog");
      frame.setAttribute("aria-modal", "false");
      frame.setAttribute("aria-labelledby", "infoWindowCaption");
      frame.hidden = true;
      const bar = element("div", {id: "infoWindowTitleBar", className: "titleBar"}, frame);
      element("span", {id: "infoWindowCaption", text: info.title}, bar);
      const close = element("button", {id: "infoWindowClose", type: "button", tabindex: "-1",
        "aria-hidden": "true", text: "\u00d7"}, bar);
      const client = element("div", {id: "infoClient"}, frame);
      client.style.width = info.contentWidth + "px";
      client.style.height = info.contentHeight + "px";
      setFont(client, info.font);
      for (const control of info.controls)
        this.buildControl(control, client, info.contentTop);
      const order = info.controls.filter((c) => c.tabOrder >= 0).sort((a, b) => a.tabOrder - b.tabOrder)
        .map((c) => this.controls.get(c.name));
      for (const node of order)
        client.appendChild(node);
      this.infoOrder = order;
      this.infoWindow = frame;
      close.addEventListener("click", () => this.closeInfoWindow());
      // Dragging the title bar moves the window within the page.
      let drag = null;
      bar.addEventListener("pointerdown", (event) => {
        if (event.target === close || event.button !== 0)
          return;
        event.preventDefault();
        bar.setPointerCapture(event.pointerId);
        drag = {x: event.clientX - frame.offsetLeft, y: event.clientY - frame.offsetTop};
      });
      bar.addEventListener("pointermove", (event) => {
        if (!drag)
          return;
        const left = Math.min(Math.max(event.clientX - drag.x, 40 - frame.offsetWidth), innerWidth - 40);
        const top = Math.min(Math.max(event.clientY - drag.y, 0), innerHeight - bar.offsetHeight);
        frame.style.left = left + "px";
        frame.style.top = top + "px";
      });
      const endDrag = () => {
        drag = null;
      };
      bar.addEventListener("pointerup", endDrag);
      bar.addEventListener("pointercancel", endDrag);
      frame.addEventListener("keydown", (event) => {
        if (event.key !== "Tab")
          return;
        event.preventDefault();
        const at = order.indexOf(document.activeElement);
        order[(at + (event.shiftKey ? order.length - 1 : 1)) % order.length].focus();
      });
    }

    openInfoWindow() {
      const frame = this.infoWindow;
      frame.hidden = false;
      const view = document.documentElement;
      frame.style.left = Math.max(0, Math.trunc((view.clientWidth - frame.offsetWidth) / 2)) + "px";
      frame.style.top = Math.max(0, Math.trunc((view.clientHeight - frame.offsetHeight) / 2)) + "px";
      this.infoOrder[0].focus();
    }

    closeInfoWindow() {
      const hadFocus = this.infoWindow.contains(document.activeElement);
      this.infoWindow.hidden = true;
      if (hadFocus)
        this.restoreFocus();
    }

    buildDialog() {
      const dialog = document.getElementById("messageDialog") || element("dialog", {id: "messageDialog"}, document.body);
      dialog.textContent = "";
      dialog.className = "messageBox";
      dialog.setAttribute("aria-labelledby", "messageDialogCaption");
      dialog.setAttribute("aria-describedby", "messageDialogText");
      const bar = element("div", {className: "titleBar"}, dialog);
      element("span", {id: "messageDialogCaption"}, bar);
      const close = element("button", {type: "button", tabindex: "-1", "aria-hidden": "true", text: "\u00d7"}, bar);
      const body = element("div", {className: "messageBody"}, dialog);
      element("div", {id: "messageDialogIcon", className: "icon", "aria-hidden": "true"}, body);
      element("p", {id: "messageDialogText"}, body);
      element("div", {id: "messageDialogButtons", className: "buttons"}, dialog);
      close.addEventListener("click", () => dialog.close(dialog.escapeAnswer));
      // A click beside the buttons, or outside the box, leaves the focus
      // on its button.
      dialog.addEventListener("mousedown", (event) => {
        if (event.target.localName !== "button")
          event.preventDefault();
      });
      dialog.addEventListener("focus", () => {
        const button = dialog.lastButton && dialog.lastButton.isConnected
          ? dialog.lastButton : dialog.querySelector(".buttons button");
        if (button)
          button.focus();
      });
      dialog.addEventListener("focusin", (event) => {
        if (event.target.localName === "button" && event.target.parentElement.id === "messageDialogButtons")
          dialog.lastButton = event.target;
      });
      // Enter answers the default button wherever the focus is in the box;
      // on a button, that button answers.
      dialog.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target.localName !== "button") {
          event.preventDefault();
          dialog.close(dialog.defaultAnswer);
        }
      });
      dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        dialog.close(dialog.escapeAnswer);
      });
      this.dialog = dialog;
    }

    // A modal box as the desktop shows it; resolves with the answer.
    showDialog(box, text) {
      const dialog = this.dialog;
      dialog.dataset.kind = box.icon === "question" ? "question" : box.icon === "critical" ? "error" : "information";
      document.getElementById("messageDialogCaption").textContent = box.caption || this.layout.applicationTitle;
      document.getElementById("messageDialogText").textContent = text || box.text;
      const icon = document.getElementById("messageDialogIcon");
      icon.hidden = box.icon === "none";
      icon.className = "icon " + dialog.dataset.kind;
      const row = document.getElementById("messageDialogButtons");
      row.textContent = "";
      let first = null;
      for (const button of box.buttons) {
        const node = element("button", {id: "messageDialogButton-" + button.answer, type: "button",
          text: button.text}, row);
        node.addEventListener("click", () => dialog.close(button.answer));
        if (button.answer === box.default)
          first = node;
      }
      dialog.escapeAnswer = box.escape;
      dialog.defaultAnswer = box.default;
      dialog.returnValue = "";
      const focusBack = document.activeElement;
      return new Promise((resolve) => {
        dialog.addEventListener("close", () => {
          if (focusBack && focusBack.isConnected)
            focusBack.focus();
          resolve(dialog.returnValue || box.escape);
        }, {once: true});
        dialog.showModal();
        (first || row.firstChild).focus();
      });
    }

    // --- keys ---------------------------------------------------------------

    wireKeys() {
      // Tab runs through the window's controls in the desktop's order and
      // comes round again.
      this.listen(this.content, "keydown", (event) => {
        if (event.key === "Enter" && event.target.localName === "button")
          event.preventDefault();
        if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey)
          return;
        const order = this.tabOrder;
        const at = order.indexOf(document.activeElement);
        if (at < 0)
          return;
        const next = event.shiftKey ? (at + order.length - 1) % order.length : (at + 1) % order.length;
        event.preventDefault();
        this.closePopup();
        order[next].focus();
        if (order[next].select && order[next].localName === "input" && order[next].type === "text")
          order[next].select();
      });
      // A popup belongs to where it opened: it closes when the page changes
      // size.
      this.listen(window, "resize", () => this.closePopup());
      this.listen(document, "keydown", (event) => {
        if (this.dialog.open)
          return;
        // An open popup takes the keys, also where the mouse opened it and
        // the focus stayed in the window.
        const popup = this.popup;
        if (popup && !popup.node.contains(event.target)) {
          const items = [...popup.node.querySelectorAll('[role="menuitem"]')];
          if (event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            this.closePopup();
            return;
          }
          if (items.length && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
            event.preventDefault();
            event.stopPropagation();
            items[event.key === "ArrowDown" ? 0 : items.length - 1].focus();
            return;
          }
        }
        if (event.altKey && event.key === "F4") {
          event.preventDefault();
          this.run("close");
        } else if (event.key === "F10" && !event.shiftKey) {
          event.preventDefault();
          this.closePopup();
          this.menuButtons[0].focus();
        }
      });
    }

    restoreFocus() {
      const target = this.lastFocus && this.lastFocus.isConnected ? this.lastFocus : this.tabOrder[0];
      target.focus();
    }

    // --- showing results ----------------------------------------------------

    paint(which, canvas) {
      const {tp_width: widthOf, tp_height: heightOf, tp_pixels: pixelsOf} = this.core.exports;
      const width = widthOf(which);
      const height = heightOf(which);
      const at = pixelsOf(which);
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      // putImageData copies the pixels before the core runs again.
      const bytes = this.core.bytes(at, width * height * 4);
      const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    }

    showDiagrams(descriptions) {
      this.diagrams.forEach((canvas, which) => this.paint(which, canvas));
      if (descriptions) {
        this.diagrams[0].description.textContent = descriptions.velocity;
        this.diagrams[1].description.textContent = descriptions.acceleration;
      }
    }

    showValueTable(texts) {
      texts.forEach((text, cell) => {
        showText(this.valueLabels[cell], text);
      });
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

    // Each field names its look by its place in `looks`, or null: the field
    // stays as it is.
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

    // --- commands -------------------------------------------------------------

    open() {
      const opened = this.call("tp_open", styleColour("--shadow"));
      this.paint(2, this.backdrop);
      this.showTables(opened);
      this.showMessages(opened.messages);
      this.showDiagrams(opened.descriptions);
      const click = (command, handler) => {
        const button = this.commands.get(command);
        if (button)
          button.addEventListener("click", handler);
      };
      click("calculate", () => this.calculate());
      click("draw", () => this.draw());
      click("clearAll", () => this.clearAll());
      click("clearDiagrams", () => this.clearDiagrams());
      click("closeInfoWindow", () => this.closeInfoWindow());
      this.listen(document, "focusin", (event) => {
        if (this.content.contains(event.target))
          this.lastFocus = event.target;
      });
    }

    run(command) {
      switch (command) {
      case "calculate":
      case "draw":
      case "clearAll":
      case "clearDiagrams":
        // The menu clicks the button, so the button's handler runs.
        this.commands.get(command).click();
        break;
      case "close":
        end();
        break;
      case "openInfoWindow":
        this.openInfoWindow();
        break;
      case "askAboutBackdrop":
        this.askAboutBackdrop();
        break;
      default:
        break;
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
      // A command that needs a box names it in the table.
      if (result.dialog)
        this.showDialog(this.dialogs.get(result.dialog));
    }

    draw() {
      const result = this.call("tp_draw", JSON.stringify(separators()));
      if (result.drawn)
        this.showDiagrams(result.descriptions);
      this.showMessages(result.messages);
    }

    clearDiagrams() {
      this.showDiagrams(this.call("tp_clearDiagrams").descriptions);
    }

    clearAll() {
      const tables = this.call("tp_clearAll");
      this.showMessages(tables.messages);
      this.showDiagrams(tables.descriptions);
      this.showTables(tables);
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
      const answer = await this.showDialog(this.dialogs.get("backdropQuestion"));
      if (answer === "yes")
        this.backdrop.hidden = true;
      else if (answer === "no")
        this.backdrop.hidden = false;
    }

    // --- the end ----------------------------------------------------------------

    discard() {
      this.closePopup();
      if (this.dialog.open)
        this.dialog.close();
      for (const cleanup of this.cleanups)
        cleanup();
      this.menuBar.textContent = "";
      this.content.textContent = "";
      this.infoWindow.remove();
      this.dialog.remove();
      document.querySelectorAll("body > .menu, body > .listbox, body > .hidden-text, body > .shield")
        .forEach((node) => node.remove());
      this.core = null;
    }
  }

  let session = null;
  let endedTexts = null;
  // What the page shows around the window's controls while it runs.
  const FRAME = [".menuBar", ".clientArea", "#licenceNote"];

  async function start() {
    delete root.dataset.ended;
    const note = document.getElementById("endedNote");
    if (note)
      note.remove();
    for (const part of FRAME)
      document.querySelector(part).hidden = false;
    // The module's layout table, which the build put into the page.
    const layout = JSON.parse(document.getElementById("layoutTable").textContent);
    endedTexts = layout.ended || null;
    const core = await loadCore();
    session = new Session(core, layout);
    session.build();
    session.open();
    await document.fonts.ready;
    session.clientArea.scrollTop = session.top;
    session.tabOrder[0].focus();
    root.dataset.ready = "1";
    performance.mark("tachoplan-ready");
    // What the window does not need to stand: the number format's first
    // reading takes tens of milliseconds.
    whenIdle(() => {
      separators();
      loadRestOfFont();
      registerServiceWorker();
    });
  }

  // Runs `work` once the browser has nothing else to do after the first
  // frame, at the latest after a second; where there are no idle callbacks,
  // after the next frame.
  function whenIdle(work) {
    if (window.requestIdleCallback)
      requestIdleCallback(() => work(), {timeout: 1000});
    else
      requestAnimationFrame(() => setTimeout(work, 0));
  }

  // Keeps the site for offline use; registered once the window stands, so
  // that the worker's start and its first copy of the files do not delay
  // the first visit.
  function registerServiceWorker() {
    if ("serviceWorker" in navigator && location.protocol !== "file:")
      navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // The page's font starts loading now rather than when the first control
  // needs it: regular and bold, each the file with the characters of the
  // program's texts. The files with the faces' other characters wait until
  // the window stands (loadRestOfFont).
  function loadFonts() {
    if (!document.fonts || !document.fonts.load)
      return;
    const family = getComputedStyle(document.body).fontFamily;
    for (const weight of ["400", "700"])
      document.fonts.load(`${weight} 11px ${family}`, "A").catch(() => {});
  }

  // The faces' files with the characters no text of the program has, for
  // whatever a user types: loaded once the window stands, so that the page
  // asks for nothing later.
  function loadRestOfFont() {
    if (document.fonts && document.fonts.forEach)
      document.fonts.forEach((face) => face.load().catch(() => {}));
  }

  // "Schließen": the program ends as far as a page can. Everything of the
  // session goes; a note says so and offers to start again.
  function end() {
    if (!session)
      return;
    session.discard();
    session = null;
    delete root.dataset.ready;
    for (const part of FRAME)
      document.querySelector(part).hidden = true;
    const note = element("div", {id: "endedNote", role: "alert"}, document.body);
    element("p", {text: endedTexts ? endedTexts.text : ""}, note);
    const again = element("button", {id: "restartButton", type: "button",
      text: endedTexts ? endedTexts.restart : ""}, note);
    again.addEventListener("click", () => start());
    again.focus();
    root.dataset.ended = "1";
  }

  function wireLicences() {
    const dialog = document.getElementById("licenceDialog");
    document.getElementById("licenceButton").addEventListener("click", () => {
      dialog.showModal();
      document.getElementById("licenceClose").focus();
    });
    document.getElementById("licenceClose").addEventListener("click", () => dialog.close());
  }

  compileCore();
  loadFonts();
  wireLicences();
  start();
})();
