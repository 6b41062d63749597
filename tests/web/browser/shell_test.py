# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's window around the calculation, in headless Chromium with real
mouse and key events: menu bar, help popups, modal boxes that take every
input while they are open, the info window, the tab order, typing into the
unit boxes, and "Schließen" with starting again. Texts and places come from
the desktop's layout table, results from the desktop's commands."""

import sys

import browsers
import examples
import page

F10 = "\ue03a"
F4 = "\ue034"
ALT = "\ue00a"


def visible(b, element_id):
    return b.call("""
        const e = document.getElementById(arguments[0]);
        if (!e || e.hidden) return false;
        const r = e.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';""", element_id)


def dialog_state(b):
    return b.call("""
        const d = document.getElementById('messageDialog');
        if (!d || !d.open) return null;
        return {caption: document.getElementById('messageDialogCaption').textContent,
                text: document.getElementById('messageDialogText').textContent,
                kind: d.dataset.kind,
                buttons: Array.from(document.querySelectorAll('#messageDialogButtons button'))
                              .map((x) => [x.id.replace('messageDialogButton-', ''), x.textContent]),
                focus: document.activeElement && document.activeElement.id};""")


def closed(b):
    return not b.call("const d = document.getElementById('messageDialog'); return !!d && d.open")


def answer_dialog(b, checks, key, what):
    """Answers the open dialog by `key`; when that fails, it is closed
    behind the user's back so that the next check starts afresh."""
    b.keys(key)
    if not checks.true(browsers.eventually(lambda: closed(b)), f"{what}: {key!r} did not close the dialog"):
        b.call("document.getElementById('messageDialog').close()")


def dialog_of(name):
    return next(d for d in page.layout()["dialogs"] if d["name"] == name)


def menu_entries(name):
    return next(m for m in page.layout()["menuBar"] if m["name"] == name)["entries"]


