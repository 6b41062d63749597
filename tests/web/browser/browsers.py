# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The three browser engines behind one small interface, and a static web
server of the tests' own.

Every engine takes W3C WebDriver action sequences, so a click or a key is a
real input event in each of them: Chromium through chromedriver, WebKit
through WebKitWebDriver and its MiniBrowser on an X server of its own,
Firefox through the WebDriver BiDi protocol it has built in. Each engine
runs with a fresh profile in a temporary folder; leaving the `with` block
ends the browser, its driver and its X server, also after a failure."""

import base64
import contextlib
import ctypes
import http.server
import io
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

from PIL import Image

from websocket import WebSocket

WAIT_SECONDS = 30

# W3C WebDriver key values.
ENTER = "\ue007"
ESCAPE = "\ue00c"
TAB = "\ue004"
SHIFT = "\ue008"
BACKSPACE = "\ue003"
CONTROL = "\ue009"
CONTEXT_MENU = "\ue05d"  # not in every driver's table; see key_press()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _die_with_parent():
    # A browser or server started here ends when the test process ends,
    # even when ctest kills it on a timeout.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    os.setpgrp()


def start(args, **kwargs):
    return subprocess.Popen(args, preexec_fn=_die_with_parent, **kwargs)


def stop(process):
    if process and process.poll() is None:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def wait_until(condition, what, seconds=WAIT_SECONDS):
    """Polls `condition` until it returns something true; returns that."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s for {what}")
        time.sleep(0.02)


def eventually(condition, seconds=10):
    """Whether `condition` comes true within `seconds`."""
    try:
        return bool(wait_until(condition, "a condition", seconds))
    except TimeoutError:
        return False


