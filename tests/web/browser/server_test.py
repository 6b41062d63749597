# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The release's site as a school serves it: its zip unpacked into a
subfolder, /physik/tachoplan/, and served by Debian's nginx or apache2 on a
loopback port, each with a configuration file of its own around the lines
the README gives a school's IT (docs/servers/), or around nothing but
Debian's file types.

Usage: server_test.py nginx|apache2 configured|bare chromium|firefox

Against that server: the headers it sends for every file of the site (its
type, compression, cache and security headers, and "304 Not Modified" when
asked again); in the browser the first visit, with an exercise calculated
and the page's own policy still in force; the site installable; a visit
offline, with the service worker's network off as well (in Chromium, and
the server's access log shows nothing but the browser's own check for a
new worker; Firefox's emulation leaves the worker online, so there the
server stops); and an update to the next version unzipped over the
old one, also caught half-way, that no visit mixes and whose old cache
goes."""

import contextlib
import gzip
import json
import os
import pathlib
import random
import re
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import zipfile

import browsers
import examples
import page
import update_test
from websocket import WebSocket

sys.path.insert(0, os.path.join(page.SOURCE, "packaging"))
import release  # noqa: E402

CONFIGURATIONS = os.path.join(page.SOURCE, "docs", "servers")
FOLDER = "physik/tachoplan/"
# The times of two releases, a day apart, that the zips give their files.
EPOCHS = {"A": 1798761600, "B": 1798848000}

# What each file of the site is served as, by its name's ending.
TYPES = {".html": "text/html", ".css": "text/css", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".woff2": "font/woff2", ".png": "image/png",
         ".txt": "text/plain"}
# Debian's mime.types files differ in the script's name: both are
# JavaScript to a browser.
SCRIPT_TYPES = {"nginx": "application/javascript", "apache2": "text/javascript"}
BARE_TYPES = {"nginx": {".webmanifest": "application/octet-stream"}, "apache2": {}}
# Compressed by the configuration: all but the fonts and icons.
COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".txt"}
HEADERS = {
    "cache-control": "no-cache",
    "content-security-policy": "frame-ancestors 'self'",
    "x-content-type-options": "nosniff",
    "referrer-policy": "no-referrer",
    "cross-origin-opener-policy": "same-origin",
}

# One phase from rest: 50 m in 10 s.
EXERCISE = examples.phases(("10", "50")) + [examples.CALC]
# The value table's start and first phase after it: times in s, distances
# in m, speeds in m/s, the acceleration in m/s².
EXPECTED_VALUES = ["0,0000 s", "0,0000 m", "0,0000 m/s", "10,0000 s", "50,0000 m", "10,0000 m/s", "1,0000 m/s²"]


def server_port():
    """A free port below the range the system hands out for a port of no
    choice, from which the browsers and their drivers take theirs: a server
    taking its port a moment after asking cannot take one of theirs."""
    low = 32768
    with contextlib.suppress(OSError, ValueError):
        low = int(pathlib.Path("/proc/sys/net/ipv4/ip_local_port_range").read_text().split()[0])
    while True:
        port = random.randrange(max(1024, low - 12000), low)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue


class Server:
    """One server process of the tests' own on 127.0.0.1, serving `www`,
    with its pid file and logs in `folder`."""

    kind = "?"

    def __init__(self, folder, www, configured):
        self.folder = pathlib.Path(folder)
        self.www = pathlib.Path(www)
        self.configured = configured
        self.access_log = self.folder / "access.log"
        self.process = None
        self.port = None
        self.start()

    def start(self, port=None):
        """Starts the server on `port`, or on a free one."""
        for _ in range(5 if port is None else 1):
            self.port = port or server_port()
            config = self.folder / f"{self.kind}.conf"
            config.write_text(self.configuration())
            logged = len(self.access_lines())
            with open(self.folder / "stderr.log", "ab") as stderr:
                self.process = browsers.start(self.command(config), stdout=subprocess.DEVNULL, stderr=stderr)
            # Answered, and by this server: its log has the request.
            ours = lambda: self._answers() and len(self.access_lines()) > logged
            if browsers.eventually(lambda: self.process.poll() is not None or ours(), 30) \
                    and self.process.poll() is None:
                return
            browsers.stop(self.process)
        raise RuntimeError(f"{self.kind} did not start: {(self.folder / 'stderr.log').read_text()}"
                           f"{self.error_log()}")

    def _answers(self):
        try:
            with urllib.request.urlopen(self.url(), timeout=2):
                return True
        except urllib.error.HTTPError:
            return True
        except OSError:
            return False

    def error_log(self):
        path = self.folder / "error.log"
        return path.read_text() if path.exists() else ""

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{FOLDER}{path}"

    def access_lines(self):
        return self.access_log.read_text().splitlines() if self.access_log.exists() else []

    def taken(self):
        """The paths asked for so far, in the folder, as the access log
        has them."""
        paths = []
        for line in self.access_lines():
            found = re.search(r'"[A-Z]+ (\S+) HTTP/[0-9.]+"', line)
            if found:
                paths.append(found.group(1).removeprefix("/" + FOLDER.rstrip("/")))
        return paths

    def settled_access_count(self):
        """The access log's lines once no more come: a server writes a line
        when it has answered, a moment after the browser has the answer."""
        count = len(self.access_lines())
        while True:
            time.sleep(0.5)
            now = len(self.access_lines())
            if now == count:
                return count
            count = now

    def stop(self):
        browsers.stop(self.process)
        self.process = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class Nginx(Server):
    kind = "nginx"

    def command(self, config):
        return ["/usr/sbin/nginx", "-e", str(self.folder / "error.log"), "-p", str(self.folder), "-c", str(config)]

    def configuration(self):
        f = self.folder
        temp = "\n".join(f"  {name}_temp_path {f / (name + '-temp')};"
                         for name in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        site = (f"location /{FOLDER} {{\n      include {CONFIGURATIONS}/nginx.conf;\n    }}"
                if self.configured else "")
        # Run as root, the workers take another user, who must read the site.
        user = "user nobody nogroup;" if os.geteuid() == 0 else ""
        return f"""{user}
