// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An editable drop-down box: a text field with its unit list. Typing
// completes from the list, a prefix in the same case; the typed case stays.
// Every change of the text runs the box's onEdit.

import {TEXT_INPUT, element, place, setFont} from "./dom.js";

// How a box completes the typed text from its list, by the table's rule.
const COMPLETIONS = {
  caseSensitivePrefix: (units, typed) => units.find((unit) => unit.startsWith(typed)),
};

export function buildUnitBox(popups, control, parent, top, font, completion) {
  const name = control.name;
  const wrapper = element("div", {className: "unitbox"}, parent);
  place(wrapper, control, top);
  const box = element("input", {id: name, ...TEXT_INPUT, role: "combobox", "aria-autocomplete": "inline",
    "aria-expanded": "false", "aria-controls": name + "List"}, wrapper);
  const arrow = element("button", {id: name + "Arrow", type: "button", className: "arrow",
    tabindex: "-1", "aria-hidden": "true"}, wrapper);
  // The list stands in the window's landmark, in no control's box.
  const list = element("div", {id: name + "List", role: "listbox", className: "listbox", hidden: ""},
    wrapper.closest("main"));
  setFont(list, font);
  box.value = control.units[0];
  box.onEdit = null;
  const unitList = new UnitList(popups, box, wrapper, list, control.units);
  const complete = COMPLETIONS[completion];
  box.addEventListener("input", (event) => completeTyped(box, (typed) => complete(control.units, typed), event));
  box.addEventListener("keydown", (event) => unitList.key(event));
  arrow.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    box.focus();
    unitList.toggle();
  });
  return box;
}

function edited(box) {
  if (box.onEdit)
    box.onEdit();
}

// A typed character at the end completes the text to the first unit that
// starts with it, the completion selected so that typing on replaces it.
function completeTyped(box, complete, event) {
  const typed = box.value;
  if (event.inputType && event.inputType.startsWith("insert") && !event.isComposing
      && box.selectionStart === typed.length && typed.length > 0) {
    const match = complete(typed);
    if (match && match !== typed) {
      box.value = match;
      box.setSelectionRange(typed.length, match.length);
    }
  }
  edited(box);
}

class UnitList {
  constructor(popups, box, wrapper, list, units) {
    Object.assign(this, {popups, box, wrapper, list, units, current: 0});
    this.options = units.map((unit, index) => this.option(unit, index));
  }

  // An entry is chosen by its click, which a finger's tap ends with on the
  // entry itself; a mouse pressed on the arrow and let go on an entry
  // chooses it as it lets go.
  option(unit, index) {
    const option = element("div", {role: "option", id: `${this.box.id}Option${index}`, text: unit,
      "aria-selected": "false"}, this.list);
    let pressedHere = false;
    const chosen = () => {
      this.popups.close();
      this.box.focus();
      this.choose(index);
    };
    option.addEventListener("pointerdown", () => {
      pressedHere = true;
    });
    option.addEventListener("pointerup", (event) => {
      if (event.pointerType === "mouse" && !pressedHere) {
        event.preventDefault();
        chosen();
      }
      pressedHere = false;
    });
    option.addEventListener("click", (event) => {
      event.preventDefault();
      if (this.popups.isOpen(this.list))
        chosen();
    });
    option.addEventListener("pointermove", () => this.highlight(index));
    return option;
  }

  choose(index) {
    this.current = index;
    if (this.box.value !== this.units[index]) {
      this.box.value = this.units[index];
      edited(this.box);
    }
    this.box.select();
  }

  // The highlighted entry is the one a screen reader speaks while the list
  // is open: the box's active descendant.
  highlight(index) {
    this.options.forEach((option, i) => option.setAttribute("aria-selected", String(i === index)));
    if (index >= 0)
      this.box.setAttribute("aria-activedescendant", this.options[index].id);
    else
      this.box.removeAttribute("aria-activedescendant");
  }

  highlighted() {
    return this.options.findIndex((o) => o.getAttribute("aria-selected") === "true");
  }

  toggle() {
    if (this.popups.isOpen(this.list))
      this.popups.close();
    else
      this.show();
  }

  show() {
    const rect = this.wrapper.getBoundingClientRect();
    Object.assign(this.list.style, {left: rect.left + "px", top: rect.bottom + "px", width: rect.width + "px"});
    const at = this.units.indexOf(this.box.value);
    // The list is named as its box is.
    this.list.setAttribute("aria-label", this.box.getAttribute("aria-label") || this.box.id);
    this.popups.show(this.list, this.box, () => {
      this.box.setAttribute("aria-expanded", "false");
      this.box.removeAttribute("aria-activedescendant");
    });
    this.box.setAttribute("aria-expanded", "true");
    this.highlight(at >= 0 ? at : this.current);
  }

  key(event) {
    const open = this.popups.isOpen(this.list);
    const vertical = event.key === "ArrowDown" || event.key === "ArrowUp";
    // F4 alone opens the list; Alt+F4 is the window's.
    if ((event.altKey && vertical) || (event.key === "F4" && !event.altKey && !event.ctrlKey)) {
      event.preventDefault();
      this.toggle();
    } else if (vertical) {
      event.preventDefault();
      const from = open ? this.highlighted() : this.current;
      const to = Math.max(0, Math.min(this.units.length - 1, from + (event.key === "ArrowDown" ? 1 : -1)));
      if (open)
        this.highlight(to);
      else
        this.choose(to);
    } else if (open && (event.key === "Enter" || event.key === "Escape")) {
      event.preventDefault();
      const at = this.highlighted();
      this.popups.close();
      if (event.key === "Enter" && at >= 0)
        this.choose(at);
    }
  }
}
