# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Seeded random sessions played through the page's own core module in
headless Chromium, against the listings of the desktop core's session
program: every click's field readings, overflow, value table, message
lines, diagram pixels and display unit texts.

    sessions_test.py SESSIONS_PROGRAM [COUNT [FIRST]]"""

import json
import pathlib
import re
import subprocess
import sys

import browsers
import page

# The page's own loader of the core (web/src/core.js), its exports made
# plain functions of the played script.
CORE_LOADER = re.sub(r"^export ", "", (pathlib.Path(__file__).resolve().parents[3] / "web" / "src" / "core.js").read_text(), flags=re.M)

# Plays one click in the page: "Berechnen", "Diagramme", then every display
# unit of the value table in its alternative and its base unit. The diagram
# pixels are hashed as the session program hashes them: 64-bit FNV-1a over
# the words 0xFFRRGGBB, here in two 32-bit halves.
PLAY = """
const [input, names, displays, fresh] = arguments;
// What the page shows: the replies folded together, as the page renders them.
const fold = (reply) => {
    Object.assign(window.sessionScreen.texts, reply.texts);
    Object.assign(window.sessionScreen.looks, reply.looks);
    return reply;
};
if (fresh || !window.sessionCore) {
    window.sessionCore = await loadCore();
    window.sessionScreen = {texts: {}, looks: {}};
    fold(window.sessionCore.call('tp_open', 0xa0a0a0));
}
const core = window.sessionCore, call = (...args) => fold(core.call(...args));
const screen = window.sessionScreen;
call('tp_setSeparators', input.decimal.codePointAt(0), input.group ? input.group.codePointAt(0) : 0);
input.fields.forEach((text, i) => call('tp_edit', names.fields[i], text));
input.units.forEach((text, i) => call('tp_edit', names.units[i], text));
input.ticks.forEach((on, i) => call('tp_switchPhase', names.switches[i], on ? 1 : 0));
const looksBefore = JSON.parse(JSON.stringify(screen.looks));
const calculated = call('tp_run', 'calculate');
const afterCalculation = JSON.parse(JSON.stringify(screen));
if (calculated.dialog)
    call('tp_answer', calculated.dialog.name, 'ok');
const drawn = call('tp_run', 'draw');
const afterDraw = screen.texts.messageBox;
const hashes = [];
for (const name of names.diagrams) {
    const bitmap = (drawn.bitmaps || {})[name];
    if (!bitmap)
        continue;
    const n = bitmap.width * bitmap.height, at = 0;
    const bytes = core.bytes(bitmap.at, 4 * n);
    let hi = 0xcbf29ce4, lo = 0x84222325;
    for (let i = 0; i < n; ++i) {
        const p = at + 4 * i;
        const word = ((0xff << 24) | (bytes[p] << 16) | (bytes[p + 1] << 8) | bytes[p + 2]) >>> 0;
        lo = (lo ^ word) >>> 0;
        // (hi, lo) times 0x100000001b3 = 2^40 + 0x1b3, modulo 2^64.
        const low = lo * 0x1b3;
        const carry = Math.floor(low / 4294967296);
        hi = (hi * 0x1b3 + carry + ((lo << 8) >>> 0)) >>> 0;
        lo = low >>> 0;
    }
    hashes.push(hi.toString(16).padStart(8, '0') + lo.toString(16).padStart(8, '0'));
}
const shown = displays.map(([box, label, alternative, base]) =>
    call('tp_edit', box, alternative).texts[label] + ' / ' + call('tp_edit', box, base).texts[label]);