class SiteServer:
    """Serves a folder on 127.0.0.1 at a free port and records every request
    path, so a test can see what the page fetched and when."""

    def __init__(self, root):
        self.root = root
        self.requests = []
        self._lock = threading.Lock()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".js": "text/javascript", ".mjs": "text/javascript"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.root, **kwargs)

            def log_message(self, *args):
                pass

            def send_head(self):
                with server._lock:
                    server.requests.append(self.path)
                return super().send_head()

            def end_headers(self):
                # Always from the server, never from the HTTP cache, so that
                # a reload shows whether the service worker answers.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._httpd.daemon_threads = True
        self.port = self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def taken(self):
        with self._lock:
            return list(self.requests)

    def stop(self):
        if self._httpd:
            self._httpd.shutdown()
            self._httpd.server_close()
            self._httpd = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class Engine:
    """What every engine offers the tests."""

    name = "?"

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- to be provided by each engine
    def navigate(self, url):
        raise NotImplementedError

    def call(self, body, *args):
        """Runs `body` as a function body in the page with `args` as
        `arguments`; returns what it returns, through JSON."""
        raise NotImplementedError

    def actions(self, sequences):
        """Performs W3C action sequences."""
        raise NotImplementedError

    def screenshot(self):
        """The viewport in device pixels, as an RGB PIL image."""
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    # -- a finger, as W3C touch pointer actions; an engine may do better
    fingers = False

    def touch_screen(self):
        """From now on click_at taps, and a right click is a held finger."""
        self.fingers = True

    def finger(self, path, hold=0.0):
        """A finger put down at path[0], held `hold` seconds, drawn through
        the other points and lifted."""
        steps = [{"type": "pointerMove", "x": round(path[0][0]), "y": round(path[0][1]), "origin": "viewport"},
                 {"type": "pointerDown", "button": 0}]
        if hold:
            steps.append({"type": "pause", "duration": round(hold * 1000)})
        steps += [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport", "duration": 16}
                  for x, y in path[1:]]
        steps.append({"type": "pointerUp", "button": 0})
        self.actions([{"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": steps}])

    def _count_clicks(self):
        return self.call("""
            if (window.testClicks === undefined) {
                window.testClicks = 0;
                window.addEventListener('click', () => { window.testClicks += 1; }, true);
            }
            return window.testClicks;""")

    def tap(self, x, y):
        """A tap at viewport point (x, y), waited for until the click the
        browser makes of it has come."""
        clicks = self._count_clicks()
        self.finger([(x, y)])
        self.wait_for("return window.testClicks > arguments[0]", "the tap's click", WAIT_SECONDS, clicks)

    def long_press(self, x, y, seconds=1.0):
        self.finger([(x, y)], hold=seconds)

    def swipe(self, start, end, steps=12):
        self.finger([start] + [(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
                               for i in range(1, steps + 1)])

    # -- built on the above
    def wait_for(self, body, what, seconds=WAIT_SECONDS, *args):
        return wait_until(lambda: self.call(body, *args), what, seconds)

    def settle(self):
        """Waits until the page has drawn two more frames."""
        self.call("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def click_at(self, x, y, button=0):
        """A mouse click at viewport point (x, y) in CSS pixels; on a touch
        screen a tap, or a held finger for the right button."""
        if self.fingers:
            return self.tap(x, y) if button == 0 else self.long_press(x, y)
        x, y = int(round(x)), int(round(y))
        self.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0},
                                   {"type": "pointerDown", "button": button},
                                   {"type": "pointerUp", "button": button}]}])

    def element_centre(self, element_id):
        return self.call("""
            const e = document.getElementById(arguments[0]);
            if (!e) return null;
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", element_id)

    def click(self, element_id, button=0):
        centre = self.element_centre(element_id)
        if centre is None:
            raise LookupError(f"no element #{element_id}")
        self.click_at(*centre, button=button)

    def keys(self, text):
        """Types `text` key by key: each character a key down and up."""
        steps = []
        for ch in text:
            steps += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        self.actions([{"type": "key", "id": "keyboard", "actions": steps}])

    def key_chord(self, *keys):
        """Presses `keys` together, e.g. key_chord(SHIFT, TAB)."""
        steps = [{"type": "keyDown", "value": k} for k in keys]
        steps += [{"type": "keyUp", "value": k} for k in reversed(keys)]
        self.actions([{"type": "key", "id": "keyboard", "actions": steps}])


class _ClassicDriver(Engine):
    """An engine behind a classic WebDriver session through selenium."""

    def __init__(self):
        self.driver = None

    def navigate(self, url):
        self.driver.get(url)

    def call(self, body, *args):
        # A promise the body returns is awaited.
        text = self.driver.execute_script(
            "return Promise.resolve((function() {" + body + "}).apply(null, arguments))"
            ".then((value) => JSON.stringify(value));", *args)
        return None if text is None else json.loads(text)

    def actions(self, sequences):
        from selenium.webdriver.remote.command import Command
        self.driver.execute(Command.W3C_ACTIONS, {"actions": sequences})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def close(self):
        if self.driver:
            with contextlib.suppress(Exception):
                self.driver.quit()
            self.driver = None


class Chromium(_ClassicDriver):
    name = "chromium"

    def __init__(self, ratio=1, width=1280, height=900, log_network=False, flags=(), language="de-DE",
                 page_load="normal"):
        super().__init__()
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self._profile = tempfile.mkdtemp(prefix="tachoplan-chromium-")
        options = webdriver.ChromeOptions()
        options.page_load_strategy = page_load
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--force-color-profile=srgb", "--hide-scrollbars",
                     f"--lang={language}", f"--user-data-dir={self._profile}", f"--window-size={width},{height}",
                     f"--force-device-scale-factor={ratio}", *flags):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        if log_network:
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        self._service = Service("/usr/bin/chromedriver", port=free_port(),
                                popen_kw={"preexec_fn": _die_with_parent})
        try:
            self.driver = webdriver.Chrome(service=self._service, options=options)
        except Exception:
            self.close()
            raise
        self.ratio = ratio

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    # A touch screen through the DevTools protocol: its touches go the way a
    # real screen's do, so a tap ends in the click the browser makes of it
    # and a held finger in a context menu.
    def touch_screen(self):
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.fingers = True

    def _touch(self, kind, points=()):
        self.cdp("Input.dispatchTouchEvent",
                 {"type": kind, "touchPoints": [{"x": round(x), "y": round(y)} for x, y in points]})

    def finger(self, path, hold=0.0):
        self._touch("touchStart", [path[0]])
        time.sleep(hold)
        for point in path[1:]:
            self._touch("touchMove", [point])
            time.sleep(0.016)
        self._touch("touchEnd")

    def network_events(self):
        """The DevTools network events logged since the last call."""
        events = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"].startswith("Network."):
                events.append(message)
        return events

    def close(self):
        super().close()
        shutil.rmtree(self._profile, ignore_errors=True)


class WebKit(_ClassicDriver):
    """WebKitGTK's MiniBrowser on an Xvfb display of its own."""

    name = "webkit"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, ratio=1, width=1280, height=900, page_load="normal"):
        super().__init__()
        from selenium import webdriver
        self._xvfb = None
        self._driver_process = None
        try:
            read_end, write_end = os.pipe()
            self._xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2600x1800x24",
                                "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as f:
                display = ":" + f.readline().strip()
            self._display = display
            env = dict(os.environ, DISPLAY=display, GDK_BACKEND="x11", GDK_SCALE=str(ratio),
                       LANG="de_DE.UTF-8")
            env.pop("WAYLAND_DISPLAY", None)
            port = free_port()
            self._driver_process = start(["WebKitWebDriver", f"--port={port}", "--host=127.0.0.1"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until(lambda: _answers(f"http://127.0.0.1:{port}/status"), "WebKitWebDriver", 120)
            options = webdriver.WebKitGTKOptions()
            options.binary_location = self.MINIBROWSER
            options.page_load_strategy = page_load
            options.add_argument("--automation")
            options.add_argument(f"--geometry={width}x{height}")
            self.driver = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}", options=options)
            self.driver.set_window_rect(0, 0, width, height)
        except Exception:
            self.close()
            raise
        self.ratio = ratio

    # WebKitWebDriver lets every button go as the left one: after its right
    # click WebKit holds the right button down for good, and no later press
    # gives a pointerdown. A right click goes through the X server instead,
    # as a real mouse's does.
    def click_at(self, x, y, button=0):
        if button != 2 or self.fingers:
            return super().click_at(x, y, button)
        left, top = self._viewport_on_screen()
        self._xdotool("mousemove", str(round(left + x * self.ratio)), str(round(top + y * self.ratio)), "click", "3")

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self._display), check=True,
                       stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS)

    def _viewport_on_screen(self):
        """Where the viewport's top left corner is on the X screen, in device
        pixels: the X pointer moved over the page, where the page sees it."""
        if getattr(self, "_viewport_origin", None) is None:
            self.call("""window.testPointerSeen = null;
                window.addEventListener('mousemove', (e) => { window.testPointerSeen = [e.clientX, e.clientY]; },
                                        true);""")
            # Two moves, each waited for, so that the second one is seen.
            first = None
            for at in ((440, 440), (400, 400)):
                self._xdotool("mousemove", *map(str, at))
                seen = wait_until(lambda: (lambda s: s if s and s != first else None)(
                    self.call("return window.testPointerSeen")), "the X pointer over the page")
                first = seen
            self._viewport_origin = (at[0] - seen[0] * self.ratio, at[1] - seen[1] * self.ratio)
        return self._viewport_origin

    def close(self):
        super().close()
        stop(self._driver_process)
        stop(self._xvfb)
        self._driver_process = self._xvfb = None


