# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page while it is still starting, in one engine at device pixel ratios
1 and 2: a server keeps back the page's font files, so that the window
stands and takes input while the page waits for its font. What the user
types and where they put the focus in that time stays: a unit box clicked
and typed into keeps its text and the focus when the page becomes ready,
and the keys typed after that reach it too. Where the user has chosen
nothing, the first control gets the focus.

    startup_test.py ENGINE   ENGINE: chromium, firefox or webkit"""

import sys
import threading

import browsers
import page

WIDTH, HEIGHT = 1280, 1200
BOX = "startTimeUnitBox"
FIRST_CONTROL = "startTimeField"
STANDS = "return location.href === arguments[0] && !!document.getElementById(arguments[1])"
FOCUS = "return document.activeElement ? document.activeElement.id : null"
VALUE = "return document.getElementById(arguments[0]).value"


class FontHeldBack(browsers.SiteServer):
    """The site, with the answers to every font file kept back until
    release() (at the latest after a minute)."""

    def __init__(self, root):
        super().__init__(root)
        self.released = threading.Event()
        served = self._httpd.RequestHandlerClass
        site = self

        class Holding(served):
            def send_head(self):
                if self.path.endswith(".woff2"):
                    site.released.wait(60)
                return super().send_head()

        self._httpd.RequestHandlerClass = Holding

    def release(self):
        self.released.set()

    def stop(self):
        self.release()
        super().stop()


def open_held(b, site, checks, what):
    """Opens the page with its font held back; answers once its window
    stands, checking that the page is not ready yet. The browser waits for
    nothing of the page (its load would wait for the font), so the first
    looks may fall on the page before it."""
    url = site.url("index.html")
    b.navigate(url)

    def stands():
        try:
            return b.call(STANDS, url, BOX)
        except Exception:
            return False

    browsers.wait_until(stands, "the window to stand")
    checks.true(not b.call(page.READY), f"{what}: the page was ready although its font was held back")


def check_chosen(b, root, checks, what):
    """A unit box clicked and typed into while the page waits for its font
    keeps its text and the focus once the page is ready."""
    with FontHeldBack(root) as site:
        open_held(b, site, checks, what)
        b.click(BOX)
        b.key_chord(browsers.CONTROL, "a")
        b.keys("h")
        checks.equal(b.call(VALUE, BOX), "h", f"{what}: the unit box while the font is held back")
        site.release()
        b.wait_for(page.READY, "the page to be ready")
        b.settle()
        checks.equal(b.call(FOCUS), BOX, f"{what}: the focus once the page is ready")
        checks.equal(b.call(VALUE, BOX), "h", f"{what}: the unit box once the page is ready")
        # The user goes on typing where they were.
        b.key_chord(browsers.CONTROL, "a")
        b.keys("s")
        checks.equal([b.call(VALUE, BOX), b.call(VALUE, FIRST_CONTROL)], ["s", "0"],
                     f"{what}: the unit box and the start time typed on after the start")


def check_not_chosen(b, root, checks, what):
    """Where the user chose nothing, the first control has the focus once
    the page is ready."""
    with FontHeldBack(root) as site:
        open_held(b, site, checks, what)
        site.release()
        b.wait_for(page.READY, "the page to be ready")
        b.settle()
        checks.equal(b.call(FOCUS), FIRST_CONTROL, f"{what}: the focus once the page is ready")
        b.key_chord(browsers.CONTROL, "a")
        b.keys("5")
        checks.equal(b.call(VALUE, FIRST_CONTROL), "5", f"{what}: the start time typed after the start")


def main():
    engine = sys.argv[1]
    checks = page.Checks(f"startup in {engine}")
    for ratio in (1, 2):
        with checks.step(f"{engine} at ratio {ratio}"):
            with browsers.ENGINES[engine](ratio=ratio, width=WIDTH, height=HEIGHT, page_load="none") as b:
                # Each case on a server of its own, a new origin: no cache
                # and no service worker of the case before.
                with checks.step(f"a unit box chosen at ratio {ratio}"):
                    check_chosen(b, page.SITE, checks, f"a unit box chosen at ratio {ratio}")
                with checks.step(f"nothing chosen at ratio {ratio}"):
                    check_not_chosen(b, page.SITE, checks, f"nothing chosen at ratio {ratio}")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
