# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page's tests share: where the built page and the native helper
are, the desktop's answers, and the page's controls driven and read as a
user would meet them."""

import contextlib
import json
import os
import subprocess
import sys
import tempfile
import traceback

from PIL import Image

import browsers

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
WEB = os.environ.get("TACHOPLAN_WEB_DIR", os.path.join(SOURCE, "build-web"))
SITE = os.path.join(WEB, "site")
ONE_FILE = os.path.join(WEB, "tachoplan.html")
ANSWERS = os.environ.get("TACHOPLAN_DESKTOP_ANSWERS", "desktop_answers")
READY = "return document.documentElement.dataset.ready === '1'"


class Desktop:
    """The desktop window, run natively by desktop_answers through the
    page's own entry, and what it shows after each command: the answers
    folded together, read as Page.shown() reads the page."""

    def __init__(self, decimal=",", group="."):
        self._process = browsers.start([ANSWERS], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                       encoding="utf-8")
        self.texts, self.switches, self.looks = {}, {}, {}
        self.dialog = None
        self.ask(f"separators {decimal} {group or '-'}")

    def ask(self, line):
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        answer = json.loads(self._process.stdout.readline())
        if isinstance(answer, dict) and "error" in answer:
            raise ValueError(f"{line.split()[0]}: {answer['error']}")
        if isinstance(answer, dict):
            self.texts.update(answer.get("texts", {}))
            self.switches.update(answer.get("phaseSwitches", {}))
            self.looks.update(answer.get("looks", {}))
            self.dialog = answer.get("dialog")
        return answer

    # -- what a user does, by the indices of examples.py ----------------------
    def open(self, shadow):
        self.ask("open " + shadow.lstrip("#"))
        return self.shown()

    # What the user typed or ticked shows as typed.
    def type_field(self, index, text):
        name = by_index("field")[index]
        self.texts[name] = text
        self.ask(f"edit {name}\t{text}")

    def type_unit(self, index, text):
        name = by_index("unitBox")[index]
        self.texts[name] = text
        self.ask(f"edit {name}\t{text}")

    def set_tick(self, phase, ticked):
        name = by_index("phaseSwitch")[phase]
        self.switches[name] = ticked
        self.ask(f"switch {name} {1 if ticked else 0}")

    def display(self, cell, text):
        self.ask(f"edit {by_index('displayBox')[cell]}\t{text}")

    def run(self, command):
        return self.ask(f"run {command}")

    def answer(self, dialog, answer):
        return self.ask(f"answer {dialog} {answer}")

    def shown(self):
        """What the window shows, in the form of Page.shown()."""
        names = lambda kind, count, first=0: [by_index(kind)[i] for i in range(first, first + count)]
        box = self.texts.get("messageBox", "")
        return {"valueTable": [self.texts[n] for n in names("valueLabel", 23)],
                "red": [(self.looks.get(n) or {}).get("colour") == "#ff0000" for n in names("field", 13)],
                "fields": [self.texts[n] for n in names("field", 13)],
                "units": [self.texts.get(n, units) for n, units in zip(names("unitBox", 13), first_units())],
                "ticks": [self.switches[n] for n in names("phaseSwitch", 5, 1)],
                "messages": [] if box == "" else box.split("\n")}

    def bitmaps(self):
        """The velocity, acceleration and backdrop bitmaps as RGB images."""
        with tempfile.TemporaryDirectory() as folder:
            self.ask(f"pixels {folder}")
            images = {}
            for name, size in (("velocity", (1000, 230)), ("acceleration", (1000, 230)), ("backdrop", (500, 400))):
                with open(os.path.join(folder, name + ".rgba"), "rb") as f:
                    images[name] = Image.frombytes("RGBA", size, f.read()).convert("RGB")
            return images

    def close(self):
        if self._process:
            self._process.stdin.close()
            self._process.wait(10)
            self._process = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def play(p, desktop, step):
    """One step of examples.py by the user on the page and the same on the
    desktop: a field typed, a phase switch set or a button pressed."""
    p.take(step)
    if step[0] == "field":
        desktop.type_field(step[1], step[2])
    elif step[0] == "tick":
        desktop.set_tick(step[1], step[2])
    else:
        desktop.run(step[0])


_layout = None


def layout():
    """The desktop window's layout table."""
    global _layout
    if _layout is None:
        with Desktop() as desktop:
            _layout = desktop.ask("layout")
    return _layout


