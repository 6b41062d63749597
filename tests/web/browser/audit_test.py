# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as assistive technology meets it, audited by axe-core in one
engine over its main states, visited in turn in one visit by mouse and
keyboard: the start, a calculation with its diagrams, a malformed field,
an open menu, an open unit list, an open help popup, each box, the info
window, the licences, and the note after "Schließen". axe must find no
violation. Beside it: the message box's new text goes to its polite status
region once after a command and never at the start, a unit list's
highlighted entry is its box's active descendant, the licence note has a
place in the Tab order, and in Chromium the page is installable and its
manifest has the icons an installed app needs.

    audit_test.py ENGINE   ENGINE: chromium or firefox

axe-core comes from build-web/audit/, where the set-up installs it from the
lock in tests/web/audit/."""

import json
import os
import sys

import browsers
import examples
import page

AXE = os.path.join(page.WEB, "audit", "node_modules", "axe-core", "axe.min.js")

# Rules that can fail only because the page is a desktop window of fixed
# size: none so far. Named here, and in the README, with the reason.
FIXED_WINDOW_RULES = []

# The window draws an open menu's button and the highlighted entries in the
# system's selection colours, Highlight on HighlightText, as the desktop
# does; their contrast is the browser's (Firefox's pair is 2.9:1). axe's
# contrast findings on text in exactly that pair are left out, no others.
SYSTEM_SELECTION = """
    const probe = document.createElement('span');
    probe.style.cssText = 'color: HighlightText; background-color: Highlight';
    document.body.appendChild(probe);
    const pair = [getComputedStyle(probe).color, getComputedStyle(probe).backgroundColor];
    probe.remove();
    const inPair = (target) => {
        const e = document.querySelector(target);
        if (!e) return false;
        const style = getComputedStyle(e);
        return style.color === pair[0] && style.backgroundColor === pair[1];
    };"""

WIDTH, HEIGHT = 1280, 1000
STATUS = "messageBoxAnnouncement"
F10 = "\ue03a"
DOWN = "\ue015"


class Audit:
    def __init__(self, p, checks):
        self.p, self.b, self.checks = p, p.b, checks
        self.states = []

    def load_axe(self):
        with open(AXE, encoding="utf-8") as f:
            source = f.read()
        # Handed in as a script of the test, which the page's policy does
        # not govern; axe then sits on the window.
        self.b.call(source + "\nwindow.axe = axe; return axe.version;")

    def run(self, state):
        """axe over the whole document as it stands."""
        self.b.settle()
        violations = self.b.call(SYSTEM_SELECTION + """
            const rules = {};
            for (const id of arguments[0]) rules[id] = {enabled: false};
            return axe.run(document, {resultTypes: ['violations'], rules}).then((result) =>
                result.violations.map((v) => ({id: v.id, impact: v.impact, help: v.help,
                    nodes: v.nodes.filter((n) => v.id !== 'color-contrast' || !inPair(n.target.join(' ')))
                        .map((n) => n.target.join(' ') + ': ' + n.failureSummary)}))
                    .filter((v) => v.nodes.length));""", FIXED_WINDOW_RULES)
        self.states.append(state)
        for v in violations:
            self.checks.true(False, f"{state}: axe {v['id']} ({v['impact']}): {v['help']}\n      "
                             + "\n      ".join(v["nodes"][:6]))

    # -- the page's parts --------------------------------------------------------
    def visible(self, element_id):
        return self.b.call("""
            const e = document.getElementById(arguments[0]);
            if (!e || e.hidden) return false;
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.height > 0;""", element_id)

    def wait_visible(self, element_id, shown=True):
        return self.checks.true(browsers.eventually(lambda: bool(self.visible(element_id)) == shown),
                                f"{element_id} did not {'open' if shown else 'close'}")

    def dialog_open(self):
        return self.b.call("const d = document.getElementById('messageDialog'); return !!d && d.open")

    def wait_dialog(self, what):
        return self.checks.true(browsers.eventually(self.dialog_open), f"{what}: no box opened")

    def answer_dialog(self, key):
        self.b.keys(key)
        self.checks.true(browsers.eventually(lambda: not self.dialog_open()), "the box did not close")

    def announced(self):
        """Each status region's text nodes."""
        return self.b.call("""
            return [...document.getElementById(arguments[0]).children].map((region) =>
                [region.getAttribute('role'), ...[...region.childNodes]
                    .map((n) => n.nodeType === 3 ? n.data : '<' + n.nodeName + '>')]);""", STATUS)

    def menu(self, menu, entry):
        self.b.click(menu)
        self.wait_visible(entry)
        self.b.click(entry)