def check_modal(p, checks, expected_caption, expected_text, dialog, what):
    """An open dialog shows its caption, text and buttons, has its default
    button focused and lets no click or key through to the window; the
    caller then answers it by a key, which must still work after the click
    outside."""
    b = p.b
    state = dialog_state(b)
    if not checks.true(state is not None, f"{what}: no dialog open"):
        return
    checks.equal(state["caption"], expected_caption, f"{what}: caption")
    checks.equal(state["text"], expected_text, f"{what}: text")
    checks.equal(state["buttons"], [[x["answer"], x["text"]] for x in dialog["buttons"]], f"{what}: buttons")
    checks.equal(state["focus"], f"messageDialogButton-{dialog['default']}", f"{what}: focused button")
    before = p.shown()
    # A click on "Diagramme" and typing must not reach the window.
    p.b.click_at(*p.b.call("""
        const r = document.getElementById(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", p.buttons["draw"]))
    b.keys("7")
    checks.equal(p.shown(), before, f"{what}: the window took input while the dialog was open")
    checks.true(dialog_state(b) is not None, f"{what}: a click outside closed the dialog")


def check_help_popups(p, checks):
    title = page.layout()["applicationTitle"]
    help_dialog = dialog_of("help")
    for popup in page.layout()["helpPopups"]:
        for control in popup["controls"]:
            what = f"help popup {popup['name']} on {control}"
            p.open()
            before = p.shown()
            # Right click; on phase switches the focus and Shift+F10 as well.
            if control.startswith("phaseSwitch"):
                b = p.b
                b.call("document.getElementById(arguments[0]).focus()", control)
                b.key_chord(browsers.SHIFT, F10)
            else:
                p.b.click(control, button=2)
            if not checks.true(browsers.eventually(lambda: visible(p.b, popup["name"])), f"{what}: did not open"):
                continue
            checks.equal(p.shown(), before, f"{what}: opening the popup changed the window")
            item = p.b.call("const i = document.querySelector('#' + arguments[0] + ' .helpItem');"
                            "return i && [i.id, i.textContent]", popup["name"])
            checks.equal(item and item[1], popup["item"], f"{what}: item")
            p.b.click(item[0])
            check_modal(p, checks, title, popup["text"], help_dialog, what)
            answer_dialog(p.b, checks, browsers.ENTER, what)
    # A finger held on a button opens its popup where a mouse uses the right
    # button, and does not click it.
    p.open()
    before = p.shown()
    x, y = p.b.element_centre(p.buttons["draw"])
    p.b.actions([{"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": [
        {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 1500},
        {"type": "pointerUp", "button": 0}]}])
    checks.true(browsers.eventually(lambda: visible(p.b, "drawHelp")), "a long press did not open the popup")
    checks.equal(p.shown(), before, "a long press on Diagramme changed the window")
    p.b.keys(browsers.ESCAPE)

    # Escape closes a popup without a dialog.
    p.open()
    p.b.click(p.buttons["calculate"], button=2)
    browsers.eventually(lambda: visible(p.b, "calculateHelp"))
    p.b.keys(browsers.ESCAPE)
    checks.true(browsers.eventually(lambda: not visible(p.b, "calculateHelp")), "Escape did not close a popup")
    checks.equal(dialog_state(p.b), None, "Escape on a popup: a dialog opened")


def check_menus(p, checks):
    """The menu entries do what the buttons do, and show the table's captions."""
    p.open()
    for menu in ("fileMenu", "infoMenu"):
        p.b.click(menu)
        entries = [e for e in menu_entries(menu) if e["kind"] != "separator"]
        captions = p.b.call("""return arguments[0].map((id) => {
            const e = document.getElementById(id); return e ? e.textContent : null; })""",
                            [e["name"] for e in entries])
        for entry, caption in zip(entries, captions):
            checks.true(caption is not None and entry["caption"] in caption,
                        f"menu entry {entry['name']}: {caption!r} lacks {entry['caption']!r}")
        p.b.keys(browsers.ESCAPE)
        if not checks.true(browsers.eventually(lambda: not visible(p.b, menu + "List")),
                           f"Escape did not close the menu {menu}"):
            p.b.click(menu)

    with page.Desktop() as desktop:
        shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
        desktop.open(shadow)
        for step in examples.phases(("10", "50"), ("20", "150")):
            if step[0] == "field":
                p.type_field(step[1], step[2])
                desktop.type_field(step[1], step[2])
            else:
                p.set_tick(step[1], step[2])
                desktop.set_tick(step[1], step[2])
        diagrams = page.by_index("diagram")
        for action, command in (("calculateAction", "calculate"), ("drawAction", "draw"),
                                ("clearDiagramsAction", "clearDiagrams"), ("drawAction", "draw"),
                                ("clearAllAction", "clearAll")):
            p.b.click("fileMenu")
            if not checks.true(browsers.eventually(lambda: visible(p.b, action)), f"menu entry {action} not shown"):
                continue
            p.b.click(action)
            desktop.run(command)
            checks.same_window(p.shown(), desktop.shown(), f"menu {action}: the window")
            bitmaps = desktop.bitmaps()
            for index, kind in ((0, "velocity"), (1, "acceleration")):
                count, first = page.differing_pixels(p.canvas(diagrams[index]), bitmaps[kind])
                checks.true(count == 0, f"menu {action}: {kind} diagram differs in {count} pixels, first {first}")


def check_backdrop_question(p, checks):
    question = dialog_of("backdropQuestion")
    backdrop = page.controls("backdrop")[0]["name"]
    p.open()
    # Escape: nothing; Enter: the default answer; a click on "Nein": shown again.
    for answer_by, expected_visible in ((browsers.ESCAPE, True), (browsers.ENTER, False), ("no", True)):
        p.b.click("backdropAction")
        check_modal(p, checks, question["caption"], question["text"], question,
                    f"background question answered by {answer_by!r}")
        if answer_by == "no":
            p.b.click("messageDialogButton-no")
            checks.true(browsers.eventually(lambda: closed(p.b)), "Nein did not close the question")
        else:
            answer_dialog(p.b, checks, answer_by, f"background question, {answer_by!r}")
        # The page shows or hides the backdrop once the dialog's close event
        # has come, a task after the dialog closed.
        checks.true(browsers.eventually(lambda: visible(p.b, backdrop) == expected_visible),
                    f"backdrop after answering {answer_by!r}: not {'shown' if expected_visible else 'hidden'}")


def check_info_window(p, checks):
    info = page.layout()["infoWindow"]
    p.open()
    for attempt in range(2):
        p.b.click("infoMenu")
        browsers.eventually(lambda: visible(p.b, "openInfoWindowAction"))
        p.b.click("openInfoWindowAction")
        if not checks.true(browsers.eventually(lambda: visible(p.b, "infoWindow")), "the info window did not open"):
            return
        state = p.b.call("""
            const w = document.getElementById('infoWindow').getBoundingClientRect();
            return {left: w.left, top: w.top, width: w.width, height: w.height,
                    viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
                    caption: document.getElementById('infoWindowCaption').textContent,
                    text: document.getElementById('infoText').value};""")
        vw, vh = state["viewport"]
        checks.equal([state["left"], state["top"]],
                     [max(0, int((vw - state["width"]) / 2)), max(0, int((vh - state["height"]) / 2))],
                     f"info window opening {attempt + 1}: centred in the page")
        checks.equal(state["caption"], info["title"], "info window caption")
        rects = p.b.call("""
            const origin = document.getElementById('infoClient').getBoundingClientRect();
            return arguments[0].map((name) => {
                const e = document.getElementById(name);
                if (!e) return null;
                const r = e.getBoundingClientRect();
                return [r.left - origin.left, r.top - origin.top, r.width, r.height];
            });""", [c["name"] for c in info["controls"]])
        for control, rect in zip(info["controls"], rects):
            expected = [control["x"], control["y"], control["width"], control["height"]]
            compared = 4 if control["width"] > 0 and control["height"] > 0 else 2
            if rect is None or any(abs(rect[i] - expected[i]) > 1 for i in range(compared)):
                checks.equal(rect, expected, f"place of {control['name']} in the info window")
        text = next(c for c in info["controls"] if c["kind"] == "infoText")["caption"]
        checks.equal(state["text"], text, "info window text")
        # Dragged by its title bar, it moves with the mouse.
        bar = p.b.call("const r = document.getElementById('infoWindowTitleBar').getBoundingClientRect();"
                       "return [r.left + 40, r.top + r.height / 2]")
        p.b.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": round(bar[0]), "y": round(bar[1]), "origin": "viewport"},
            {"type": "pointerDown", "button": 0},
            {"type": "pointerMove", "x": round(bar[0]) - 30, "y": round(bar[1]) + 20, "origin": "viewport",
             "duration": 50},
            {"type": "pointerUp", "button": 0}]}])
        moved = p.b.call("const w = document.getElementById('infoWindow').getBoundingClientRect();"
                         "return [w.left, w.top]")
        checks.equal([round(moved[0] - state["left"]), round(moved[1] - state["top"])], [-30, 20],
                     "info window dragged by its title bar")
    # Its close buttons hide it.
    for close in ("closeButton", "infoWindowClose"):
        p.b.click(close)
        checks.true(browsers.eventually(lambda: not visible(p.b, "infoWindow")),
                    f"{close} did not hide the info window")
        p.b.click("infoMenu")
        p.b.click("openInfoWindowAction")


