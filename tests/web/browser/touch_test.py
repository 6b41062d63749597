# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page on a touch screen: a tap acts on the tapped control only, also
where a list lies over other controls; a held finger opens the help popups;
a swipe scrolls a window larger than the screen; the exercises, and in
Chromium the seeded sessions, played by finger give what the desktop shows.
Chromium takes its touches through its touch emulation, Firefox as W3C
touch pointer actions, which scroll nothing there, so the swipe is
Chromium's alone. (WebKitWebDriver turns touch actions into mouse events,
so WebKit is left out.)

    touch_test.py ENGINE SESSIONS_PROGRAM [COUNT]   ENGINE: chromium or firefox"""

import subprocess
import sys

import browsers
import examples
import page
import page_test
import sessions_test

WIDTH, HEIGHT = 1280, 1200

# What a test page records: every click's target, and the window's state
# that a stray click would change.
RECORD_CLICKS = """
if (!window.clickTargets)
    window.addEventListener('click', (e) => {
        const named = e.target.closest('[id]');
        window.clickTargets.push(named ? named.id : e.target.className);
    }, true);
window.clickTargets = [];"""
STATE = """
const shown = (id) => { const e = document.getElementById(id); return e && !e.hidden; };
return {
  labels: [...document.querySelectorAll('[role=note]')].map((e) => e.id + '=' + e.textContent),
  messages: document.getElementById('messageBox').value,
  fields: [...document.querySelectorAll('input.field')].map((e) => e.value),
  ticks: [...document.querySelectorAll('input.checkbox')].map((e) => e.checked),
  dialog: document.getElementById('messageDialog').open,
  popups: [...document.querySelectorAll('.menu, .listbox')].filter((e) => !e.hidden).map((e) => e.id),
  infoWindow: shown('infoWindow'),
};"""

# Lists that lie over another control, each with an entry and the control
# it covers, as the window stands at its start.
COVERING = [
    ("endDistanceUnitBox2", 1, "calculateButton"),
    ("endDistanceUnitBox3", 1, "drawButton"),
    ("endTimeUnitBox1", 1, "endDistanceUnitBox1"),
    ("startTimeUnitBox", 0, "startDistanceUnitBox"),
    ("startDistanceDisplayBox", 1, "startSpeedDisplayBox"),
    ("endDistanceDisplayBox4", 0, "endSpeedDisplayBox4"),
]


def beneath(b, option_id):
    """The control under an entry of an open list, by its name."""
    return b.call("""
        const option = document.getElementById(arguments[0]);
        const r = option.getBoundingClientRect();
        const list = option.parentElement;
        for (const e of document.elementsFromPoint(r.left + r.width / 2, r.top + r.height / 2)) {
            if (list.contains(e) || e.classList.contains('shield') || e.localName === 'canvas') continue;
            const named = e.closest('.unitbox') ? e.closest('.unitbox').querySelector('input') : e;
            return named.closest('#clientContent') && named.id !== 'clientContent' ? named.id : null;
        }
        return null;""", option_id)


def check_lists(b, p, checks):
    """Every entry of every list that lies over another control, tapped:
    the box takes the entry, the click reaches the entry alone, and nothing
    beneath changes. A malformed start time makes a stray "Berechnen"
    visible; the value table at its start a stray display unit."""
    p.open()
    p.type_field(examples.START_TIME, "x")
    covered = {}
    boxes = [c for c in page.controls() if c["kind"] in ("unitBox", "displayBox")]
    for box in boxes:
        for index, unit in enumerate(box["units"]):
            what = f"tapping {unit!r} in the list of {box['name']}"
            before = b.call(STATE)
            b.click(box["name"] + "Arrow")
            option = f"{box['name']}Option{index}"
            b.wait_for("return !document.getElementById(arguments[0]).parentElement.hidden", "the list to open",
                       browsers.WAIT_SECONDS, option)
            under = beneath(b, option)
            if under is None:
                b.keys(browsers.ESCAPE)
                continue
            covered[(box["name"], index)] = under
            reached = tapped(b, option)
            after = b.call(STATE)
            checks.equal(b.call("return document.getElementById(arguments[0]).value", box["name"]), unit,
                         f"{what}: the box's text")
            checks.equal(reached, [option], f"{what}: what the clicks reached")
            changed = {key: after[key] for key in after if after[key] != before[key]}
            if box["kind"] == "displayBox":
                # Its own value label may show the value in the new unit.
                changed.pop("labels", None)
                changed_labels = [a for a, z in zip(after["labels"], before["labels"]) if a != z]
                checks.true(len(changed_labels) <= 1, f"{what}: labels changed: {changed_labels}")
            checks.equal(changed, {}, f"{what}: the window beneath")
    for name, index, control in COVERING:
        checks.equal(covered.get((name, index)), control, f"the list of {name}, entry {index}, lies over")


def tapped(b, element_id):
    """Taps the element; answers the names of what the tap's clicks reached."""
    b.call(RECORD_CLICKS)
    b.click(element_id)
    b.settle()
    return b.call("return window.clickTargets")