def start(a):
    p, checks = a.p, a.checks
    checks.equal(a.announced(), [["status"], ["status"]], "the status regions at the start")
    a.run("the start")


def calculation(a):
    p = a.p
    steps = dict(examples.EXAMPLES)["five phases, drawn"]
    for step in steps[:steps.index(examples.DRAW) + 1]:
        page.play(p, Nothing(), step)
    a.run("a calculation with its diagrams")


class Nothing:
    """A desktop that takes the steps and answers nothing."""

    def __getattr__(self, name):
        return lambda *args: None


def malformed(a):
    p, checks = a.p, a.checks
    p.type_field(examples.START_TIME, "1,2,3")
    p.press("calculate")
    box = p.b.call("return document.getElementById('messageBox').value")
    checks.true(box != "", "a malformed start time wrote no message")
    checks.equal(a.announced(), [["status", box], ["status"]],
                 "the status regions after Berechnen with a malformed field")
    # The same message after the next command is new text in the other
    # region, spoken again.
    p.press("calculate")
    checks.equal(a.announced(), [["status"], ["status", box]], "the status regions after Berechnen again")
    a.run("a malformed field")
    if a.b.name == "chromium":
        region = live_region(a.b)
        checks.equal(region, {"role": "status", "live": "polite", "atomic": True, "text": box},
                     "the status region in Chromium's accessibility tree")


def live_region(b):
    """The status region that holds the text as Chromium's accessibility tree
    has it: its role, live and atomic properties and its text."""
    b.cdp("Accessibility.enable")
    try:
        region = b.cdp("DOM.describeNode", {"objectId": b.cdp("Runtime.evaluate", {
            "expression": f"document.querySelector('#{STATUS} > :not(:empty)')"})["result"]["objectId"]})
        tree = b.cdp("Accessibility.getPartialAXTree", {"backendNodeId": region["node"]["backendNodeId"],
                                                        "fetchRelatives": False})
    finally:
        b.cdp("Accessibility.disable")
    nodes = tree["nodes"]
    node = nodes[0]
    properties = {p["name"]: p["value"]["value"] for p in node.get("properties", [])}
    full = b.cdp("Accessibility.getFullAXTree")["nodes"]
    by_id = {n["nodeId"]: n for n in full}
    texts = []

    def collect(n):
        if n.get("role", {}).get("value") in ("StaticText", "InlineTextBox"):
            if n.get("role", {}).get("value") == "StaticText":
                texts.append(n.get("name", {}).get("value", ""))
            return
        for child in n.get("childIds", []):
            if child in by_id:
                collect(by_id[child])

    collect(by_id.get(node["nodeId"], node))
    return {"role": node["role"]["value"], "live": properties.get("live"), "atomic": properties.get("atomic"),
            "text": "".join(texts)}


def menu_open(a):
    a.b.click("fileMenu")
    a.wait_visible("fileMenuList")
    a.run("a menu open")
    a.b.keys(browsers.ESCAPE)
    a.wait_visible("fileMenuList", False)


def unit_list(a):
    p, checks, b = a.p, a.checks, a.b
    box = p.unit_boxes[examples.START_TIME]
    active = lambda: b.call("return document.getElementById(arguments[0]).getAttribute('aria-activedescendant')", box)
    checks.equal(active(), None, "a closed unit list's active descendant")
    b.click(box + "Arrow")
    if not a.wait_visible(box + "List"):
        return
    checks.equal(active(), box + "Option0", "the open unit list's active descendant")
    b.keys(DOWN)
    checks.equal(active(), box + "Option1", "the active descendant after the down arrow")
    checks.equal(b.call("return document.getElementById(arguments[0]).getAttribute('aria-selected')",
                        box + "Option1"), "true", "the highlighted entry is selected")
    a.run("a unit list open")
    b.keys(browsers.ESCAPE)
    a.wait_visible(box + "List", False)
    checks.equal(active(), None, "the active descendant once the list closed")


def help_popup(a):
    b = a.b
    b.click(a.p.buttons["calculate"], button=2)
    if not a.wait_visible("calculateHelp"):
        return
    a.run("a help popup open")
    b.click("calculateHelpItem")
    if a.wait_dialog("the help popup's entry"):
        a.run("the help box")
        a.answer_dialog(browsers.ESCAPE)


