# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as it is delivered, in headless Chromium: after loading it asks
for nothing and stores nothing, loads nothing from elsewhere and forbids
inline and evaluated script; its window stands with the first files of its
font only, the others follow, so a typed character that the first files
lack shows in the page's font with no request; the site works offline after
the first visit; the one file works from file://."""

import sys

import browsers
import examples
import page

EXERCISE = examples.phases(("10", "50"), ("20", "150")) + [examples.CALC, examples.DRAW]

# A letter that the first file of the page's regular face lacks.
RARE_LETTER = "Ж"


def use_everything(p):
    """A session touching each part of the window."""
    for step in EXERCISE:
        p.take(step)
    p.replace_text(p.display_boxes[2], "km/h")
    p.b.click(p.buttons["calculate"], button=2)
    p.b.keys(browsers.ESCAPE)
    p.b.click("infoMenu")
    p.b.click("openInfoWindowAction")
    p.b.click("closeButton")
    p.b.click("backdropAction")
    p.b.keys(browsers.ESCAPE)
    p.press("clearDiagrams")
    p.press("clearAll")


def check_exercise(p, checks, what):
    """The exercise typed in gives the desktop's table and pixels."""
    with page.Desktop() as desktop:
        shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
        desktop.open(shadow)
        for step in EXERCISE:
            page.play(p, desktop, step)
            if step[0] == "calculate":
                checks.equal(p.shown()["valueTable"], desktop.shown()["valueTable"], f"{what}: value table")
            elif step[0] == "draw":
                bitmaps = desktop.bitmaps()
                diagrams = page.by_index("diagram")
                for index, kind in ((0, "velocity"), (1, "acceleration")):
                    count, first = page.differing_pixels(p.canvas(diagrams[index]), bitmaps[kind])
                    checks.true(count == 0, f"{what}: {kind} diagram differs in {count} pixels, first {first}")


def check_rare_letter(p, checks, what):
    """A letter typed into a field that the first file of its face lacks
    shows in the face's second file, which the page loaded once its window
    stood."""
    p.type_field(examples.START_TIME, RARE_LETTER)
    states = p.b.wait_for("""
        // Laid out now, the field's text asks for the faces it needs.
        void document.body.offsetHeight;
        const code = arguments[0].codePointAt(0);
        const covers = (range) => range.split(",").some((part) => {
            const [first, last] = part.trim().replace(/^U\\+/i, "").split("-").map((h) => parseInt(h, 16));
            return code >= first && code <= (last === undefined ? first : last);
        });
        const states = [];
        document.fonts.forEach((face) => {
            if (covers(face.unicodeRange))
                states.push([face.family.replace(/"/g, ""), face.weight, face.status]);
        });
        return states.some((s) => s[2] !== "loaded") ? null : states.sort();""",
        "the font files to load", 30, RARE_LETTER)
    checks.equal(states, [["Tachoplan Sans", "400", "loaded"], ["Tachoplan Sans", "700", "loaded"]],
                 f"{what}: the page's faces for a typed {RARE_LETTER!r}")
    checks.equal(p.shown()["fields"][examples.START_TIME], RARE_LETTER, f"{what}: the typed letter")


def requests(events):
    """The URLs the events asked for, leaving out data: URLs, which reach
    nothing, and the browser's own chrome: pages."""
    return [e["params"]["request"]["url"] for e in events if e["method"] == "Network.requestWillBeSent"
            and not e["params"]["request"]["url"].startswith(("data:", "chrome:"))]


