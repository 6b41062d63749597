// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls, made from the layout table: each kind of control
// as an element of the page, at its place, in its font, named as the table
// names it.

import {TEXT_INPUT, element, place, setFont, showText} from "./dom.js";
import {buildUnitBox} from "./unitbox.js";

function bitmap(control, parent, top) {
  const node = element("canvas", {id: control.name, className: "bitmap"}, parent);
  place(node, control, top);
  if (control.kind === "diagram") {
    node.setAttribute("role", "img");
    node.setAttribute("aria-label", control.accessibleName);
    const description = element("div", {id: control.name + "Description", className: "hidden-text"}, parent);
    node.setAttribute("aria-describedby", description.id);
  } else {
    node.setAttribute("aria-hidden", "true");
  }
  return {node};
}

function label(control, parent, top, context) {
  const node = element("span", {id: control.name, className: "label", text: control.caption}, parent);
  if (!control.opaque) {
    node.classList.add("transparent");
    node.style.color = context.rules.seeThroughLabelInk;
  }
  if (control.accessibleDescription)
    node.setAttribute("aria-description", control.accessibleDescription);
  place(node, control, top);
  if (control.kind === "valueLabel") {
    // As on the desktop, a value label is named by the text it shows: a
    // note, whose name comes from aria-label, kept equal to the text.
    node.setAttribute("role", "note");
    showText(node, control.caption);
  }
  return {node};
}

function field(control, parent, top) {
  const node = element("input", {id: control.name, ...TEXT_INPUT, className: "field"}, parent);
  place(node, control, top);
  return {node, focusable: node};
}

function unitBox(control, parent, top, context) {
  const box = buildUnitBox(context.popups, control, parent, top, control.font || context.font,
    context.rules.unitCompletion);
  return {node: box.parentElement, focusable: box};
}

// A check box's caption, a label of its own, draws its box.
function phaseSwitch(control, parent, top) {
  const node = element("input", {id: control.name, type: "checkbox", className: "checkbox"}, parent);
  place(node, control, top);
  const caption = element("label", {for: control.name, className: "checkboxCaption", text: control.caption}, parent);
  node.caption = caption;
  place(caption, control, top);
  setFont(caption, control.font);
  if (control.opaque)
    node.style.backgroundColor = "var(--face)";
  return {node, focusable: node};
}

function button(control, parent, top) {
  const node = element("button", {id: control.name, type: "button", className: "command", text: control.caption},
    parent);
  place(node, control, top);
  return {node, focusable: node};
}

function memo(control, parent, top) {
  const node = element("textarea", {id: control.name, className: "memo", readonly: "", spellcheck: "false"}, parent);
  node.value = control.caption;
  place(node, control, top);
  if (control.kind === "infoText") {
    node.style.overflowY = "hidden";
    node.style.overflowWrap = "normal";
  }
  return {node, focusable: node};
}

// The message box, whose text a screen reader speaks once, politely, when
// the core tells it to (announce): status regions beside it, out of sight.
// Two of them take turns, the text going into the one that is empty and the
// other emptied, so that the same message after the next command is new
// text again and spoken again.
function messageBox(control, parent, top) {
  const built = memo(control, parent, top);
  const holder = element("div", {id: control.name + "Announcement", className: "hidden-text"}, parent);
  const regions = [0, 1].map(() => element("div", {role: "status"}, holder));
  let next = 0;
  built.node.announce = (text) => {
    regions[1 - next].replaceChildren();
    regions[next].replaceChildren(text);
    next = 1 - next;
  };
  return built;
}

const BUILDERS = {
  backdrop: bitmap, diagram: bitmap, label, valueLabel: label, field, unitBox, displayBox: unitBox,
  phaseSwitch, button, messageBox, infoText: memo,
};

// Makes `control` in `parent`, `top` pixels of the content above the
// window's client area; returns the element that takes its input, or the
// element itself where it takes none. `context` gives the popups, the
// window's font and the table's rules.
export function buildControl(control, parent, top, context) {
  const builder = BUILDERS[control.kind];
  if (!builder)
    return null;
  const {node, focusable} = builder(control, parent, top, context);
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
  return focusable || node;
}
