# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition's speed and size in headless Chromium (bench/web.sh
builds the page and runs this):

- navigation to the first interactive frame: from the navigation's start to
  the first frame painted after the page is ready, for the site (its first
  visit and repeated visits) and for tachoplan.html from file://; a first
  visit is the first navigation of a new browser with a new profile, once
  the browser has finished starting;
- a mouse click on "Berechnen" to the painted value table, and on
  "Diagramme" to the painted diagrams: from the click event's time stamp to
  the end of the frame that follows the click's handlers; and the page's
  work in that span, without the wait for the frame to begin (the handlers,
  then the frame's style, layout and paint);
- the gzip size of the site with its font, and of tachoplan.html;
- with several WEB_DIRs (for example a build before and after a change),
  each figure for each of them, first visits taken in turn (A B A B), and
  the first visit of a blank page with one script in the same turns, as
  the floor that the machine and the browser set, with each site's first
  visit as a ratio to it; all first visits once more with Chromium's CPU
  throttled 4 times (the DevTools protocol's Emulation.setCPUThrottlingRate),
  as on a slow school laptop;
- a breakdown of each site's first visit, from the navigation's start: the
  document in; the files fetched before the window stands, their bytes and
  when the last came in; the module compiled and instantiated (seen by the
  bench around WebAssembly's own calls); the controls built (where the page
  marks it); the window shown (its controls in the document, at the end of
  the task that built them); the first font files in; the page ready (its
  font loaded); the first paint; the first interactive frame.

Chromium runs without a frame-rate limit; headless, it still begins frames
at about 60 per second, so "to painted" includes up to one refresh interval
of waiting. Medians of RUNS, and the machine's load average.

    web_bench.py [--first-visits] WEB_DIR [WEB_DIR ...] [RUNS]

--first-visits measures the first visits and their breakdown only."""

import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web", "browser"))

import browsers  # noqa: E402

READY_FRAME = """
new MutationObserver((changes, observer) => {
    if (document.documentElement && document.documentElement.dataset.ready === '1') {
        observer.disconnect();
        window.benchReady = performance.now();
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { window.benchInteractive = performance.now(); };
            channel.port2.postMessage(0);
        });
    }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""

# Times of a first visit's steps that any build shows: WebAssembly's own
# calls answered, and the window's controls in the document.
STEPS = """
window.benchSteps = {};
const step = (name) => { if (!(name in window.benchSteps)) window.benchSteps[name] = performance.now(); };
const noting = (name, what) => {
    const call = WebAssembly[name];
    if (call)
        WebAssembly[name] = function (...args) {
            return call.apply(this, args).then((made) => { step(what); return made; });
        };
};
noting('compile', 'compiled');
noting('compileStreaming', 'compiled');
noting('instantiate', 'instantiated');
noting('instantiateStreaming', 'instantiated');
new MutationObserver((changes, observer) => {
    const content = document.querySelector('.clientContent');
    if (content && content.firstChild) {
        observer.disconnect();
        step('shown');
    }
}).observe(document, {childList: true, subtree: true});
"""

# What the page gives after a first visit: the steps, the page's own marks,
# the paint and the resources fetched before it was ready.
BREAKDOWN = """
const marks = {};
for (const m of performance.getEntriesByType('mark'))
    marks[m.name] = m.startTime;
const ready = marks['tachoplan-ready'] !== undefined ? marks['tachoplan-ready'] : window.benchReady;
const shown = window.benchSteps.shown !== undefined ? window.benchSteps.shown : ready;
const navigation = performance.getEntriesByType('navigation')[0];
const before = performance.getEntriesByType('resource').filter((r) => r.responseEnd <= shown);
const fonts = performance.getEntriesByType('resource').filter((r) => r.name.endsWith('.woff2') && r.startTime < ready);
const paint = performance.getEntriesByName('first-paint')[0];
return {document: navigation.responseEnd,
        files: before.length + 1,
        bytes: navigation.transferSize + before.reduce((sum, r) => sum + r.transferSize, 0),
        fetched: Math.max(navigation.responseEnd, ...before.map((r) => r.responseEnd)),
        compiled: window.benchSteps.compiled, instantiated: window.benchSteps.instantiated,
        built: marks['tachoplan-built'], shown: window.benchSteps.shown,
        fonts: fonts.length ? Math.max(...fonts.map((r) => r.responseEnd)) : undefined,
        ready: ready, paint: paint ? paint.startTime : undefined, interactive: window.benchInteractive};
"""

BREAKDOWN_STEPS = [("document", "document in"), ("fetched", "the last file before the window stands in"),
                   ("compiled", "module compiled"), ("instantiated", "instantiated"),
                   ("built", "controls built"), ("shown", "window shown"), ("fonts", "first font files in"),
                   ("paint", "first paint"), ("ready", "ready"), ("interactive", "first interactive frame")]

# After the page's own click handlers (on the button), a listener on the
# window notes the end of the handler and waits for the frame.
CLICK_PROBE = """
window.benchClicks = [];
window.addEventListener('click', (event) => {
    const handled = performance.now();
    requestAnimationFrame(() => {
        const frame = performance.now();
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
            const painted = performance.now();
            window.benchClicks.push({handled: handled - event.timeStamp, painted: painted - event.timeStamp,
                                     work: handled - event.timeStamp + painted - frame});
        };
        channel.port2.postMessage(0);
    });
});
"""

FIVE_PHASES = [("startTimeField", "0"), ("startDistanceField", "0"), ("startSpeedField", "3"),
               ("endTimeField1", "10"), ("endDistanceField1", "100"), ("endTimeField2", "20"),
               ("endDistanceField2", "300"), ("endTimeField3", "0,5"), ("endDistanceField3", "450"),
               ("endTimeField4", "40"), ("endDistanceField4", "500"), ("endTimeField5", "50"),
               ("endDistanceField5", "500")]
UNITS = [("endTimeUnitBox3", "h"), ("endDistanceUnitBox4", "km")]


def chromium():
    b = browsers.Chromium(width=1280, height=1200, flags=("--disable-frame-rate-limit", "--disable-gpu-vsync"))
    b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": READY_FRAME})
    b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": STEPS})
    return b


def chromium_cpu_seconds():
    """CPU time so far of every Chromium process on the machine."""
    ticks = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        if name.startswith("chrom"):
            fields = stat[stat.rindex(")") + 2:].split()
            ticks += int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


def settled(b):
    """A new browser, once it has finished starting: with a new profile,
    Chromium renders its new-tab page and sets up the profile in the
    background for seconds, which on this 2-core machine would be measured
    as part of the page's first visit. Waits until Chromium uses less than a
    twentieth of a core for a second (at most 20 s)."""
    deadline = time.monotonic() + 20
    quiet = 0
    before = chromium_cpu_seconds()
    while quiet < 4 and time.monotonic() < deadline:
        time.sleep(0.25)
        now = chromium_cpu_seconds()
        quiet = quiet + 1 if now - before < 0.0125 else 0
        before = now
    return b


def navigation(b, url, runs, ready=None):
    """Times to the first interactive frame; `ready`, when given, receives
    the times at which the page said it was ready."""
    times = []
    for _ in range(runs):
        b.navigate(url)
        times.append(b.wait_for("return window.benchInteractive", "the first interactive frame"))
        if ready is not None:
            ready.append(b.call("return window.benchReady"))
    return times


def clicks(b, button, runs, before=None):
    b.call(CLICK_PROBE)
    for run in range(runs):
        if before:
            before(run)
        count = b.call("return window.benchClicks.length")
        b.click(button)
        b.wait_for(f"return window.benchClicks.length > {count}", "the frame after the click")
    return b.call("return window.benchClicks")


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9))