def check_keyboard(p, checks):
    """The desktop's tab order, Space on check boxes and buttons, and typing
    into unit boxes, which complete only a prefix in the same case."""
    p.open()
    order = [c["name"] for c in sorted((c for c in page.controls() if c["tabOrder"] >= 0),
                                       key=lambda c: c["tabOrder"])]
    seen = [p.b.call("return document.activeElement.id")]
    for _ in range(len(order)):
        p.b.keys(browsers.TAB)
        seen.append(p.b.call("return document.activeElement.id"))
    checks.equal(seen, order + order[:1], "tab order")
    p.b.key_chord(browsers.SHIFT, browsers.TAB)
    checks.equal(p.b.call("return document.activeElement.id"), order[-1], "Shift+Tab from the first control")

    p.open()
    with page.Desktop() as desktop:
        shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
        desktop.open(shadow)
        p.b.call("document.getElementById(arguments[0]).focus()", p.switches[1])
        p.b.keys(" ")
        desktop.set_tick(1, True)
        checks.equal(p.shown()["ticks"][0], True, "Space on the first phase switch")
        for field, text in ((examples.T(1), "2"), (examples.S(1), "3")):
            p.type_field(field, text)
            desktop.type_field(field, text)
        # Typed box texts as the desktop keeps them (a prefix in the same case
        # completes), each then used by Space on "Berechnen".
        for box, typed, kept in ((examples.T(1), "H", "H"), (examples.T(1), "h", "h"),
                                 (examples.S(1), "k", "km"), (examples.S(1), "K", "K"),
                                 (examples.S(1), "Km", "Km"), (examples.START_DISTANCE, "k", "km")):
            p.type_unit(box, typed)
            checks.equal(p.b.call("return document.getElementById(arguments[0]).value", p.unit_boxes[box]), kept,
                         f"unit box {p.unit_boxes[box]} after typing {typed!r}")
            desktop.type_unit(box, kept)
            p.b.call("document.getElementById(arguments[0]).focus()", p.buttons["calculate"])
            p.b.keys(" ")
            desktop.run("calculate")
            shown, expected = p.shown(), desktop.shown()
            checks.equal(shown["units"], expected["units"], f"unit boxes after typing {typed!r}")
            checks.equal(shown["valueTable"], expected["valueTable"], f"value table after typing {typed!r}")
        # Enter on a button does nothing: there is no default button.
        p.type_field(examples.START_TIME, "")
        p.b.call("document.getElementById(arguments[0]).focus()", p.buttons["calculate"])
        p.b.keys(browsers.ENTER)
        checks.equal(p.shown()["messages"], [], "Enter on Berechnen")


