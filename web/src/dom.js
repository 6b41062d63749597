// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers for making and placing the page's elements.

// A text field's attributes: the browser neither completes nor corrects
// what the user types.
export const TEXT_INPUT = {type: "text", autocomplete: "off", spellcheck: "false", autocapitalize: "off",
  autocorrect: "off"};

export function element(tag, attributes, parent) {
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
export function showText(label, text) {
  label.textContent = text;
  label.setAttribute("aria-label", text);
}

export function place(node, control, top) {
  node.style.left = control.x + "px";
  node.style.top = control.y + top + "px";
  if (control.width > 0 && control.height > 0) {
    node.style.width = control.width + "px";
    node.style.height = control.height + "px";
  }
}

export function setFont(node, font) {
  node.style.fontSize = font.size + "px";
  node.style.fontWeight = font.bold ? "700" : "400";
  node.style.textDecoration = font.underline ? "underline" : "none";
}

// Tab and Shift+Tab run through `order` and come round again; a key of
// another control's order is left alone.
export function tabThrough(order, event) {
  const at = order.indexOf(document.activeElement);
  if (at < 0)
    return null;
  event.preventDefault();
  return order[(at + (event.shiftKey ? order.length - 1 : 1)) % order.length];
}

// An RGB colour of the style sheet as 0xRRGGBB.
export function styleColour(variable) {
  const probe = element("span", {}, document.body);
  probe.style.color = `var(${variable})`;
  const match = getComputedStyle(probe).color.match(/\d+/g) || [0, 0, 0];
  probe.remove();
  return (Number(match[0]) << 16) | (Number(match[1]) << 8) | Number(match[2]);
}

// Runs `work` once the browser has nothing else to do after the first
// frame, at the latest after a second; where there are no idle callbacks,
// after the next frame.
export function whenIdle(work) {
  if (window.requestIdleCallback)
    requestIdleCallback(() => work(), {timeout: 1000});
  else
    requestAnimationFrame(() => setTimeout(work, 0));
}