def dialogs(a):
    p, b = a.p, a.b
    b.click("backdropAction")
    if a.wait_dialog("Hintergrundfarbe"):
        a.run("the background question")
        a.answer_dialog(browsers.ESCAPE)
    p.press("clearAll")
    for step in dict(examples.EXAMPLES)["overflow"]:
        page.play(p, Nothing(), step)
    if a.wait_dialog("an overflow"):
        a.run("the overflow box")
        a.answer_dialog(browsers.ESCAPE)
    b.click("licenceButton")
    if a.checks.true(browsers.eventually(lambda: b.call("return document.getElementById('licenceDialog').open")),
                     "the licences did not open"):
        a.run("the licences")
        b.click("licenceClose")


def info_window(a):
    a.menu("infoMenu", "openInfoWindowAction")
    if a.wait_visible("infoWindow"):
        a.run("the info window")
        a.b.click("closeButton")
        a.wait_visible("infoWindow", False)


def licence_tab(a):
    """F10 goes to the menu bar; Tab from there reaches the licence note, and
    Tab from the note the window's first control."""
    b, checks = a.b, a.checks
    first = a.p.fields[examples.START_TIME]
    b.call("document.getElementById(arguments[0]).focus()", first)
    b.keys(F10)
    focused = lambda: b.call("return document.activeElement && document.activeElement.id")
    checks.equal(focused(), "fileMenu", "F10")
    b.keys(browsers.TAB)
    checks.equal(focused(), "licenceButton", "Tab from the menu bar")
    b.keys(browsers.TAB)
    order = sorted((c for c in page.controls() if c["tabOrder"] >= 0), key=lambda c: c["tabOrder"])
    checks.equal(focused(), order[0]["name"], "Tab from the licence note")


def closed(a):
    a.menu("fileMenu", "closeAction")
    a.checks.true(browsers.eventually(lambda: a.b.call("return document.documentElement.dataset.ended === '1'")),
                  "Schließen did not end the program")
    a.run("after Schließen")


def installable(b, checks):
    """Chromium's own checks for an installed app, and the manifest as it
    reads it."""
    checks.equal(b.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [], "installability errors")
    manifest = b.cdp("Page.getAppManifest")
    checks.equal(manifest["errors"], [], "manifest errors")
    read = manifest.get("manifest") or json.loads(manifest["data"])
    origin = b.call("return location.origin")
    icons = sorted((icon["sizes"], icon.get("purpose", "any"), icon.get("url") or icon.get("src"))
                   for icon in read["icons"])
    wanted = [("192x192", "any", "icon-192.png"), ("512x512", "any", "icon-512.png"),
              ("512x512", "maskable", "icon-maskable-512.png")]
    data = json.loads(manifest["data"])
    purposes = {icon["src"]: icon.get("purpose", "any") for icon in data["icons"]}
    for sizes, purpose, name in wanted:
        checks.true(any(s == sizes and url.endswith("/" + name) for s, _, url in icons)
                    and purposes.get(name) == purpose, f"the manifest's {purpose} icon {name} of {sizes}")
    checks.equal([data.get("id"), bool(data.get("description"))], ["./", True], "the manifest's id and description")
    checks.equal(read.get("id"), origin + "/", "the app's id as Chromium resolves it")
    # Each icon is a PNG of its size.
    for sizes, _, name in wanted:
        size = b.call("""return new Promise((done) => { const i = new Image();
            i.onload = () => done(i.naturalWidth + 'x' + i.naturalHeight); i.onerror = () => done(null);
            i.src = arguments[0]; });""", name)
        checks.equal(size, sizes, f"{name} as the browser decodes it")
    checks.equal(b.call("const m = document.querySelector('meta[name=theme-color]'); return m && m.content"),
                 data.get("theme_color"), "the page's theme colour")


def main():
    engine = sys.argv[1]
    checks = page.Checks(f"audit in {engine}")
    with browsers.SiteServer(page.SITE) as site, browsers.ENGINES[engine](width=WIDTH, height=HEIGHT) as b:
        p = page.Page(b, site.url("index.html"))
        p.open()
        a = Audit(p, checks)
        a.load_axe()
        if engine == "chromium":
            with checks.step("installability"):
                installable(b, checks)
        for part in (start, calculation, malformed, menu_open, unit_list, help_popup, dialogs, info_window,
                     licence_tab, closed):
            with checks.step(part.__name__):
                part(a)
        print(f"axe {b.call('return axe.version')} in {engine}: {len(a.states)} states: {', '.join(a.states)}")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