def accessible(p, element_id):
    """The name, description and role Chromium's accessibility tree gives
    the element."""
    b = p.b
    document = b.cdp("DOM.getDocument", {"depth": 0})
    node = b.cdp("DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#" + element_id})
    if not node.get("nodeId"):
        return None
    nodes = b.cdp("Accessibility.getPartialAXTree", {"nodeId": node["nodeId"], "fetchRelatives": False})["nodes"]
    value = lambda key: (nodes[0].get(key) or {}).get("value", "")
    return {"name": value("name"), "description": value("description"), "role": value("role")}


def check_accessibility(p, checks):
    """The controls carry the desktop window's accessible names and
    descriptions, and a modal box is announced as a dialog."""
    p.open()
    for control in page.controls():
        if not control["accessibleName"] and not control["accessibleDescription"]:
            continue
        seen = accessible(p, control["name"])
        if not checks.true(seen is not None, f"{control['name']}: not in the page"):
            continue
        for key, expected in (("name", control["accessibleName"]), ("description", control["accessibleDescription"])):
            if expected:
                checks.equal(seen[key], expected, f"accessible {key} of {control['name']}")
    # As on the desktop, a value label's name is the text it shows, after
    # "Berechnen" and after a display unit changes.
    p.type_field(examples.START_SPEED, "10")
    p.press("calculate")
    start_speed_cell = 2
    p.replace_text(p.display_boxes[start_speed_cell], "km/h")
    shown = p.shown()["valueTable"]
    checks.true(shown[start_speed_cell].startswith("36") and shown[start_speed_cell].endswith(" km/h"),
                f"the start speed in km/h, not {shown[start_speed_cell]!r}")
    checks.equal([accessible(p, p.value_labels[cell])["name"] for cell in range(len(shown))], shown,
                 "value labels' accessible names")
    p.b.click("backdropAction")
    if checks.true(browsers.eventually(lambda: dialog_state(p.b) is not None), "the question did not open"):
        question = dialog_of("backdropQuestion")
        seen = accessible(p, "messageDialog")
        checks.equal([seen["role"], seen["name"], seen["description"]],
                     ["dialog", question["caption"], question["text"]], "the question as a screen reader meets it")
        answer_dialog(p.b, checks, browsers.ESCAPE, "the question")


def check_close(p, checks):
    p.open()
    p.b.click("fileMenu")
    p.b.click("closeAction")
    p.b.wait_for("return document.documentElement.dataset.ended === '1'", "the page to end")
    checks.true(visible(p.b, "endedNote"), "no note that Tachoplan has ended")
    checks.equal(p.b.call("return document.getElementById('clientContent').children.length"), 0,
                 "controls left after Schließen")
    p.b.click("restartButton")
    p.b.wait_for(page.READY, "the page to start again")
    with page.Desktop() as desktop:
        shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
        checks.same_window(p.shown(), desktop.open(shadow), "the window after starting again")
    # Alt+F4, the shortcut of "Schließen", also from a unit box, where F4
    # alone opens the list.
    box = p.unit_boxes[examples.START_TIME]
    p.b.call("document.getElementById(arguments[0]).focus()", box)
    p.b.keys(F4)
    checks.true(browsers.eventually(lambda: visible(p.b, box + "List")), "F4 did not open the unit list")
    p.b.keys(browsers.ESCAPE)
    p.b.key_chord(ALT, F4)
    checks.true(browsers.eventually(lambda: p.b.call("return document.documentElement.dataset.ended === '1'")),
                "Alt+F4 did not end the page")


def main():
    checks = page.Checks("window shell in chromium")
    with browsers.SiteServer(page.SITE) as site:
        with browsers.Chromium(width=1280, height=1200) as b:
            p = page.Page(b, site.url("index.html"))
            for check in (check_menus, check_help_popups, check_backdrop_question, check_info_window,
                          check_keyboard, check_accessibility, check_close):
                with checks.step(check.__name__):
                    check(p, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