daemon off;
worker_processes 1;
pid {f / 'nginx.pid'};
error_log {f / 'error.log'};
events {{
  worker_connections 64;
}}
http {{
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log {self.access_log};
{temp}
  server {{
    listen 127.0.0.1:{self.port};
    root {self.www};
    {site}
  }}
}}
"""


class Apache(Server):
    kind = "apache2"
    MODULES = "/usr/lib/apache2/modules"

    def command(self, config):
        return ["/usr/sbin/apache2", "-f", str(config), "-DFOREGROUND"]

    def configuration(self):
        f = self.folder
        modules = ["mpm_event", "authz_core", "mime", "dir"]
        if self.configured:
            modules += ["filter", "deflate", "headers"]
        loads = "\n".join(f"LoadModule {name}_module {self.MODULES}/mod_{name}.so" for name in modules)
        site = (f"<Directory {self.www / FOLDER}>\n  Include {CONFIGURATIONS}/apache2.conf\n</Directory>"
                if self.configured else "")
        user = "User nobody\nGroup nogroup" if os.geteuid() == 0 else ""
        return f"""ServerRoot /etc/apache2
ServerName 127.0.0.1
Listen 127.0.0.1:{self.port}
DefaultRuntimeDir {f}
PidFile {f / 'apache2.pid'}
{loads}
{user}
ErrorLog {f / 'error.log'}
LogFormat "%h %l %u %t \\"%r\\" %>s %O" common
CustomLog {self.access_log} common
TypesConfig /etc/mime.types
DirectoryIndex index.html
DocumentRoot {self.www}
{site}
"""


SERVERS = {"nginx": Nginx, "apache2": Apache}


def unzip(archive, folder, until=None):
    """Unpacks the zip into `folder` as unzip does, over what is there,
    each file with the time and permissions the zip gives it; with `until`,
    stops after that entry, as an upload caught half-way."""
    with zipfile.ZipFile(archive) as z:
        for info in z.infolist():
            target = folder / info.filename
            target.parent.mkdir(parents=True, exist_ok=True)
            target.parent.chmod(0o755)
            target.write_bytes(z.read(info))
            target.chmod((info.external_attr >> 16) & 0o777 or 0o644)
            stamp = time.mktime(info.date_time + (0, 0, -1))
            os.utime(target, (stamp, stamp))
            if info.filename == until:
                return


def release_zips(root):
    """Two releases of the site, A and B, each zipped as the release does."""
    site = pathlib.Path(page.SITE)
    update_test.MARKED[:] = update_test.marked_names(site)
    titles = {"A": "Tachoplan A", "B": "Tachoplan B"}
    versions, zips = {}, {}
    for letter, title in titles.items():
        versions[letter] = update_test.make_version(site, root / letter, letter, title)
        zips[letter] = root / f"tachoplan-{letter}-web.zip"
        release.zip_folder(root / letter, zips[letter], EPOCHS[letter])
    return titles, versions, zips


def check_readme(kind, checks):
    """The README shows the configuration's lines as the test uses them."""
    lines = [line for line in (pathlib.Path(CONFIGURATIONS) / f"{kind}.conf").read_text().splitlines()
             if line.strip() and not line.lstrip().startswith("#")]
    block = "\n".join("    " + line for line in lines)
    readme = (pathlib.Path(page.SOURCE) / "README.md").read_text()
    checks.true("\n" + block + "\n" in readme, f"README.md shows the lines of docs/servers/{kind}.conf:\n{block}")