def check_quiet_and_private(site, checks):
    with browsers.Chromium(log_network=True, width=1280, height=1200) as b:
        p = page.Page(b, site.url("index.html"))
        b.network_events()
        p.open()
        loaded = requests(b.network_events())
        foreign = [u for u in loaded if not u.startswith(site.url())]
        checks.equal(foreign, [], "requests to another origin while loading")
        preloaded = b.call("return [...document.querySelectorAll('link[rel=preload][as=font]')].map((l) => l.href)")
        early = b.call("""const ready = performance.getEntriesByName("tachoplan-ready")[0].startTime;
            return performance.getEntriesByType("resource")
                .filter((e) => e.startTime < ready && e.name.endsWith(".woff2")).map((e) => e.name);""")
        checks.equal(sorted(set(early)), sorted(preloaded), "font files asked for before the window stood")
        policy = b.call("""const m = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
                           return m && m.content""")
        words = (policy or "").replace(";", " ").split()
        checks.true(policy and "'unsafe-inline'" not in words and "'unsafe-eval'" not in words,
                    f"Content-Security-Policy {policy!r}")
        # Loading ends with the offline copy and the rest of the font: once
        # the window stands, the service worker fetches the site's files for
        # its cache and the page the font's other files.
        b.driver.set_script_timeout(30)
        b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => done(true));""")
        b.wait_for("""let loaded = true;
            document.fonts.forEach((face) => { loaded = loaded && face.status === "loaded"; });
            return loaded;""", "the rest of the font")
        late = [u for u in requests(b.network_events()) if not u.startswith(site.url())]
        checks.equal(late, [], "requests to another origin once the window stood")
        served = len(site.taken())
        use_everything(p)
        check_rare_letter(p, checks, "the site")
        checks.equal(requests(b.network_events()), [], "requests after loading")
        checks.equal(site.taken()[served:], [], "requests reaching the server after loading")
        stored = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (indexedDB.databases ? indexedDB.databases() : Promise.resolve([])).then((dbs) =>
                done({cookies: document.cookie, local: localStorage.length, session: sessionStorage.length,
                      databases: dbs.map((d) => d.name)}));""")
        checks.equal(stored, {"cookies": "", "local": 0, "session": 0, "databases": []}, "what the page stored")
        # An inline script, which the policy forbids, does not run. (Whether
        # eval runs cannot be seen from here: the driver's own scripts pass
        # the policy.)
        ran = b.call("""
            window.inlineRan = false;
            const s = document.createElement('script');
            s.textContent = 'window.inlineRan = true';
            document.head.appendChild(s);
            return window.inlineRan;""")
        checks.equal(ran, False, "an inline script under the page's policy")


def check_offline(site, checks):
    with browsers.Chromium(width=1280, height=1200) as b:
        p = page.Page(b, site.url("index.html"))
        p.open()
        b.driver.set_script_timeout(30)
        controlled = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => {
                if (navigator.serviceWorker.controller) return done(true);
                navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
                setTimeout(() => done(!!navigator.serviceWorker.controller), 20000);
            });""")
        if not controlled:
            # A first visit the worker does not claim: the next one is its.
            p.open()
            controlled = b.call("return !!navigator.serviceWorker.controller")
        checks.true(controlled, "no service worker controls the site")
        site.stop()
        p.open()
        check_rare_letter(p, checks, "offline, after the first visit")
        check_exercise(p, checks, "offline, after the first visit")


def check_one_file(checks):
    with browsers.Chromium(log_network=True, width=1280, height=1200) as b:
        p = page.Page(b, "file://" + page.ONE_FILE)
        b.network_events()
        p.open()
        check_rare_letter(p, checks, "tachoplan.html from file://")
        check_exercise(p, checks, "tachoplan.html from file://")
        outside = [u for u in requests(b.network_events()) if not u.startswith(("file:", "data:", "blob:"))]
        checks.equal(outside, [], "requests of tachoplan.html")


def main():
    checks = page.Checks("delivery in chromium")
    with checks.step("one file"):
        check_one_file(checks)
    with browsers.SiteServer(page.SITE) as site:
        with checks.step("quiet and private"):
            check_quiet_and_private(site, checks)
    with browsers.SiteServer(page.SITE) as site:
        with checks.step("offline"):
            check_offline(site, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