def check_menus_by_finger(b, p, checks):
    """Menus, their entries, a plain entry of the menu bar, the info
    window's button, a dialog's buttons and a phase switch, each tapped:
    the tap reaches what it tapped and nothing beneath."""
    layout = page.layout()
    p.open()
    p.type_field(examples.START_TIME, "x")
    before = b.call(STATE)
    tapped(b, "fileMenu")
    checks.equal(b.call(STATE)["popups"], ["fileMenuList"], "a tap on Datei: the menu stays open")
    checks.equal(tapped(b, "clearDiagramsAction"), ["clearDiagramsAction"], "a tapped menu entry: its clicks")
    checks.equal(b.call(STATE), before, "a tapped menu entry: the window beneath")
    tapped(b, "infoMenu")
    checks.equal(tapped(b, "openInfoWindowAction"), ["openInfoWindowAction"], "Infofenster öffnen: its clicks")
    checks.true(b.call(STATE)["infoWindow"], "a tap on Infofenster öffnen: no info window")
    close = next(c["name"] for c in layout["infoWindow"]["controls"] if c["kind"] == "button")
    checks.equal(tapped(b, close), [close], "the info window's button: its clicks")
    checks.equal(b.call(STATE), before, "the info window closed by a tap: the window")
    checks.equal(tapped(b, "backdropAction"), ["backdropAction"], "Hintergrundfarbe: its clicks")
    checks.true(b.call(STATE)["dialog"], "a tap on Hintergrundfarbe: no question")
    checks.equal(tapped(b, "messageDialogButton-yes"), ["messageDialogButton-yes"], "Ja: its clicks")
    backdrop = page.controls("backdrop")[0]["name"]
    checks.equal(b.call("return [document.getElementById('messageDialog').open, "
                        "document.getElementById(arguments[0]).hidden]", backdrop), [False, True],
                 "the question answered Ja by a tap: the box and the backdrop")
    tapped(b, page.by_index("phaseSwitch")[1])
    checks.equal(b.call(STATE)["ticks"][0], True, "a tapped phase switch: ticked once")


def check_help_by_finger(b, p, checks):
    """A held finger opens a control's help popup without clicking it; a tap
    on its entry shows the help, a tap on the box's button closes it."""
    title = page.layout()["applicationTitle"]
    for popup in page.layout()["helpPopups"]:
        for control in popup["controls"]:
            what = f"a long press on {control}"
            p.open()
            before = b.call(STATE)
            x, y = b.element_centre(control)
            b.long_press(x, y)
            if not checks.true(browsers.eventually(lambda: popup["name"] in b.call(STATE)["popups"]),
                               f"{what}: no popup"):
                continue
            shown = b.call(STATE)
            checks.equal({k: shown[k] for k in shown if k != "popups"}, {k: before[k] for k in before if k != "popups"},
                         f"{what}: the window changed")
            b.click(popup["name"] + "Item")
            checks.true(browsers.eventually(lambda: b.call(STATE)["dialog"]), f"{what}: no help box")
            checks.equal(b.call("return [document.getElementById('messageDialogCaption').textContent,"
                                " document.getElementById('messageDialogText').textContent]"),
                         [title, popup["text"]], f"{what}: the help box")
            b.click("messageDialogButton-ok")
            checks.true(browsers.eventually(lambda: not b.call(STATE)["dialog"]), f"{what}: the box stayed")
            checks.equal(b.call(STATE), before, f"{what}: the window after the help")


def check_swipe(engine, site, checks):
    """On a screen smaller than the window a finger drawn upwards scrolls
    the window by about the way it went, and clicks nothing."""
    with browsers.ENGINES[engine](width=700, height=420) as b:
        b.touch_screen()
        p = page.Page(b, site.url("index.html"))
        p.open()
        area = page.layout()["mainWindow"]["clientArea"]
        top = b.call("return document.getElementById(arguments[0]).scrollTop", area)
        before = b.call(STATE)
        b.call(RECORD_CLICKS)
        # Upwards over the tables' labels, by 60 % of the screen's height.
        height = b.call("return innerHeight")
        b.swipe((60, 0.8 * height), (60, 0.2 * height))
        scrolled = browsers.eventually(
            lambda: b.call("return document.getElementById(arguments[0]).scrollTop", area) - top > 0.5 * height)
        checks.true(scrolled, "a swipe did not scroll the window")
        checks.equal(b.call("return window.clickTargets"), [], "a swipe clicked")
        checks.equal(b.call(STATE), before, "a swipe changed the window")