# -- what the server sends ------------------------------------------------------

def get(url, headers=None):
    request = urllib.request.Request(url, headers=headers or {})
    try:
        with urllib.request.urlopen(request, timeout=30) as response:
            return response.status, {k.lower(): v for k, v in response.headers.items()}, response.read()
    except urllib.error.HTTPError as error:
        return error.code, {k.lower(): v for k, v in error.headers.items()}, error.read()


def check_headers(server, kind, configured, files, checks):
    """Every file of the site as a browser asking for compression gets it,
    and asked again with what it was told, "304 Not Modified"."""
    for name in ["", *sorted(files)]:
        what = f"{name or FOLDER}"
        suffix = pathlib.PurePosixPath(name or "index.html").suffix
        status, headers, body = get(server.url(name), {"Accept-Encoding": "gzip"})
        if not checks.equal(status, 200, f"{what}: status"):
            continue
        expected_type = SCRIPT_TYPES[kind] if suffix == ".js" else TYPES[suffix]
        if not configured:
            expected_type = BARE_TYPES[kind].get(suffix, expected_type)
        checks.equal(headers.get("content-type", "").split(";")[0], expected_type, f"{what}: Content-Type")
        encoding = headers.get("content-encoding")
        if encoding == "gzip":
            body = gzip.decompress(body)
        checks.equal(body, files[name or "index.html"], f"{what}: the bytes, uncompressed")
        if not configured:
            checks.equal({k: headers.get(k) for k in HEADERS}, dict.fromkeys(HEADERS), f"{what}: headers")
            continue
        compressed = suffix in COMPRESSED
        checks.equal(encoding, "gzip" if compressed else None, f"{what}: Content-Encoding")
        if compressed:
            checks.true("accept-encoding" in headers.get("vary", "").lower(), f"{what}: Vary {headers.get('vary')}")
        checks.equal({k: headers.get(k) for k in HEADERS}, HEADERS, f"{what}: headers")
        again = {"Accept-Encoding": "gzip"}
        if "etag" in headers:
            again["If-None-Match"] = headers["etag"]
        if "last-modified" in headers:
            again["If-Modified-Since"] = headers["last-modified"]
        status, headers, _ = get(server.url(name), again)
        checks.equal(status, 304, f"{what}: asked again with {again}")
        checks.equal({k: headers.get(k) for k in HEADERS}, HEADERS, f"{what}: headers of the 304")


def check_received(events, server, checks):
    """What Chromium itself received on its first visit: the site's text
    and module compressed, each file as its type."""
    got = {}
    for event in events:
        if event["method"] == "Network.responseReceived":
            response = event["params"]["response"]
            url = response["url"]
            if url.startswith(server.url()):
                headers = {k.lower(): v for k, v in response["headers"].items()}
                got[url.removeprefix(server.url()) or "./"] = (headers.get("content-encoding"),
                                                              response["mimeType"])
    for name, expected in (("./", ("gzip", "text/html")), ("tachoplan.js", ("gzip", "application/javascript")),
                           ("tachoplan.css", ("gzip", "text/css")),
                           ("tachoplan-core.wasm", ("gzip", "application/wasm")),
                           ("TachoplanSans-Regular.woff2", (None, "font/woff2"))):
        seen = got.get(name)
        if name == "tachoplan.js" and seen:
            seen = (seen[0], "application/javascript" if "javascript" in seen[1] else seen[1])
        checks.equal(seen, expected, f"the browser's first visit: {name}")


# -- the page -------------------------------------------------------------------

