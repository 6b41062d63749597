# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in one engine at device pixel ratios 1 and 2, compared with the
desktop window (the places of the controls are web.layout's): exercises typed key by key and
clicked with the mouse giving the desktop's value table, messages and red
fields, and the diagrams and the backdrop the desktop's pixels, in the
canvas and on the screen.

    page_test.py ENGINE [all|few]   ENGINE: chromium, firefox or webkit"""

import sys

from PIL import Image

import browsers
import examples
import page

WIDTH, HEIGHT = 1280, 1200


def check_bitmap(p, checks, desktop_image, element_id, what, on_screen=False):
    seen = p.canvas(element_id)
    count, first = page.differing_pixels(seen, desktop_image)
    checks.true(count == 0, f"{what}: {count} canvas pixels differ from the desktop's, first {first}")
    if on_screen:
        left, top, width, height = p.screen_rect(element_id)
        box = tuple(round(v) for v in (left, top, left + width, top + height))
        # What lies over the bitmap on the desktop too (the axis letters) is
        # left out.
        covered = p.covering(element_id)
        expected = page.masked(desktop_image.resize((box[2] - box[0], box[3] - box[1]), Image.NEAREST), covered)

        # The screen may show the new picture a frame or two later.
        difference = [None]

        def alike():
            p.b.settle()
            difference[0] = page.differing_pixels(page.masked(p.b.screenshot().crop(box), covered), expected)
            return difference[0][0] == 0

        browsers.eventually(alike, 5)
        count, first = difference[0]
        checks.true(count == 0, f"{what}: {count} screen pixels differ from the desktop's, first {first}")


class Exercise:
    """Types one example into the page and into the desktop's commands and
    compares what both show after every command."""

    def __init__(self, p, checks, ratio, screenshots):
        self.p, self.checks, self.ratio, self.screenshots = p, checks, ratio, screenshots
        self.diagrams = page.by_index("diagram")
        self.title = page.layout()["applicationTitle"]

    def run(self, name, steps):
        p, checks = self.p, self.checks
        p.open()
        decimal, group = p.b.call("""
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1234567.5);
            const part = (type) => (parts.find((q) => q.type === type) || {value: ''}).value;
            return [part('decimal'), part('group')];""")
        shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
        with page.Desktop(decimal, group) as desktop:
            checks.same_window(p.shown(), desktop.open(shadow), f"{name}: the window at the start")
            for number, step in enumerate(steps, start=1):
                with checks.step(f"{name}, step {number}"):
                    self.step(desktop, step, f"{name}, step {number} {step} at ratio {self.ratio}")

    def step(self, desktop, step, what):
        p, checks = self.p, self.checks
        kind = step[0]
        if kind == "field":
            p.type_field(step[1], step[2])
            desktop.type_field(step[1], step[2])
        elif kind == "unit":
            p.type_unit(step[1], step[2])
            desktop.type_unit(step[1], step[2])
            checks.equal(p.shown()["units"], desktop.shown()["units"], f"{what}: unit boxes")
        elif kind == "tick":
            p.set_tick(step[1], step[2])
            desktop.set_tick(step[1], step[2])
        elif kind == "display":
            p.set_unit(p.display_boxes[step[1]], step[2])
            desktop.display(step[1], step[2])
            checks.equal(p.shown()["valueTable"], desktop.shown()["valueTable"], f"{what}: value table")
        else:
            p.press(kind)
            answer = desktop.run(kind)
            self.check_dialog(desktop, what)
            checks.same_window(p.shown(), desktop.shown(), f"{what}: the window")
            if kind != "calculate":
                descriptions = p.b.call("""return arguments[0].map((id) =>
                    document.getElementById(id + 'Description').textContent)""", [self.diagrams[0], self.diagrams[1]])
                checks.equal(descriptions, [answer.get("descriptions", {}).get(self.diagrams[i], descriptions[i])
                                            for i in (0, 1)], f"{what}: descriptions")
                self.check_diagrams(desktop, what)

    def check_dialog(self, desktop, what):
        """The box the desktop opens, and no other; Enter answers it."""
        open_dialog = self.p.b.call("""
            const d = document.getElementById('messageDialog');
            return d && d.open ? [document.getElementById('messageDialogCaption').textContent,
                                  document.getElementById('messageDialogText').textContent] : null;""")
        if desktop.dialog is None:
            self.checks.equal(open_dialog, None, f"{what}: dialog")
            return
        box = next(d for d in page.layout()["dialogs"] if d["name"] == desktop.dialog["name"])
        self.checks.equal(open_dialog, [box["caption"] or self.title, desktop.dialog.get("text", box["text"])],
                          f"{what}: the box")
        self.p.b.keys(browsers.ENTER)
        self.p.b.wait_for("return !document.getElementById('messageDialog').open", "the box to close")
        desktop.answer(desktop.dialog["name"], "ok")

    def check_diagrams(self, desktop, what):
        bitmaps = desktop.bitmaps()
        for index, kind in ((0, "velocity"), (1, "acceleration")):
            check_bitmap(self.p, self.checks, bitmaps[kind], self.diagrams[index], f"{what}: {kind} diagram",
                         self.screenshots)


def check_backdrop(p, checks, ratio):
    p.open()
    shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
    with page.Desktop() as desktop:
        desktop.open(shadow)
        backdrop = page.controls("backdrop")[0]["name"]
        check_bitmap(p, checks, desktop.bitmaps()["backdrop"], backdrop, f"backdrop at ratio {ratio}")


def main():
    engine = sys.argv[1]
    every = len(sys.argv) > 2 and sys.argv[2] == "all"
    chosen = examples.EXAMPLES if every else examples.EXAMPLES[:examples.IN_EVERY_ENGINE]
    checks = page.Checks(f"page in {engine}")
    with browsers.SiteServer(page.SITE) as site:
        for ratio in (1, 2):
            with checks.step(f"{engine} at ratio {ratio}"):
                with browsers.ENGINES[engine](ratio=ratio, width=WIDTH, height=HEIGHT) as b:
                    p = page.Page(b, site.url("index.html"))
                    p.open()
                    with checks.step(f"backdrop at ratio {ratio}"):
                        check_backdrop(p, checks, ratio)
                    exercise = Exercise(p, checks, ratio, screenshots=True)
                    # At ratio 2 the few that also run elsewhere suffice.
                    for name, steps in chosen if ratio == 1 else chosen[:examples.IN_EVERY_ENGINE]:
                        with checks.step(f"{name} at ratio {ratio}"):
                            exercise.run(name, steps)
        if engine == "chromium":
            # An English browser: its separators, as the desktop on an English
            # system.
            with checks.step("chromium in English"):
                with browsers.Chromium(width=WIDTH, height=HEIGHT, language="en-US") as b:
                    exercise = Exercise(page.Page(b, site.url("index.html")), checks, 1, screenshots=False)
                    for name, steps in examples.IN_ENGLISH:
                        with checks.step(f"{name} in English"):
                            exercise.run(name + " (English)", steps)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