def play_session(p, checks, number, program):
    """A seeded session of the desktop's session program, typed and tapped:
    each click's value table, messages, red fields and diagram pixels."""
    listing = subprocess.run([program, "--list", str(number)], capture_output=True, text=True, check=True).stdout
    b = p.b
    p.open()
    names = page.by_index("field"), page.by_index("unitBox"), page.by_index("phaseSwitch")
    for n, click in enumerate(sessions_test.clicks(listing)):
        what = f"session {number} by finger, click {n + 1}"
        given = click["input"]
        for i, text in enumerate(given["fields"]):
            if b.call("return document.getElementById(arguments[0]).value", names[0][i]) != text:
                p.type_field(i, text)
        for i, text in enumerate(given["units"]):
            if b.call("return document.getElementById(arguments[0]).value", names[1][i]) != text:
                p.type_unit(i, text)
        for k, tick in enumerate(given["ticks"], start=1):
            p.set_tick(k, tick)
        p.press("calculate")
        shown = p.shown()
        if click["overflow"]:
            checks.true(b.call(STATE)["dialog"], f"{what}: no overflow box")
            b.click("messageDialogButton-ok")
            b.wait_for("return !document.getElementById('messageDialog').open", "the box to close")
        if click["labels"]:
            checks.equal(shown["valueTable"], click["labels"], f"{what}: value table")
        checks.equal(shown["messages"], click["messages"], f"{what}: messages")
        checks.equal("".join("M" if red else "." for red in shown["red"]),
                     "".join("M" if r == "M" else "." for r in click["readings"]), f"{what}: red fields")
        p.press("draw")
        if click["drawn"]:
            checks.equal([canvas_hash(b, name) for name in ("velocityDiagram", "accelerationDiagram")],
                         click["hashes"], f"{what}: diagram pixels")
        else:
            checks.equal(p.shown()["messages"], click["afterDraw"], f"{what}: messages after Diagramme")


def canvas_hash(b, element_id):
    """The session program's hash of a diagram: 64-bit FNV-1a over the words
    0xFFRRGGBB of its pixels, in two 32-bit halves."""
    return b.call("""
        const c = document.getElementById(arguments[0]);
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let hi = 0xcbf29ce4, lo = 0x84222325;
        for (let p = 0; p < d.length; p += 4) {
            const word = ((0xff << 24) | (d[p] << 16) | (d[p + 1] << 8) | d[p + 2]) >>> 0;
            lo = (lo ^ word) >>> 0;
            const low = lo * 0x1b3;
            const carry = Math.floor(low / 4294967296);
            hi = (hi * 0x1b3 + carry + ((lo << 8) >>> 0)) >>> 0;
            lo = low >>> 0;
        }
        return hi.toString(16).padStart(8, '0') + lo.toString(16).padStart(8, '0');""", element_id)


def main():
    engine, program = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    every = engine == "chromium"
    checks = page.Checks(f"touch in {engine}")
    with browsers.SiteServer(page.SITE) as site:
        with browsers.ENGINES[engine](width=WIDTH, height=HEIGHT) as b:
            b.touch_screen()
            p = page.Page(b, site.url("index.html"))
            with checks.step("lists over controls"):
                check_lists(b, p, checks)
            with checks.step("help by finger"):
                check_help_by_finger(b, p, checks)
            with checks.step("menus and boxes by finger"):
                check_menus_by_finger(b, p, checks)
            exercise = page_test.Exercise(p, checks, 1, screenshots=False)
            for name, steps in examples.EXAMPLES if every else examples.EXAMPLES[:examples.IN_EVERY_ENGINE]:
                with checks.step(f"{name} by finger"):
                    exercise.run(name + " (by finger)", steps)
            for number in range(count if every else 0):
                with checks.step(f"session {number} by finger"):
                    play_session(p, checks, number, program)
        # Firefox's touch actions reach the page as events but scroll
        # nothing, as no script's events would.
        if every:
            with checks.step("swipe"):
                check_swipe(engine, site, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
