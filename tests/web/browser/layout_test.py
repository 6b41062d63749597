# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page compared with the committed list of what both windows show
(tests/layout/known-layout.txt), in one engine at device pixel ratios 1 and
2: every control's box in the scrolled content, caption, font, background,
accessible texts, unit list and Tab order, the menu bar's entries, the help
popups with their boxes, the dialogs and the info window. The page builds
itself from the layout table; this test reads the file alone.

    layout_test.py ENGINE   ENGINE: chromium, firefox or webkit"""

import os
import sys

import browsers
import page

KNOWN = os.environ.get("TACHOPLAN_KNOWN_LAYOUT",
                       os.path.join(page.SOURCE, "tests", "layout", "known-layout.txt"))
# Smaller than the content, so that the page opens scrolled down as the
# desktop window does.
WIDTH, HEIGHT = 1280, 900


def unescaped(cell):
    out, i = [], 0
    while i < len(cell):
        if cell[i] == "\\" and i + 1 < len(cell):
            i += 1
            out.append({"n": "\n", "s": " "}.get(cell[i], cell[i]))
        else:
            out.append(cell[i])
        i += 1
    return "".join(out)


def cells(line):
    """The line split at the bars that are not escaped, each cell trimmed
    and unescaped."""
    parts, current, i = [], "", 0
    while i < len(line):
        if line[i] == "\\" and i + 1 < len(line):
            current += line[i:i + 2]
            i += 2
            continue
        if line[i] == "|":
            parts.append(current)
            current = ""
        else:
            current += line[i]
        i += 1
    parts.append(current)
    return [unescaped(p.strip()) for p in parts]


def read_known(path=KNOWN):
    """The file's sections by name, each a list of rows by column name."""
    sections, name, columns = {}, None, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("[") and line.endswith("]"):
                name, columns = line[1:-1], None
                sections[name] = []
            elif columns is None:
                columns = cells(line)
            else:
                values = cells(line)
                if len(values) != len(columns):
                    raise ValueError(f"{len(values)} cells, {len(columns)} columns: {line}")
                sections[name].append(dict(zip(columns, values)))
    return sections


def listed(cell):
    return cell.split(", ") if cell else []


def named(rows, name):
    return next(row for row in rows if row["name"] == name)


# What the page shows of each control, measured in the page: its box
# relative to `origin`, caption, font, background and accessible texts.
MEASURE = """
    const [names, originId] = arguments;
    const origin = originId ? document.getElementById(originId)
                            : document.getElementById(names[0]).offsetParent;
    const base = origin.getBoundingClientRect();
    const fontOf = (e) => {
        const s = getComputedStyle(e);
        let text = String(Math.round(parseFloat(s.fontSize)));
        if (Number(s.fontWeight) >= 600) text += ' bold';
        if ((s.textDecorationLine || s.textDecoration).includes('underline')) text += ' underline';
        return text;
    };
    return names.map((name) => {
        const e = document.getElementById(name);
        if (!e) return null;
        // A unit box stands as its frame with the arrow; a check box's
        // caption is a label of its own.
        const frame = e.closest('.unitbox') || e;
        const caption = e.type === 'checkbox' ? document.querySelector(`label[for="${name}"]`) : null;
        const r = frame.getBoundingClientRect();
        let text = '';
        if (caption) text = caption.textContent;
        else if (e.localName === 'textarea') text = e.value;
        else if (e.localName !== 'input' && e.localName !== 'canvas') text = e.textContent;
        const list = e.getAttribute('aria-controls') && document.getElementById(e.getAttribute('aria-controls'));
        const units = list ? [...list.querySelectorAll('[role="option"]')].map((o) => o.textContent) : [];
        const background = getComputedStyle(e).backgroundColor;
        return {box: [r.left - base.left, r.top - base.top, r.width, r.height], caption: text,
                font: fontOf(caption || e), units,
                opaque: !(background === 'transparent' || /^rgba\\(.*, 0\\)$/.test(background)),
                name: e.getAttribute('aria-label') || '', description: e.getAttribute('aria-description') || '',
                focusable: e.tabIndex >= 0 && !e.disabled};
    });"""