return {calculated, drawn, hashes, shown, looksBefore, afterCalculation, afterDraw};
"""

FIELDS = re.compile(r"\[([^\]]*) (\S+)\]")


def clicks(listing):
    """The clicks of a session listing, each with its inputs and what the
    desktop showed."""
    lines = listing.splitlines()
    decimal, group = lines[0].split(" ")[1:3]
    result = []
    for line in lines[1:]:
        if line.startswith("fields "):
            pairs = FIELDS.findall(line)
            ticks = line.split("]")[-1].split()
            click = {"input": {"fields": [f for f, _ in pairs], "units": [u for _, u in pairs],
                               "ticks": [t == "x" for t in ticks], "decimal": decimal, "group": group},
                     "labels": [], "messages": [], "drawn": None, "hashes": [], "displays": [],
                     "afterDraw": []}
            result.append(click)
        elif line.startswith("readings "):
            parts = line.split()
            click["readings"], click["overflow"] = parts[1], parts[3] != "0"
        elif line.startswith("label "):
            click["labels"].append(line[len("label "):])
        elif line.startswith("message "):
            (click["afterDraw"] if click["drawn"] is False else click["messages"]).append(line[len("message "):])
        elif line.startswith(("v(t) ", "a(t) ")):
            click["drawn"] = True
            click["hashes"].append(line.rsplit(" ", 1)[1])
        elif line == "no diagrams":
            click["drawn"] = False
        elif line.startswith("display "):
            click["displays"].append(line[len("display "):])
    return result


def messages(box):
    return [] if box == "" else box.split("\n")


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    checks = page.Checks("sessions in chromium")
    labels = page.by_index("valueLabel")
    displays = []
    for box in sorted(page.controls("displayBox"), key=lambda c: c["index"]):
        displays.append([box["name"], labels[box["index"]], box["units"][1], box["units"][0]])
    ordered = lambda kind, first=0: [page.by_index(kind)[i] for i in sorted(page.by_index(kind)) if i >= first]
    names = {"fields": ordered("field"), "units": ordered("unitBox"), "switches": ordered("phaseSwitch", 1),
             "diagrams": ordered("diagram")}
    with browsers.SiteServer(page.SITE) as site, browsers.Chromium() as b:
        b.navigate(site.url("index.html"))
        b.wait_for(page.READY, "the page to be ready")
        b.driver.set_script_timeout(60)
        for number in range(first, first + count):
            listing = subprocess.run([program, "--list", str(number)], capture_output=True, text=True,
                                     check=True).stdout
            played = clicks(listing)
            checks.true(played, f"session {number}: no click in its listing")
            for n, click in enumerate(played):
                what = f"session {number}, click {n + 1}"
                with checks.step(what):
                    seen = b.driver.execute_async_script(
                        "const done = arguments[arguments.length - 1];"
                        "(async function() {" + CORE_LOADER + PLAY + "}).apply(null, Array.from(arguments).slice(0, -1))"
                        ".then((r) => done(JSON.stringify(r)), (e) => done(JSON.stringify({error: String(e)})));",
                        click["input"], names, displays, n == 0)
                    seen = json.loads(seen)
                    if not checks.true("error" not in seen, f"{what}: {seen.get('error')}"):
                        continue
                    calculated, drawn = seen["calculated"], seen["drawn"]
                    after = seen["afterCalculation"]
                    # A field read as it was shown before changes nothing:
                    # E and the unchanged look agree either way.
                    for name, expected in zip(names["fields"], click["readings"]):
                        before, now = seen["looksBefore"].get(name), after["looks"].get(name)
                        malformed = bool((now or {}).get("malformed"))
                        if expected == "E":
                            checks.equal(now, before, f"{what}: {name} left as it was")
                        else:
                            checks.equal(malformed, expected == "M", f"{what}: {name} read as {expected}")
                    checks.equal("dialog" in calculated, click["overflow"], f"{what}: overflow box")
                    if click["labels"]:
                        checks.equal([after["texts"][labels[i]] for i in sorted(labels)], click["labels"],
                                     f"{what}: value table")
                    checks.equal(messages(after["texts"].get("messageBox", "")), click["messages"],
                                 f"{what}: messages")
                    checks.equal("bitmaps" in drawn, click["drawn"], f"{what}: drawn")
                    if click["drawn"]:
                        checks.equal(seen["hashes"], click["hashes"], f"{what}: diagram pixels")
                    else:
                        checks.equal(messages(seen["afterDraw"]), click["afterDraw"],
                                     f"{what}: messages after Diagramme")
                    checks.equal(seen["shown"], click["displays"], f"{what}: display units")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