def calculate(p, checks, what):
    for step in EXERCISE:
        p.take(step)
    shown = p.shown()
    checks.equal(shown["valueTable"][:len(EXPECTED_VALUES)], EXPECTED_VALUES, f"{what}: the value table")
    checks.equal(shown["red"], [False] * 13, f"{what}: red fields")


def check_own_policy(b, checks):
    """The page's policy of its own still holds beside the server's."""
    ran = b.call("""
        window.inlineRan = false;
        const s = document.createElement('script');
        s.textContent = 'window.inlineRan = true';
        document.head.appendChild(s);
        return window.inlineRan;""")
    checks.equal(ran, False, "an inline script under the page's policy")


def chromium_visit(b, p, site, versions, titles, checks, what, taking_over=False):
    """Opens the page; the version of each marked file it loaded, as the
    browser received it."""
    b.network_events()
    p.open()
    b.settle()
    return visited(b, update_test.loaded_versions(b, site), versions, titles, checks, what)


def visited(b, loaded, versions, titles, checks, what):
    checks.equal(sorted(loaded), sorted(update_test.MARKED), f"{what}: the marked files loaded")
    letters = sorted(set(loaded.values()))
    checks.true(len(letters) == 1 and letters[0] in titles, f"{what}: the files loaded are of versions {loaded}")
    letter = letters[0] if len(letters) == 1 else None
    checks.equal(b.call("return document.title"), titles.get(letter), f"{what}: the window title")
    update_test.check_caches(b, versions, checks, what)
    return letter


WORKER_STATE = """
    return navigator.serviceWorker.getRegistration().then(async (r) => ({
        active: r && r.active && [r.active.scriptURL, r.active.state], installing: !!(r && r.installing),
        waiting: !!(r && r.waiting), caches: await caches.keys()}));"""


def worker_waited(b, body, what, *args):
    """Waits for `body` to come true; if it does not, says how the worker
    and its caches stand."""
    try:
        return b.wait_for(body, what, browsers.WAIT_SECONDS, *args)
    except TimeoutError as error:
        raise TimeoutError(f"{error}; the worker: {b.call(WORKER_STATE)}") from None


