// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal box as the desktop shows it: caption, icon, text and the
// buttons the table gives the dialog.

import {element} from "./dom.js";

export class ModalBox {
  constructor(applicationTitle) {
    this.applicationTitle = applicationTitle;
    const dialog = document.getElementById("messageDialog") || element("dialog", {id: "messageDialog"}, document.body);
    dialog.textContent = "";
    dialog.className = "modalBox";
    dialog.setAttribute("aria-labelledby", "messageDialogCaption");
    dialog.setAttribute("aria-describedby", "messageDialogText");
    const bar = element("div", {className: "titleBar"}, dialog);
    this.caption = element("span", {id: "messageDialogCaption"}, bar);
    const close = element("button", {type: "button", tabindex: "-1", "aria-hidden": "true", text: "\u00d7"}, bar);
    const body = element("div", {className: "modalBody"}, dialog);
    this.icon = element("div", {id: "messageDialogIcon", className: "icon", "aria-hidden": "true"}, body);
    this.text = element("p", {id: "messageDialogText"}, body);
    this.row = element("div", {id: "messageDialogButtons", className: "buttons"}, dialog);
    close.addEventListener("click", () => dialog.close(dialog.escapeAnswer));
    this.dialog = dialog;
    this.wire(dialog);
  }

  wire(dialog) {
    // A click beside the buttons, or outside the box, leaves the focus on
    // its button.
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
      if (event.target.localName === "button" && event.target.parentElement === this.row)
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
  }

  get open() {
    return this.dialog.open;
  }

  // Shows `box`, a dialog of the table, with `text` where the command gives
  // one; resolves with the answer.
  show(box, text) {
    const dialog = this.dialog;
    const kind = box.icon === "question" ? "question" : box.icon === "critical" ? "error" : "information";
    dialog.dataset.kind = kind;
    // Centred on the main window or on the screen: in the page both are the
    // page itself, where a modal dialog stands centred.
    dialog.dataset.placement = box.placement;
    this.caption.textContent = box.caption || this.applicationTitle;
    this.text.textContent = text || box.text;
    this.icon.hidden = box.icon === "none";
    this.icon.className = "icon " + kind;
    const first = this.buttons(box);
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
      (first || this.row.firstChild).focus();
    });
  }

  // The box's buttons; answers the default one.
  buttons(box) {
    this.row.textContent = "";
    let first = null;
    for (const button of box.buttons) {
      const node = element("button", {id: "messageDialogButton-" + button.answer, type: "button",
        text: button.text}, this.row);
      node.addEventListener("click", () => this.dialog.close(button.answer));
      if (button.answer === box.default)
        first = node;
    }
    return first;
  }

  discard() {
    if (this.dialog.open)
      this.dialog.close();
    this.dialog.remove();
  }
}