# The floor of a first visit: a page with one script that says it is ready.
BLANK_PAGE = '<!DOCTYPE html><html lang="de"><meta charset="utf-8"><title>-</title><script src="blank.js"></script>'
BLANK_SCRIPT = "document.documentElement.dataset.ready = '1';\n"


def sizes(web):
    site = os.path.join(web, "site")
    files = sorted(os.path.join(d, f) for d, _, names in os.walk(site) for f in names)
    total = sum(gzip_size(f) for f in files)
    print(f"site, {len(files)} files: {sum(os.path.getsize(f) for f in files) / 1024:.0f} KiB, "
          f"gzip -9 {total / 1024:.0f} KiB")
    for f in files:
        print(f"    {os.path.relpath(f, site)}: {os.path.getsize(f) / 1024:.1f} KiB, gzip {gzip_size(f) / 1024:.1f} KiB")
    one = os.path.join(web, "tachoplan.html")
    print(f"tachoplan.html: {os.path.getsize(one) / 1024:.0f} KiB, gzip -9 {gzip_size(one) / 1024:.0f} KiB")


def first_visits(webs, runs, ms, throttling=1):
    """First visits of each site and of the blank page, taken in turn, with
    Chromium's CPU slowed down `throttling` times, and the breakdown of
    each site's first visit."""
    with tempfile.TemporaryDirectory() as blank:
        with open(os.path.join(blank, "index.html"), "w") as f:
            f.write(BLANK_PAGE)
        with open(os.path.join(blank, "blank.js"), "w") as f:
            f.write(BLANK_SCRIPT)
        servers = [browsers.SiteServer(os.path.join(web, "site")) for web in webs] + [browsers.SiteServer(blank)]
        for server in servers:
            server.__enter__()
        try:
            times = [[] for _ in servers]
            breakdowns = [[] for _ in servers]
            for _ in range(runs):
                for server, into, steps in zip(servers, times, breakdowns):
                    with chromium() as b:
                        settled(b)
                        if throttling != 1:
                            b.cdp("Emulation.setCPUThrottlingRate", {"rate": throttling})
                        into += navigation(b, server.url("index.html"), 1)
                        steps.append(b.call(BREAKDOWN))
        finally:
            for server in servers:
                server.__exit__(None, None, None)
    slowed = f", CPU throttled {throttling} times" if throttling != 1 else ""
    floor = statistics.median(times[-1])
    # Ratios of visits of the same turn, which the machine's drift
    # changes less than the medians.
    paired = lambda a, b: statistics.median(x / y for x, y in zip(a, b))
    print(f"blank page with one script, first visit (new profile{slowed}): {ms(times[-1])}")
    for web, visits, steps in zip(webs, times, breakdowns):
        against = f"; turn by turn {paired(visits, times[0]):.2f} times {webs[0]}'s" if web != webs[0] else ""
        print(f"{web}: site, first visit (new profile{slowed}): {ms(visits)}; "
              f"{statistics.median(visits) / floor:.2f} times the blank page's "
              f"(turn by turn {paired(visits, times[-1]):.2f}){against}")
        print("    " + breakdown(steps))