def controls(kind=None, window="mainWindow"):
    return [c for c in layout()[window]["controls"] if kind is None or c["kind"] == kind]


def by_index(kind):
    """The names of the controls of `kind` by their index."""
    return {c["index"]: c["name"] for c in controls(kind)}


def first_units():
    """The unit each unit box of the input table shows at the start."""
    return [c["units"][0] for c in sorted(controls("unitBox"), key=lambda c: c["index"])]


class Page:
    """One opened page in one engine, with the desktop beside it."""

    def __init__(self, engine, url):
        self.b = engine
        self.url = url
        self.fields = by_index("field")
        self.unit_boxes = by_index("unitBox")
        self.value_labels = by_index("valueLabel")
        self.display_boxes = by_index("displayBox")
        self.switches = by_index("phaseSwitch")
        self.buttons = {c["command"]: c["name"] for c in controls("button")}

    def open(self):
        self.b.navigate(self.url)
        self.b.wait_for(READY, "the page to be ready")

    # -- input as a user gives it ---------------------------------------------
    def replace_text(self, element_id, text):
        """Clicks into a text control, selects all of it and types `text`."""
        self.b.click(element_id)
        self.b.key_chord(browsers.CONTROL, "a")
        if text:
            self.b.keys(text)
        else:
            self.b.keys(browsers.BACKSPACE)

    def type_field(self, index, text):
        self.replace_text(self.fields[index], text)

    def type_unit(self, index, text):
        self.set_unit(self.unit_boxes[index], text)

    def set_unit(self, box, text):
        """A unit box's text: on a touch screen a unit of its list is tapped
        in the list, anything else is typed."""
        units = next(c["units"] for c in controls() if c["name"] == box)
        if getattr(self.b, "fingers", False) and text in units:
            self.choose_from_list(box, units.index(text))
        else:
            self.replace_text(box, text)

    def choose_from_list(self, box, index):
        """Opens the box's list by its arrow and chooses the entry."""
        self.b.click(box + "Arrow")
        self.b.wait_for("return !document.getElementById(arguments[0]).hidden", "the list to open",
                        browsers.WAIT_SECONDS, box + "List")
        self.b.click(f"{box}Option{index}")
        self.b.wait_for("return document.getElementById(arguments[0]).hidden", "the list to close",
                        browsers.WAIT_SECONDS, box + "List")

    def set_tick(self, phase, ticked):
        name = self.switches[phase]
        if self.b.call("return document.getElementById(arguments[0]).checked", name) != ticked:
            self.b.click(name)

    def press(self, command):
        self.b.click(self.buttons[command])

    def take(self, step):
        """One step of examples.py: a field typed, a phase switch set or a
        button pressed."""
        if step[0] == "field":
            self.type_field(step[1], step[2])
        elif step[0] == "tick":
            self.set_tick(step[1], step[2])
        else:
            self.press(step[0])

    # -- what the page shows ------------------------------------------------------
    def shown(self):
        return self.b.call("""
            const text = (id) => document.getElementById(id).textContent;
            const red = (id) => getComputedStyle(document.getElementById(id)).backgroundColor === 'rgb(255, 0, 0)';
            const [labels, fields, units, switches] = arguments;
            const box = document.getElementById('messageBox').value;
            return {valueTable: labels.map(text), red: fields.map(red),
                    fields: fields.map((id) => document.getElementById(id).value),
                    units: units.map((id) => document.getElementById(id).value),
                    ticks: switches.map((id) => document.getElementById(id).checked),
                    messages: box === '' ? [] : box.split('\\n')};""",
            [self.value_labels[i] for i in range(23)], [self.fields[i] for i in range(13)],
            [self.unit_boxes[i] for i in range(13)], [self.switches[k] for k in range(1, 6)])

    def canvas(self, element_id):
        """A canvas's own pixels as an RGB image."""
        size_and_bytes = self.b.call("""
            const c = document.getElementById(arguments[0]);
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 8192)
                s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
            return [c.width, c.height, btoa(s)];""", element_id)
        import base64
        width, height, data = size_and_bytes
        return Image.frombytes("RGBA", (width, height), base64.b64decode(data)).convert("RGB")

    def screen_rect(self, element_id):
        """The element's rectangle in device pixels of a screenshot."""
        return self.b.call("""
            const e = document.getElementById(arguments[0]);
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const r = e.getBoundingClientRect();
            return [r.left * devicePixelRatio, r.top * devicePixelRatio,
                    r.width * devicePixelRatio, r.height * devicePixelRatio];""", element_id)


    def covering(self, element_id):
        """The rectangles, in device pixels relative to the element, of the
        controls stacked above it that overlap it (the axis letters over a
        diagram)."""
        names = [c["name"] for c in controls()]
        later = names[names.index(element_id) + 1:] if element_id in names else []
        return self.b.call("""
            const box = document.getElementById(arguments[0]).getBoundingClientRect();
            const ratio = devicePixelRatio;
            const found = [];
            for (const name of arguments[1]) {
                let e = document.getElementById(name);
                if (!e) continue;
                e = e.closest('.unitbox') || e;
                const r = e.getBoundingClientRect();
                if (r.right <= box.left || r.left >= box.right || r.bottom <= box.top || r.top >= box.bottom)
                    continue;
                found.push([Math.floor((r.left - box.left) * ratio), Math.floor((r.top - box.top) * ratio),
                            Math.ceil((r.right - box.left) * ratio), Math.ceil((r.bottom - box.top) * ratio)]);
            }
            return found;""", element_id, later)