def check_controls(p, checks, rows, top, origin, what):
    """Compares each row with the page; returns the tab stops in order."""
    shown = p.call(MEASURE, [row["name"] for row in rows], origin)
    stops = {}
    for row, seen in zip(rows, shown):
        name = row["name"]
        where = f"{what}: {name}"
        if not checks.true(seen is not None, f"{where}: no element"):
            continue
        expected = [int(row["x"]), int(row["y"]) + top, int(row["width"]), int(row["height"])]
        # A label takes the size of its text; its corner is what is listed.
        compared = 4 if expected[2] > 0 else 2
        # Borders and boxes land on whole CSS pixels; rounding leaves room for
        # a browser's fractions alone.
        if any(abs(seen["box"][i] - expected[i]) >= 0.5 for i in range(compared)):
            checks.equal([round(v, 2) for v in seen["box"][:compared]], expected[:compared], f"{where}: box")
        # A value label shows the value the core wrote, which names it too;
        # a diagram's description tells what it shows.
        if row["kind"] != "valueLabel":
            checks.equal(seen["caption"], row["caption"], f"{where}: caption")
            checks.equal(seen["name"], row["accessibleName"], f"{where}: accessible name")
        if row["kind"] != "diagram":
            checks.equal(seen["description"], row["accessibleDescription"], f"{where}: accessible description")
        checks.equal(seen["font"], row["font"], f"{where}: font")
        checks.equal(seen["units"], listed(row["units"]), f"{where}: unit list")
        if row["kind"] in ("label", "valueLabel"):
            checks.equal(seen["opaque"], row["opaque"] == "yes", f"{where}: opaque background")
        if row["tab"] == "-":
            checks.equal(seen["focusable"], False, f"{where}: reached by Tab")
        else:
            stops[int(row["tab"])] = name
    return [stops[k] for k in sorted(stops)]


def check_tab_order(p, checks, stops, what):
    """Tab from each stop reaches the next, and from the last the first."""
    for i, name in enumerate(stops):
        following = stops[(i + 1) % len(stops)]
        p.call("document.getElementById(arguments[0]).focus()", name)
        p.keys(browsers.TAB)
        reached = p.call("return document.activeElement && document.activeElement.id")
        checks.equal(reached, following, f"{what}: Tab from {name}")


def check_menus(p, checks, known, ratio):
    """The menu bar's buttons and each menu's entries, in order."""
    what = f"menus at ratio {ratio}"
    expected = [" ".join([r["menu"], r["kind"], r["name"], r["caption"], r["shortcut"]]) for r in known["menus"]]
    bar = named(known["windows"], "mainWindow")["menuBar"]
    shown = p.call("""
        const bar = document.getElementById(arguments[0]);
        const rows = [];
        for (const button of bar.querySelectorAll('[role="menuitem"]')) {
            const list = button.getAttribute('aria-controls')
                && document.getElementById(button.getAttribute('aria-controls'));
            rows.push([bar.id, list ? 'menu' : 'command', button.id, button.textContent, ''].join(' '));
            if (!list) continue;
            for (const entry of list.children) {
                if (entry.getAttribute('role') === 'separator') {
                    rows.push([button.id, 'separator', '', '', ''].join(' '));
                    continue;
                }
                const parts = entry.querySelectorAll('span');
                rows.push([button.id, 'command', entry.id, parts[0].textContent,
                           entry.getAttribute('aria-keyshortcuts') || ''].join(' '));
            }
        }
        return rows;""", bar)
    checks.equal(shown, expected, f"{what}: menu bar")


DIALOG = """
    const d = document.getElementById('messageDialog');
    if (!d || !d.open) return null;
    const icon = document.getElementById('messageDialogIcon');
    return {caption: document.getElementById('messageDialogCaption').textContent,
            text: document.getElementById('messageDialogText').textContent,
            icon: !icon.hidden,
            buttons: [...document.querySelectorAll('#messageDialogButtons button')].map((b) => b.textContent),
            focused: document.activeElement ? document.activeElement.textContent : null};"""


def check_dialog(p, checks, known, name, what, given_text=""):
    """The open message box against the file's row; Escape answers it."""
    row = named(known["dialogs"], name)
    title = named(known["texts"], "applicationTitle")["text"]
    seen = browsers.wait_until(lambda: p.call(DIALOG), f"{what}: the box to open", 10)
    buttons = [b.split("=", 1) for b in listed(row["buttons"])]
    captions = dict(buttons)
    checks.equal(seen, {"caption": row["caption"] or title, "text": row["text"] or given_text,
                        "icon": row["icon"] != "none", "buttons": [caption for _, caption in buttons],
                        "focused": captions[row["default"]]}, f"{what}: {name} box")
    p.keys(browsers.ESCAPE)
    p.wait_for("return !document.getElementById('messageDialog').open", f"{what}: the box to close", 10)
    checks.equal(p.call("return document.getElementById('messageDialog').returnValue"), row["escape"],
                 f"{what}: {name} box: Escape answers")


