# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How often the page calls the core, in headless Chromium with real mouse
and key events: every edit as it happens, and a click on any button or menu
entry once, however much was typed before it. The core's exports are
counted from the moment the page instantiates them."""

import sys

import browsers
import page

# Before the page's own script: every export of the core's instance counted
# by name, except the memory the page borrows for its texts and the length
# of a reply, which belong to the call they serve.
COUNTER = """
window.coreCalls = [];
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async function (...args) {
  const made = await instantiate.apply(this, args);
  const instance = made instanceof WebAssembly.Instance ? made : made.instance;
  const counted = {};
  for (const [name, value] of Object.entries(instance.exports)) {
    counted[name] = typeof value !== "function" || ["tp_alloc", "tp_free", "tp_replyLength"].includes(name)
      ? value : (...values) => { window.coreCalls.push(name); return value(...values); };
  }
  const wrapped = {exports: counted};
  return made instanceof WebAssembly.Instance ? wrapped : {module: made.module, instance: wrapped};
};
"""


def calls(b):
    """The exports called since the last look, and no more of them."""
    return b.call("return window.coreCalls.splice(0)")


def answered(b, button):
    """Clicks a modal box's button; the answer reaches the core once the box
    has closed."""
    b.click(button)
    b.wait_for("return window.coreCalls.length > 0", "the answer to reach the core")


def main():
    checks = page.Checks("calls in chromium")
    with browsers.SiteServer(page.SITE) as site, browsers.Chromium(width=1280, height=1200) as b:
        b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTER})
        p = page.Page(b, site.url("index.html"))
        p.open()
        b.wait_for("return window.coreCalls.includes('tp_setSeparators')", "the separators to reach the core")
        checks.equal(calls(b), ["_initialize", "tp_open", "tp_setSeparators"], "the start")

        # Each keystroke that changes a field is one edit (selecting the
        # empty text changes nothing); a unit chosen for a start unit box
        # too, whatever follows from it.
        p.replace_text("endTimeField1", "10")
        checks.equal(calls(b), ["tp_edit"] * 2, "two keys into a field")
        p.replace_text("endDistanceField1", "100")
        checks.equal(calls(b), ["tp_edit"] * 3, "three keys")
        p.set_tick(1, True)
        checks.equal(calls(b), ["tp_switchPhase"], "a phase switched on")
        p.choose_from_list("startTimeUnitBox", 1)
        checks.equal(calls(b), ["tp_edit"], "a unit chosen from the list")
        checks.equal(b.call("return document.getElementById('endTimeUnitBox3').value"), "h",
                     "the start unit carried over")
        p.choose_from_list("startTimeUnitBox", 0)
        calls(b)

        # Any number of edits before, then each button and menu entry: one
        # call each.
        for what, click, expected in (
                ("Berechnen", lambda: p.press("calculate"), "tp_run"),
                ("Diagramme", lambda: p.press("draw"), "tp_run"),
                ("Diagramme löschen", lambda: p.press("clearDiagrams"), "tp_run"),
                ("Alles Löschen", lambda: p.press("clearAll"), "tp_run"),
                ("Datei > Berechnen", lambda: (b.click("fileMenu"), b.click("calculateAction")), "tp_run"),
                ("Datei > Diagramme", lambda: (b.click("fileMenu"), b.click("drawAction")), "tp_run"),
                ("Infofenster öffnen", lambda: (b.click("infoMenu"), b.click("openInfoWindowAction")), "tp_run"),
                ("Schließen im Infofenster", lambda: b.click("closeButton"), "tp_run")):
            p.replace_text("startSpeedField", "3,6")
            p.set_tick(2, True)
            p.set_tick(2, False)
            calls(b)
            click()
            b.settle()
            checks.equal(calls(b), [expected], f"{what}: one call after the edits")

        # A modal box: the click that opens it is one call, and so is its
        # answer.
        b.click("backdropAction")
        b.wait_for("return document.getElementById('messageDialog').open", "the background question")
        checks.equal(calls(b), ["tp_run"], "Hintergrund: the question")
        answered(b, "messageDialogButton-no")
        checks.equal(calls(b), ["tp_answer"], "Hintergrund: its answer")

        b.click(p.buttons["calculate"], button=2)
        b.wait_for("return !document.getElementById('calculateHelp').hidden", "the help popup")
        b.click("calculateHelpItem")
        b.wait_for("return document.getElementById('messageDialog').open", "the help box")
        checks.equal(calls(b), ["tp_chooseHelp"], "the help entry")
        answered(b, "messageDialogButton-ok")
        checks.equal(calls(b), ["tp_answer"], "the help box's OK")

        b.click("fileMenu")
        b.click("closeAction")
        b.wait_for("return document.documentElement.dataset.ended !== undefined", "the program to end")
        checks.equal(calls(b), ["tp_run"], "Schließen")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