def masked(image, rects):
    """A copy of `image` with the rectangles painted black."""
    image = image.copy()
    for rect in rects:
        image.paste((0, 0, 0), tuple(rect))
    return image


def differing_pixels(a, b):
    """How many pixels differ between two equally large RGB images, and the
    first of them."""
    if a.size != b.size:
        return (-1, f"sizes {a.size} and {b.size}")
    da, db = a.tobytes(), b.tobytes()
    if da == db:
        return (0, None)
    count, first = 0, None
    width = a.size[0]
    for i in range(0, len(da), 3):
        if da[i:i + 3] != db[i:i + 3]:
            count += 1
            if first is None:
                first = ((i // 3) % width, (i // 3) // width, tuple(da[i:i + 3]), tuple(db[i:i + 3]))
    return (count, first)


class Checks:
    """Collects failed checks so that one run reports all of them."""

    def __init__(self, name):
        self.name = name
        self.failures = []

    def equal(self, seen, expected, what):
        if seen != expected:
            self.failures.append(f"{what}:\n    page:    {seen!r}\n    desktop: {expected!r}")
            return False
        return True

    def same_window(self, seen, expected, what):
        """Two readings of the window, part by part."""
        for key in expected:
            self.equal(seen.get(key), expected[key], f"{what}: {key}")

    def true(self, condition, what):
        if not condition:
            self.failures.append(what)
        return bool(condition)

    @contextlib.contextmanager
    def step(self, what):
        """A part that may fail on its own without ending the others."""
        try:
            yield
        except Exception:
            self.failures.append(f"{what}: {traceback.format_exc()}")

    def report(self):
        for failure in self.failures:
            print(f"FAIL {failure}", file=sys.stderr)
        print(f"{self.name}: {len(self.failures)} failed check(s)" if self.failures else f"{self.name}: passed")
        return 1 if self.failures else 0