def wait_for_worker(b):
    worker_waited(b, "return navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                  "the service worker to control the page")


def check_installable(b, server, checks):
    errors = b.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    checks.equal(errors, [], "installability errors")
    manifest = b.cdp("Page.getAppManifest")
    checks.equal(manifest.get("url"), server.url("manifest.webmanifest"), "the manifest's address")
    checks.equal(manifest.get("errors"), [], "errors in the manifest")
    parsed = json.loads(manifest.get("data") or "{}")
    checks.equal(parsed.get("start_url"), "./", "the manifest's start")


class DevTools:
    """Chromium's own DevTools connection beside the driver's, to reach
    targets the driver does not: the service worker."""

    def __init__(self, b):
        address = b.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json/version", timeout=10) as r:
            self._socket = WebSocket(json.load(r)["webSocketDebuggerUrl"])
        self._next = 0

    def send(self, method, params=None, session=None):
        self._next += 1
        message = {"id": self._next, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._socket.send(json.dumps(message))
        while True:
            answer = json.loads(self._socket.receive())
            if answer.get("id") == self._next:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer["result"]

    def workers(self, scope):
        return [t for t in self.send("Target.getTargets")["targetInfos"]
                if t["type"] == "service_worker" and t["url"].startswith(scope)]

    def close(self):
        self._socket.close()


def network_conditions(offline):
    return {"offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


@contextlib.contextmanager
def offline(b, server):
    """The page and its service worker without a network: the page through
    the driver's connection, the worker through a connection of its own to
    the worker's target, which stays attached, and so the worker running,
    until the network is back."""
    tools = DevTools(b)
    sessions = []
    try:
        # A worker left idle may have stopped: a fetch it answers starts it.
        b.call("return fetch('manifest.webmanifest').then((r) => r.ok)")
        workers = browsers.wait_until(lambda: tools.workers(server.url()), "the service worker's target")
        for worker in workers:
            session = tools.send("Target.attachToTarget", {"targetId": worker["targetId"], "flatten": True})
            sessions.append(session["sessionId"])
            tools.send("Network.enable", session=sessions[-1])
            tools.send("Network.emulateNetworkConditions", network_conditions(True), session=sessions[-1])
        b.cdp("Network.enable")
        b.cdp("Network.emulateNetworkConditions", network_conditions(True))
        yield
    finally:
        b.cdp("Network.emulateNetworkConditions", network_conditions(False))
        for session in sessions:
            with contextlib.suppress(Exception):
                tools.send("Network.emulateNetworkConditions", network_conditions(False), session=session)
                tools.send("Target.detachFromTarget", {"sessionId": session})
        tools.close()


def check_offline(b, p, server, checks):
    wait_for_worker(b)
    before = server.settled_access_count()
    with offline(b, server):
        p.open()
        calculate(p, checks, "offline")
        # A file the worker does not keep it must fetch, and cannot.
        missing = b.call("return fetch('not-in-the-site.txt').then((r) => 'answered ' + r.status, (e) => 'failed')")
        checks.equal(missing, "failed", "offline: a file the worker does not keep")
        # Nothing but the browser's own check for a new worker, which it
        # makes at a visit now and then past any network emulation, and
        # which without a network fails and changes nothing.
        reached = [line for line in server.access_lines()[before:] if f'"GET /{FOLDER}sw.js ' not in line]
        checks.equal(reached, [], "offline: requests reaching the server")
    # The server answers again, and logs it.
    b.call("return fetch('not-in-the-site.txt').then((r) => r.status)")
    browsers.wait_until(lambda: len(server.access_lines()) > before, "the server's log of a request once online")


def check_update(b, p, server, folder, titles, versions, zips, visit, checks):
    """Version B unzipped over A: first only up to the service worker, as an
    upload caught half-way, then whole. `visit` opens the page and tells
    the version of what it loaded."""
    marked = lambda what, **kwargs: visit(b, p, server, versions, titles, checks, what, **kwargs)
    unzip(zips["B"], folder, until="sw.js")
    asked = len(server.taken())
    checks.equal(marked("during an upload"), "A", "during an upload")
    browsers.wait_until(lambda: "/tachoplan-core.wasm" in server.taken()[asked:],
                        "the new worker to fetch its files")
    worker_waited(b, "return navigator.serviceWorker.getRegistration().then((r) => !r.installing)",
                  "the new worker to give up")
    checks.equal(sorted(update_test.check_caches(b, versions, checks, "during an upload")),
                 ["tachoplan-" + versions["A"]], "caches during an upload")
    unzip(zips["B"], folder)
    first = marked("first visit after the change", taking_over=True)
    checks.true(first in ("A", "B"), f"first visit after the change: {first}")
    worker_waited(b, """return navigator.serviceWorker.getRegistration().then((r) =>
            r && !r.installing && !r.waiting && r.active && r.active.state === "activated"
            && caches.has(arguments[0]))""", "version B's worker", "tachoplan-" + versions["B"])
    checks.equal(marked("second visit after the change"), "B", "second visit after the change")
    worker_waited(b, """return caches.keys().then((keys) =>
            JSON.stringify(keys.filter((k) => k !== "tachoplan-pages")) === JSON.stringify(arguments[0]))""",
                  "version A's cache to go", ["tachoplan-" + versions["B"]])


def recorded(b):
    """The network events of the engine from now on, as they are also
    taken by others."""
    events = []
    taken = b.network_events

    def recording():
        new = taken()
        events.extend(new)
        return new
    taken()
    b.network_events = recording
    return events


@contextlib.contextmanager
def served(kind, configured, checks):
    """Release A unzipped into the folder and served; yields the server,
    the folder and the releases."""
    with tempfile.TemporaryDirectory(prefix=f"tachoplan-{kind}-") as temp:
        root = pathlib.Path(temp)
        # The server's workers may run as another user.
        root.chmod(0o755)
        releases = release_zips(root / "releases")
        www = root / "www"
        folder = www / FOLDER
        folder.mkdir(parents=True)
        part = folder
        while part != root:
            part.chmod(0o755)
            part = part.parent
        unzip(releases[2]["A"], folder)
        with SERVERS[kind](root, www, configured) as server:
            yield server, folder, releases
            errors = server.error_log()
        # Nothing but the file the test asked for that is not there.
        checks.equal([line for line in errors.splitlines() if re.search(r"\[(error|crit|alert|emerg)\]", line)
                      and "not-in-the-site.txt" not in line], [], "the server's error log")


def run_chromium(kind, configured, checks):
    with served(kind, configured, checks) as (server, folder, (titles, versions, zips)):
        with checks.step("headers"):
            files = {p.relative_to(folder).as_posix(): p.read_bytes() for p in folder.rglob("*") if p.is_file()}
            check_headers(server, kind, configured, files, checks)
        with browsers.Chromium(log_network=True, width=1280, height=900) as b:
            p = page.Page(b, server.url())
            with checks.step("first visit"):
                events = recorded(b)
                checks.equal(chromium_visit(b, p, server, versions, titles, checks, "first visit"), "A",
                             "first visit")
                if configured:
                    check_received(events, server, checks)
                calculate(p, checks, "first visit")
                check_own_policy(b, checks)
            with checks.step("installable"):
                wait_for_worker(b)
                check_installable(b, server, checks)
            with checks.step("offline"):
                check_offline(b, p, server, checks)
            with checks.step("update"):
                check_update(b, p, server, folder, titles, versions, zips, chromium_visit, checks)


# What a page in Firefox has of each marked file: the document as it
# stands, the others as the page fetches them now, which the worker answers
# from the page's own version, once the page's worker is the active one and
# no other installs or waits. (Firefox gives the document's fetches no
# bodies to compare.)
PAGE_VERSIONS = """
    const marker = (text) => {
        const marks = new Set(text.match(/tachoplan-test-version:[AB]/g) || []);
        return marks.size === 1 ? [...marks][0].slice(-1) : marks.size ? "both" : "none";
    };
    return (async () => {
        for (;;) {
            const r = await navigator.serviceWorker.getRegistration();
            if (r && !r.installing && !r.waiting && r.active && r.active.state === "activated"
                    && navigator.serviceWorker.controller === r.active)
                break;
            await new Promise((done) => setTimeout(done, 50));
        }
        const found = {"index.html": marker(document.documentElement.outerHTML)};
        for (const name of arguments[0].filter((n) => n !== "index.html")) {
            const response = await fetch(name);
            const data = await response.arrayBuffer();
            const mark = marker(new TextDecoder("latin1").decode(data));
            found[name] = mark === "none" ? `none: ${response.status}, ${data.byteLength} bytes` : mark;
        }
        return found;
    })();"""


def firefox_visit(b, p, site, versions, titles, checks, what, taking_over=False):
    """Opens the page; the version of each marked file it has. On the visit
    during which a new worker takes over, the document only: there, in 1 of
    about 100 runs on a loaded machine, Firefox answers a fetch of the open
    page with the new version's file or an empty body, also once the new
    worker controls the page, and a moment later with the page's own."""
    p.open()
    b.settle()
    names = ["index.html"] if taking_over else update_test.MARKED
    loaded = b.call(PAGE_VERSIONS, names)
    if taking_over:
        loaded.update({name: loaded["index.html"] for name in update_test.MARKED})
    return visited(b, loaded, versions, titles, checks, what)


def check_offline_firefox(b, p, server, checks):
    """Firefox's network emulation leaves the service worker online, as
    Chromium's for the page alone does: the server goes too."""
    wait_for_worker(b)
    port = server.port
    server.stop()
    b.send("emulation.setNetworkConditions", {"networkConditions": {"type": "offline"}})
    try:
        p.open()
        calculate(p, checks, "offline")
        missing = b.call("return fetch('not-in-the-site.txt').then((r) => 'answered ' + r.status, (e) => 'failed')")
        checks.equal(missing, "failed", "offline: a file the worker does not keep")
    finally:
        b.send("emulation.setNetworkConditions", {"networkConditions": None})
        server.start(port)


def run_firefox(kind, configured, checks):
    with served(kind, configured, checks) as (server, folder, (titles, versions, zips)):
        with browsers.Firefox(width=1280, height=900) as b:
            p = page.Page(b, server.url())
            with checks.step("first visit"):
                checks.equal(firefox_visit(b, p, server, versions, titles, checks, "first visit"), "A",
                             "first visit")
                calculate(p, checks, "first visit")
                check_own_policy(b, checks)
            with checks.step("offline"):
                check_offline_firefox(b, p, server, checks)
            with checks.step("update"):
                check_update(b, p, server, folder, titles, versions, zips, firefox_visit, checks)


def main():
    kind, mode, engine = sys.argv[1:4]
    checks = page.Checks(f"{kind}, {mode}, in {engine}")
    configured = mode == "configured"
    if configured:
        check_readme(kind, checks)
    if engine == "chromium":
        run_chromium(kind, configured, checks)
    elif engine == "firefox":
        run_firefox(kind, configured, checks)
    else:
        raise SystemExit(f"no such engine: {engine}")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