def breakdown(steps):
    """The medians of a site's first visits' steps."""
    def median(key):
        values = [s[key] for s in steps if s.get(key) is not None]
        return statistics.median(values) if values else None
    parts = [f"{median('files'):.0f} files, {median('bytes') / 1000:.0f} kB before the window stands"]
    for key, what in BREAKDOWN_STEPS:
        value = median(key)
        if value is not None:
            parts.append(f"{what} {value:.1f}")
    return "; ".join(parts) + " ms from the navigation's start (medians)"


def site_figures(web, runs, ms):
    with browsers.SiteServer(os.path.join(web, "site")) as server, chromium() as b:
        navigation(b, server.url("index.html"), 2)
        ready = []
        later = navigation(b, server.url("index.html"), runs, ready)
        print(f"site, later visits: {ms(later)}; the page ready after {ms(ready)}")

        for field, text in FIVE_PHASES:
            b.call("document.getElementById(arguments[0]).value = arguments[1]", field, text)
        for box, text in UNITS:
            b.call("document.getElementById(arguments[0]).value = arguments[1]", box, text)
        for phase in range(1, 6):
            if not b.call("return document.getElementById(arguments[0]).checked", f"phaseSwitch{phase}"):
                b.click(f"phaseSwitch{phase}")
        # Every click changes every value label: the start speed alternates.
        speed = lambda run: b.call("document.getElementById('startSpeedField').value = arguments[0]",
                                   str(3 + run % 2))
        calculated = clicks(b, "calculateButton", runs, speed)
        print(f"Berechnen, click to handled: {ms([c['handled'] for c in calculated])}; "
              f"to painted: {ms([c['painted'] for c in calculated])}; "
              f"the page's work to painted: {ms([c['work'] for c in calculated])}")
        drawn = clicks(b, "drawButton", runs)
        print(f"Diagramme, click to handled: {ms([c['handled'] for c in drawn])}; "
              f"to painted: {ms([c['painted'] for c in drawn])}; "
              f"the page's work to painted: {ms([c['work'] for c in drawn])}")


def one_file_figures(web, runs, ms):
    one = "file://" + os.path.abspath(os.path.join(web, "tachoplan.html"))
    opened = []
    for _ in range(min(runs, 5)):
        with chromium() as b:
            opened += navigation(settled(b), one, 1)
    with chromium() as b:
        navigation(b, one, 2)
        ready = []
        later = navigation(b, one, runs, ready)
    print(f"tachoplan.html from file://, first opening: {ms(opened)}; later openings: {ms(later)}; "
          f"the page ready after {ms(ready)}")


def main():
    args = sys.argv[1:]
    only_first = "--first-visits" in args
    args = [a for a in args if a != "--first-visits"]
    runs = int(args.pop()) if len(args) > 1 and args[-1].isdigit() else 20
    webs = args
    ms = lambda values: f"{statistics.median(values):.1f} ms (min {min(values):.1f}, max {max(values):.1f})"

    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    visits = runs if only_first else min(runs, 5)
    for throttling in (1, 4):
        first_visits(webs, visits, ms, throttling)
        print(f"load average {os.getloadavg()[0]:.1f}")
    if only_first:
        return 0
    for web in webs:
        print(f"== {web}")
        sizes(web)
        site_figures(web, runs, ms)
        one_file_figures(web, runs, ms)
    return 0


if __name__ == "__main__":
    sys.exit(main())
