// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One popup at a time: a menu list, a help popup or a unit list. A press
// outside it closes it and reaches nothing else.
//
// A finger's tap ends with a click that the browser aims at whatever lies
// under the finger once it has lifted. So nothing that closes a popup acts
// before that click: a popup's entries act on their click, and the shield
// over the window closes the popup on its own click. A click on the shield
// that no press on it began (the click of the tap that opened the popup)
// does nothing.

import {element} from "./dom.js";

export class Popups {
  constructor(restoreFocus, isMenuBar) {
    this.open = null;
    this.restoreFocus = restoreFocus;
    this.isMenuBar = isMenuBar;
  }

  isOpen(node) {
    return this.open !== null && this.open.node === node;
  }

  show(node, owner, onClose) {
    this.close();
    const shield = element("div", {className: "shield"}, document.body);
    Object.assign(shield.style, {position: "fixed", inset: "0", zIndex: "999"});
    let pressed = false;
    shield.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      pressed = true;
    });
    shield.addEventListener("click", (event) => {
      event.preventDefault();
      if (pressed)
        this.close();
    });
    shield.addEventListener("contextmenu", (event) => event.preventDefault());
    node.hidden = false;
    this.open = {node, owner, onClose, shield};
  }

  close() {
    const popup = this.open;
    if (!popup)
      return;
    this.open = null;
    popup.node.hidden = true;
    popup.shield.remove();
    if (popup.onClose)
      popup.onClose();
    const focus = document.activeElement;
    if (popup.node.contains(focus) || focus === document.body || this.isMenuBar(focus)) {
      if (popup.owner)
        popup.owner.focus();
      else
        this.restoreFocus();
    }
  }
}

// Keys inside an open menu list: Up and Down move, Enter and Space choose,
// Escape closes, Left and Right go to the neighbouring menu.
export function menuKeys(popups, list, items, sideways) {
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
      popups.close();
    } else if (sideways && (event.key === "ArrowLeft" || event.key === "ArrowRight")) {
      event.preventDefault();
      sideways(event.key === "ArrowRight" ? 1 : -1);
    } else if (event.key === "Tab") {
      event.preventDefault();
    }
  };
}
