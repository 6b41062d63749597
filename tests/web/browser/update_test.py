# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A new version of the site reaches a page that the service worker keeps,
in headless Chromium: the server first holds version A, then version B.
From the second visit after the change on, the page is B; on no visit is
it a mixture, and no cache of the worker holds files of two versions.

Both versions are the built site with a marker in each of its own files
(comments in the document, scripts and style, a custom section of the
wasm) and another window title in B's layout data, each with the service
worker the build writes for its files."""

import base64
import json
import os
import pathlib
import re
import shutil
import sys
import tempfile

import browsers
import page

sys.path.insert(0, os.path.join(page.SOURCE, "web"))
import assemble  # noqa: E402

MARKER = b"tachoplan-test-version:"
# The site's own files that carry a marker: its documents, scripts, styles
# and wasm, found in the built site (the service worker aside, which the
# build writes for the others).
MARKED = []


def marked_names(site):
    return sorted(p.name for p in site.iterdir()
                  if p.is_file() and p.suffix in {".html", ".js", ".css", ".wasm"} and p.name != "sw.js")


def wasm_custom_section(name):
    """A wasm custom section with the given name and nothing in it."""
    def leb128(n):
        out = bytearray()
        while True:
            byte, n = n & 0x7F, n >> 7
            out.append(byte | (0x80 if n else 0))
            if not n:
                return bytes(out)
    body = leb128(len(name)) + name
    return b"\x00" + leb128(len(body)) + body


def make_version(site, folder, letter, title):
    """The site in `folder` as version `letter`, with `title` as the
    window's title."""
    files = {}
    for path in sorted(p for p in site.rglob("*") if p.is_file()):
        files[path.relative_to(site).as_posix()] = path.read_bytes()
    marker = MARKER + letter.encode()
    index = files["index.html"].decode()
    layout = re.search(r'(<script type="application/json" id="layoutTable">)(.*?)(</script>)', index, re.S)
    table = json.loads(layout.group(2))
    table["mainWindow"]["title"] = title
    data = json.dumps(table, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")
    index = index[:layout.start(2)] + data + index[layout.end(2):]
    files["index.html"] = index.encode()
    for name in MARKED:
        if name.endswith(".html"):
            files[name] = files[name].replace(b"</body>", b"<!-- " + marker + b" -->\n</body>")
        elif name.endswith(".js"):
            files[name] += b"\n// " + marker + b"\n"
        elif name.endswith(".css"):
            files[name] += b"\n/* " + marker + b" */\n"
        else:
            files[name] += wasm_custom_section(marker)
    del files["sw.js"]
    files["sw.js"] = assemble.service_worker(files)
    version = json.loads(files["sw.js"].split(b"\n", 1)[0].removeprefix(b"self.BUILD = ").rstrip(b";"))["version"]
    for name, data in files.items():
        target = folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
    return version


def marker_of(data):
    found = re.findall(re.escape(MARKER) + rb"([AB])", data)
    return found[0].decode() if len(set(found)) == 1 else ("none" if not found else "both")


def loaded_versions(b, site):
    """For each marked file the page loaded on this visit, the version its
    bytes are of."""
    seen = {}
    for event in b.network_events():
        if event["method"] != "Network.responseReceived":
            continue
        url = event["params"]["response"]["url"]
        name = url.removeprefix(site.url()) or "index.html"
        if name not in MARKED:
            continue
        body = b.cdp("Network.getResponseBody", {"requestId": event["params"]["requestId"]})
        data = base64.b64decode(body["body"]) if body["base64Encoded"] else body["body"].encode()
        seen[name] = marker_of(data)
    return seen


# Which version each marked file in each of the worker's caches is of,
# once no worker is installing: one that installs opens its cache before it
# has put its files in. Read by name, with caches.match, which unlike
# caches.open never makes a cache that the worker has just dropped; a cache
# dropped while it is read is left out.
SETTLED_CACHES = """
    const installing = () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.installing));
    const read = async (paths) => {
        const found = {};
        for (const name of (await caches.keys()).filter((n) => n !== "tachoplan-pages").sort()) {
            const files = {};
            for (const path of paths) {
                const response = await caches.match(new URL(path, location.href).href, {cacheName: name});
                if (!response)
                    continue;
                const text = new TextDecoder("latin1").decode(await response.arrayBuffer());
                const marks = new Set(text.match(/tachoplan-test-version:[AB]/g) || []);
                files[path] = marks.size === 1 ? [...marks][0].slice(-1) : marks.size ? "both" : "none";
            }
            found[name] = files;
        }
        const left = await caches.keys();
        return Object.fromEntries(Object.entries(found).filter(([name]) => left.includes(name)));
    };
    return (async () => {
        for (;;) {
            if (!await installing()) {
                const found = await read(arguments[0]);
                if (!await installing())
                    return found;
            }
            await new Promise((done) => setTimeout(done, 50));
        }
    })();"""


def check_caches(b, versions, checks, what):
    """Each cache is one version's, whole: every marked file of it there and
    of that version."""
    found = b.call(SETTLED_CACHES, ["./"] + MARKED)
    for name, marks in found.items():
        letter = next((l for l, v in versions.items() if name == "tachoplan-" + v), None)
        if not checks.true(letter, f"{what}: a cache {name} of no version served"):
            continue
        checks.equal(sorted(set(marks.values())), [letter], f"{what}: versions of the files in {name}")
        checks.equal(len(marks), len(MARKED) + 1, f"{what}: marked files in {name}")
    return found


def visit(b, p, site, versions, titles, checks, what):
    b.network_events()
    p.open()
    b.settle()
    loaded = loaded_versions(b, site)
    checks.equal(sorted(loaded), sorted(MARKED), f"{what}: the marked files loaded")
    letters = sorted(set(loaded.values()))
    checks.true(len(letters) == 1 and letters[0] in titles, f"{what}: the files loaded are of versions {loaded}")
    title = b.call("return document.title")
    letter = letters[0] if len(letters) == 1 else None
    checks.equal(title, titles.get(letter), f"{what}: the window title")
    check_caches(b, versions, checks, what)
    return letter


def wait_for_caches(b, names, what):
    b.wait_for("""return caches.keys().then((keys) => {
        const found = keys.filter((k) => k !== "tachoplan-pages").sort();
        return JSON.stringify(found) === JSON.stringify(arguments[0]);
    });""", what, 30, sorted(names))


def main():
    checks = page.Checks("a new version in chromium")
    folder = tempfile.mkdtemp(prefix="tachoplan-versions-")
    try:
        root = pathlib.Path(folder)
        site = pathlib.Path(page.SITE)
        MARKED[:] = marked_names(site)
        titles = {"A": "Tachoplan A", "B": "Tachoplan B"}
        versions = {letter: make_version(site, root / letter, letter, title) for letter, title in titles.items()}
        # A server half-way through an upload of B: B's worker and document,
        # A's other files.
        shutil.copytree(root / "A", root / "half")
        for name in ("sw.js", "index.html"):
            shutil.copyfile(root / "B" / name, root / "half" / name)
        # The server serves the folder a link names; switching the link
        # switches the version also for connections the browser opened
        # ahead.
        served = root / "served"
        served.symlink_to("A")

        def serve(letter):
            (root / "next").symlink_to(letter)
            (root / "next").replace(served)

        with browsers.SiteServer(str(served)) as server, \
                browsers.Chromium(log_network=True, width=1280, height=900) as b:
            p = page.Page(b, server.url("index.html"))
            with checks.step("version A"):
                checks.equal(visit(b, p, server, versions, titles, checks, "first visit"), "A", "first visit")
                b.wait_for("return navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                           "the service worker to control the page")
                wait_for_caches(b, ["tachoplan-" + versions["A"]], "version A's cache")
                checks.equal(visit(b, p, server, versions, titles, checks, "second visit"), "A", "second visit")
            serve("half")
            with checks.step("half an upload"):
                asked = len(server.taken())
                checks.equal(visit(b, p, server, versions, titles, checks, "during an upload"), "A",
                             "during an upload")
                # B's worker fetches the files of B and finds A's among them.
                browsers.wait_until(lambda: "/tachoplan-core.wasm" in server.taken()[asked:],
                                    "the new worker to fetch its files")
                b.wait_for("return navigator.serviceWorker.getRegistration().then((r) => !r.installing)",
                           "the new worker to give up")
                checks.equal(sorted(check_caches(b, versions, checks, "during an upload")),
                             ["tachoplan-" + versions["A"]], "caches during an upload")
            serve("B")
            with checks.step("version B"):
                first = visit(b, p, server, versions, titles, checks, "first visit after the change")
                # The browser looks for a new worker at each visit; the
                # next visit comes once it has taken B in.
                b.wait_for("""return navigator.serviceWorker.getRegistration().then((r) =>
                        r && !r.installing && !r.waiting && r.active && r.active.state === "activated"
                        && caches.has(arguments[0]))""",
                           "version B's worker", 30, "tachoplan-" + versions["B"])
                # The page still open takes a file late (as it takes the
                # rest of its font) from its own version, not from the
                # worker's new one.
                style = next(name for name in MARKED if name.endswith(".css"))
                late = b.call("return fetch(arguments[0]).then((r) => r.arrayBuffer())"
                              ".then((data) => new TextDecoder('latin1').decode(data).match(/tachoplan-test-version:(.)/)[1])",
                              style)
                checks.equal(late, first, "a file the open page takes once the new version took over")
                checks.equal(visit(b, p, server, versions, titles, checks, "second visit after the change"), "B",
                             "second visit after the change")
                wait_for_caches(b, ["tachoplan-" + versions["B"]], "version A's cache to go")
                # And B offline.
                server.stop()
                checks.equal(visit(b, p, server, versions, titles, checks, "offline after the change"), "B",
                             "offline after the change")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