OPEN_POPUP = """
    const open = [...document.querySelectorAll('[role="menu"]')].find((m) => !m.hidden);
    if (!open) return null;
    const items = [...open.querySelectorAll('[role="menuitem"]')];
    return {id: open.id, items: items.map((i) => i.textContent), itemIds: items.map((i) => i.id)};"""


def check_help_popups(p, checks, known, ratio):
    what = f"help popups at ratio {ratio}"
    for row in known["help popups"]:
        for control in listed(row["controls"]):
            where = f"{what}: help of {control}"
            p.click(control, button=2)
            shown = browsers.wait_until(lambda: p.call(OPEN_POPUP), f"{where}: a popup to open", 10)
            item = shown.pop("itemIds")[0]
            if not checks.equal(shown, {"id": row["name"], "items": [row["item"]]}, f"{where}: popup"):
                p.keys(browsers.ESCAPE)
                continue
            p.click(item)
            check_dialog(p, checks, known, "help", where, row["text"])


def check_main_window(p, checks, known, ratio):
    what = f"main window at ratio {ratio}"
    window = named(known["windows"], "mainWindow")
    top = int(window["contentTop"])
    frame = p.call("""
        const [area, content] = [...arguments].map((id) => document.getElementById(id));
        return [document.title, content.offsetWidth, content.offsetHeight, area.scrollTop,
                Math.round(parseFloat(getComputedStyle(document.body).fontSize))];""",
                   window["clientArea"], window["clientContent"])
    checks.equal(frame, [window["title"], int(window["contentWidth"]), int(window["contentHeight"]), top,
                         int(window["font"].split()[0])], f"{what}: title, content size, opening scroll, font")
    stops = check_controls(p, checks, known["controls mainWindow"], top, window["clientContent"], what)
    check_tab_order(p, checks, stops, what)
    p.call("document.getElementById(arguments[0]).focus()", stops[0])


def check_info_window(p, checks, known, ratio):
    what = f"info window at ratio {ratio}"
    window = named(known["windows"], "infoWindow")
    menu = named(known["menus"], "openInfoWindowAction")
    p.click(menu["menu"])
    p.wait_for("const e = document.getElementById(arguments[0]); return e && e.getClientRects().length > 0",
               f"{what}: the menu to open", 10, menu["name"])
    p.click(menu["name"])
    p.wait_for("const e = document.getElementById(arguments[0]); return e && !e.hidden",
               f"{what}: the window to open", 10, window["name"])
    frame = p.call("""
        const frame = document.getElementById(arguments[0]);
        const caption = document.getElementById(frame.getAttribute('aria-labelledby'));
        const client = document.getElementById(arguments[1]).offsetParent;
        return [caption.textContent, client.clientWidth, client.clientHeight];""",
                   window["name"], known["controls infoWindow"][0]["name"])
    checks.equal(frame, [window["title"], int(window["contentWidth"]), int(window["contentHeight"])],
                 f"{what}: title and client size")
    stops = check_controls(p, checks, known["controls infoWindow"], int(window["contentTop"]), None, what)
    check_tab_order(p, checks, stops, what)
    p.click("closeButton")
    p.wait_for("return document.getElementById(arguments[0]).hidden", f"{what}: the window to close", 10,
               window["name"])


def check_dialogs(p, checks, known, ratio):
    what = f"dialogs at ratio {ratio}"
    p.click("backdropAction")
    check_dialog(p, checks, known, "backdropQuestion", what)

    # A phase too short for its distance overflows the acceleration.
    p.click("phaseSwitch1")
    for field, text in (("endTimeField1", "1E-200"), ("endDistanceField1", "1E200")):
        p.click(field)
        p.key_chord(browsers.CONTROL, "a")
        p.keys(text)
    p.click("calculateButton")
    check_dialog(p, checks, known, "overflow", what)


def main():
    engine = sys.argv[1]
    known = read_known()
    checks = page.Checks(f"layout in {engine}")
    with browsers.SiteServer(page.SITE) as site:
        for ratio in (1, 2):
            with checks.step(f"{engine} at ratio {ratio}"):
                with browsers.ENGINES[engine](ratio=ratio, width=WIDTH, height=HEIGHT) as b:
                    b.navigate(site.url("index.html"))
                    b.wait_for(page.READY, "the page to be ready")
                    # The help popups come last: after a right click, WebKit
                    # sends the driver's clicks without pointer events, and
                    # a menu of the bar opens on its pointerdown.
                    for part in (check_main_window, check_menus, check_info_window, check_dialogs,
                                 check_help_popups):
                        with checks.step(f"{part.__name__} at ratio {ratio}"):
                            part(b, checks, known, ratio)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