def _answers(url):
    try:
        with urllib.request.urlopen(url, timeout=2):
            return True
    except OSError:
        return False


class Firefox(Engine):
    """Firefox ESR headless, driven through WebDriver BiDi."""

    name = "firefox"

    def __init__(self, ratio=1, width=1280, height=900, page_load="normal"):
        # How far navigate() waits, as with the other engines' drivers: for
        # the load event, for the document's parsing ("eager") or not at all.
        self._wait = {"normal": "complete", "eager": "interactive", "none": "none"}[page_load]
        self._process = None
        self._socket = None
        self._profile = tempfile.mkdtemp(prefix="tachoplan-firefox-")
        self._next_id = 0
        self.events = []
        prefs = {
            "intl.accept_languages": "de-DE, de",
            "intl.locale.requested": "de-DE",
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.safebrowsing.malware.enabled": False,
            "browser.safebrowsing.phishing.enabled": False,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
            "gfx.color_management.mode": 0,
            "layout.css.devPixelsPerPx": str(float(ratio)),
            "ui.caretBlinkTime": -1,
        }
        with open(os.path.join(self._profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        port = free_port()
        try:
            env = dict(os.environ, MOZ_HEADLESS="1", LANG="de_DE.UTF-8")
            self._process = start(["firefox-esr", "--headless", f"--remote-debugging-port={port}",
                                   "--profile", self._profile, "--no-remote",
                                   f"--width={width}", f"--height={height}", "about:blank"],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # A first start in a new profile takes long on a busy machine.
            self._socket = wait_until(lambda: _connect(f"ws://127.0.0.1:{port}/session"), "Firefox's BiDi socket",
                                      120)
            self.send("session.new", {"capabilities": {}})
            tree = self.send("browsingContext.getTree", {})
            self.context = tree["contexts"][0]["context"]
            self.send("browsingContext.setViewport",
                      {"context": self.context, "viewport": {"width": width, "height": height}})
        except Exception:
            self.close()
            raise
        self.ratio = ratio

    def send(self, method, params):
        self._next_id += 1
        ident = self._next_id
        self._socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.receive())
            if message.get("id") == ident:
                if message.get("type") == "error" or "error" in message:
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def navigate(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": self._wait})

    def call(self, body, *args):
        declaration = ("function() { return Promise.resolve((function() {" + body + "}).apply(null, arguments))"
                       ".then((value) => JSON.stringify(value)); }")
        result = self.send("script.callFunction", {
            "functionDeclaration": declaration, "awaitPromise": True,
            "arguments": [_bidi_value(a) for a in args],
            "target": {"context": self.context}})
        if result.get("type") == "exception":
            raise RuntimeError(f"script failed: {result['exceptionDetails'].get('text')}")
        value = result["result"]
        return None if value.get("type") == "undefined" else json.loads(value["value"])

    def actions(self, sequences):
        self.send("input.performActions", {"context": self.context, "actions": sequences})
        self.send("input.releaseActions", {"context": self.context})

    def screenshot(self):
        result = self.send("browsingContext.captureScreenshot", {"context": self.context})
        return Image.open(io.BytesIO(base64.b64decode(result["data"]))).convert("RGB")

    def close(self):
        if self._socket:
            with contextlib.suppress(Exception):
                self.send("browser.close", {})
            self._socket.close()
            self._socket = None
        stop(self._process)
        self._process = None
        shutil.rmtree(self._profile, ignore_errors=True)


def _connect(url):
    try:
        return WebSocket(url)
    except OSError:
        return None


def _bidi_value(value):
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_bidi_value(v) for v in value]}
    raise TypeError(f"cannot pass {value!r} to the page")


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
