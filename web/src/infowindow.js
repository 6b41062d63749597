// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The info window: a window of its own within the page, not modal, that
// its title bar moves.

import {element, setFont, tabThrough} from "./dom.js";

export class InfoWindow {
  // `build` makes a control of the table and returns the element that
  // takes the focus.
  constructor(info, build, onClose, rules) {
    this.info = info;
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
    const made = new Map(info.controls.map((control) => [control.name, build(control, client, info.contentTop)]));
    this.order = info.controls.filter((c) => c.tabOrder >= 0).sort((a, b) => a.tabOrder - b.tabOrder)
      .map((c) => made.get(c.name));
    for (const node of this.order)
      client.appendChild(node);
    this.frame = frame;
    close.addEventListener("click", onClose);
    dragged(frame, bar, close);
    frame.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.target.localName === "button" && !rules.enterPressesButton)
        event.preventDefault();
      if (event.key === "Tab") {
        const next = tabThrough(this.order, event);
        if (next)
          next.focus();
      }
    });
  }

  // Shown where the table places it: centred on the page, which is the
  // page's desktop and its screen alike, each time it opens; or at its
  // designed place the first time.
  show() {
    const frame = this.frame;
    const placement = this.info.placement;
    const first = frame.hidden && !this.shownBefore;
    frame.hidden = false;
    this.shownBefore = true;
    if (placement === "centreOnDesktop" || placement === "centreOnScreen") {
      const view = document.documentElement;
      frame.style.left = Math.max(0, Math.trunc((view.clientWidth - frame.offsetWidth) / 2)) + "px";
      frame.style.top = Math.max(0, Math.trunc((view.clientHeight - frame.offsetHeight) / 2)) + "px";
    } else if (first) {
      frame.style.left = this.info.restored.x + "px";
      frame.style.top = this.info.restored.y + "px";
    }
  }

  // Returns whether the focus was in the window.
  hide() {
    const hadFocus = this.frame.contains(document.activeElement);
    this.frame.hidden = true;
    return hadFocus;
  }

  discard() {
    this.frame.remove();
  }
}

// Dragging the title bar moves the window within the page.
function dragged(frame, bar, close) {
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
}
