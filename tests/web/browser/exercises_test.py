# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window exercises played on the page in one engine, as a user plays
them: keys typed into the fields and unit boxes, units chosen from the list
with the mouse, phase switches, buttons and menu entries clicked, help
chosen from a control's right-click popup, the modal box answered by its
buttons or by Escape. After each run of steps the page must show what the
exercise's expectations say, read from the page as a user meets it: field
and box texts, a field's background and accessible description, ticks, the
open modal box, the windows, the backdrop and the diagrams' descriptions.

Every exercise starts on a freshly loaded page, or on the page's own start
after "Schließen" ended the last one. The engine runs once for the whole
file.

    exercises_test.py ENGINE PATH...   ENGINE: chromium, firefox or webkit;
                                       PATH: a file, or a folder of *.exercises"""

import glob
import os
import sys
import time

import browsers
import page

WIDTH, HEIGHT = 1280, 1200
# How long the page may take to show what an expectation says: a dialog's
# answer reaches the window a task after the box has closed.
SETTLE_SECONDS = 3

MALFORMED_COLOUR = "rgb(255, 0, 0)"
MALFORMED_DESCRIPTION = "Eingabe ungültig: die Zahl konnte nicht gelesen werden."


# -- the file -------------------------------------------------------------------

class FormatError(Exception):
    pass


class Line:
    """One step or expectation of an exercise: where it stands, its text, and
    its parts."""

    def __init__(self, number, text, kind, name=None, value=None, expectation=False):
        self.number, self.text, self.kind, self.name, self.value = number, text, kind, name, value
        self.expectation = expectation

    def __repr__(self):
        return f"line {self.number}: {self.text}"


class Exercise:
    def __init__(self, number, name):
        self.number, self.name = number, name
        self.lines = []

    def __repr__(self):
        return f"exercise {self.name!r} (line {self.number})"


STEPS_WITH_TEXT = ("type", "unit", "pick")
STEPS_WITH_NAME = ("tick", "untick", "press", "choose", "help", "answer")
ANSWERS = ("ok", "yes", "no", "cancel")
WORDS = {"malformed": "look", "wellformed": "look", "ticked": "switch", "unticked": "switch"}


def unquote(text, where):
    """The text between double quotes, with \\", \\\\ and \\n undone; the
    quotes must close the rest of the line."""
    if len(text) < 2 or not text.startswith('"') or not text.endswith('"'):
        raise FormatError(f"{where}: a text in double quotes expected, not {text!r}")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        ch = body[i]
        if ch == "\\":
            escaped = body[i + 1:i + 2]
            if escaped not in ('"', "\\", "n"):
                raise FormatError(f"{where}: unknown escape \\{escaped}")
            out.append("\n" if escaped == "n" else escaped)
            i += 2
        elif ch == '"':
            raise FormatError(f"{where}: a double quote inside the text must be written \\\"")
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def parse_step(number, text, where):
    word, _, rest = text.partition(" ")
    if word in STEPS_WITH_TEXT:
        name, blank, value = rest.partition(" ")
        if not name or (word != "type" and not blank):
            raise FormatError(f"{where}: `{word} CONTROL TEXT` expected")
        return Line(number, text, word, name, value)
    if word in STEPS_WITH_NAME:
        if not rest or " " in rest:
            raise FormatError(f"{where}: `{word}` takes one name")
        if word == "answer" and rest not in ANSWERS:
            raise FormatError(f"{where}: no answer {rest!r}")
        return Line(number, text, word, rest)
    if word == "escape" and not rest:
        return Line(number, text, "escape")
    raise FormatError(f"{where}: no step {word!r}")


def expectation(*args):
    return Line(*args, expectation=True)


def parse_expectation(number, text, where):
    name, _, rest = text[1:].strip().partition(" ")
    if name == "dialog":
        if rest == "none":
            return expectation(number, text, "dialog", None)
        dialog, _, quoted = rest.partition(" ")
        return expectation(number, text, "dialog", dialog, unquote(quoted, where))
    if name == "window":
        window, _, state = rest.partition(" ")
        if state not in ("open", "closed"):
            raise FormatError(f"{where}: a window is open or closed")
        return expectation(number, text, "window", window, state == "open")
    if name == "backdrop":
        if rest not in ("shown", "hidden"):
            raise FormatError(f"{where}: the backdrop is shown or hidden")
        return expectation(number, text, "backdrop", None, rest == "shown")
    if rest in WORDS:
        return expectation(number, text, WORDS[rest], name, rest in ("malformed", "ticked"))
    if not name:
        raise FormatError(f"{where}: an expectation names what it looks at")
    return expectation(number, text, "text", name, unquote(rest, where))


def parse(path):
    """The exercises of a file, each a list of steps and expectations."""
    exercises = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            text = raw.rstrip("\r\n")
            stripped = text.strip()
            where = f"{path}:{number}"
            if not stripped or stripped.startswith("#"):
                continue
            if stripped.startswith("exercise "):
                exercises.append(Exercise(number, stripped[len("exercise "):].strip()))
                continue
            if not exercises:
                raise FormatError(f"{where}: a step or expectation before the first exercise")
            if stripped.startswith("="):
                exercises[-1].lines.append(parse_expectation(number, stripped, where))
            else:
                # A typed text may end in blanks: only the line break goes.
                exercises[-1].lines.append(parse_step(number, text.lstrip(), where))
    return exercises


# -- the page, read -------------------------------------------------------------

# What the page shows for each expectation, read in one go.
READ = r"""
const byId = (id) => document.getElementById(id);
const visible = (e) => {
  if (!e || e.hidden || e.closest('[hidden]')) return false;
  const r = e.getBoundingClientRect();
  return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
};
const root = document.documentElement;
const read = ([kind, name]) => {
  if (kind === 'dialog') {
    const d = byId('messageDialog');
    if (!d || !d.open) return null;
    const icon = byId('messageDialogIcon');
    return {caption: byId('messageDialogCaption').textContent, text: byId('messageDialogText').textContent,
            icon: !!icon && !icon.hidden,
            buttons: Array.from(d.querySelectorAll('#messageDialogButtons button'))
                          .map((b) => [b.id.replace('messageDialogButton-', ''), b.textContent])};
  }
  if (kind === 'window') {
    if (name === 'infoWindow') return {open: visible(byId(name))};
    const ended = root.dataset.ended === '1';
    const content = byId('clientContent');
    return {open: !ended || visible(byId('clientArea')) || !!(content && content.children.length),
            note: ended && visible(byId('endedNote'))};
  }
  const e = byId(name);
  if (kind === 'backdrop') return e ? visible(e) : 'missing';
  if (!e) return {missing: true};
  if (kind === 'switch') return {checked: e.checked};
  if (kind === 'look') return {colour: getComputedStyle(e).backgroundColor,
                               invalid: e.getAttribute('aria-invalid'),
                               description: e.getAttribute('aria-description')};
  if (e.getAttribute('aria-describedby') && e.localName === 'canvas') {
    const d = byId(e.getAttribute('aria-describedby'));
    return {text: d ? d.textContent : null};
  }
  if (e.localName === 'input' || e.localName === 'textarea') return {text: e.value};
  return {text: e.textContent};
};
return arguments[0].map(read);
"""


class NotReady(Exception):
    """The page did not get ready; with what it had done by then."""


NOT_READY = """
    const controller = navigator.serviceWorker && navigator.serviceWorker.controller;
    return `the page did not get ready: document ${document.readyState}, ` +
           `service worker ${controller ? controller.state : 'none'}, fetched: ` +
           performance.getEntriesByType('resource').map((e) => `${e.name.replace(/.*\\//, '')} ` +
                                                              `${Math.round(e.duration)} ms`).join(', ');"""


class Player:
    """Plays exercises on the page in one engine."""

    def __init__(self, engine, url):
        self.b = engine
        self.url = url
        self.failures = []
        self.table = None

    # -- between exercises
    def fresh_window(self):
        if self.b.call("return document.documentElement.dataset.ended === '1'"):
            self.b.click("restartButton")
        else:
            self.b.navigate(self.url)
        try:
            self.b.wait_for(page.READY, "the page to be ready")
        except TimeoutError:
            raise NotReady(self.b.call(NOT_READY)) from None
        if self.table is None:
            self.table = self.b.call("return JSON.parse(document.getElementById('layoutTable').textContent)")
            self.backdrop = next(c["name"] for c in self.table["mainWindow"]["controls"] if c["kind"] == "backdrop")
            self.dialogs = {d["name"]: d for d in self.table["dialogs"]}

    # -- a step
    def wait(self, body, what, *args):
        self.b.wait_for(body, what, browsers.WAIT_SECONDS, *args)

    def exists(self, name):
        if not self.b.call("return !!document.getElementById(arguments[0])", name):
            raise LookupError(f"the page has no control {name}")

    def replace_text(self, name, text):
        """Clicks into the field or box, selects all of it and types `text`."""
        self.exists(name)
        self.b.click(name)
        self.b.key_chord(browsers.CONTROL, "a")
        self.b.keys(text if text else browsers.BACKSPACE)

    def pick(self, box, text):
        self.exists(box)
        self.b.click(box + "Arrow")
        self.wait("return !document.getElementById(arguments[0]).hidden", f"the unit list of {box} to open",
                  box + "List")
        option = self.b.call("""
            const list = document.getElementById(arguments[0]);
            const o = Array.from(list.querySelectorAll('[role="option"]')).find((o) => o.textContent === arguments[1]);
            return o ? o.id : null;""", box + "List", text)
        if option is None:
            raise LookupError(f"the unit list of {box} has no entry {text!r}")
        self.b.click(option)
        self.wait("return document.getElementById(arguments[0]).hidden", f"the unit list of {box} to close",
                  box + "List")

    def tick(self, name, ticked):
        self.exists(name)
        if self.b.call("return document.getElementById(arguments[0]).checked", name) != ticked:
            self.b.click(name)

    def choose(self, action):
        menu = self.b.call("""
            const e = document.getElementById(arguments[0]);
            if (!e) return null;
            const list = e.closest('[role="menu"]');
            return list ? list.id.replace(/List$/, '') : '';""", action)
        if menu is None:
            raise LookupError(f"the menu bar has no entry {action}")
        if menu:
            self.b.click(menu)
            self.wait("return !document.getElementById(arguments[0]).hidden", f"the menu {menu} to open",
                      menu + "List")
        self.b.click(action)

    def help(self, name):
        self.exists(name)
        self.b.click(name, button=2)
        item = self.b.wait_for("""
            const item = Array.from(document.querySelectorAll('.menu .helpItem'))
                              .find((i) => !i.closest('.menu').hidden);
            return item ? item.id : null;""", f"the help popup of {name}")
        self.b.click(item)

    def dialog_open(self):
        return self.b.call("const d = document.getElementById('messageDialog'); return !!d && d.open")

    def answer(self, answer):
        if not self.dialog_open():
            raise LookupError("no modal box is open to answer")
        button = "messageDialogButton-" + answer
        if not self.b.call("return !!document.getElementById(arguments[0])", button):
            raise LookupError(f"the open box has no button {answer!r}")
        self.b.click(button)
        self.wait("return !document.getElementById('messageDialog').open", "the box to close")

    def escape(self):
        if not self.dialog_open():
            raise LookupError("no modal box is open for Escape")
        self.b.keys(browsers.ESCAPE)
        self.wait("return !document.getElementById('messageDialog').open", "the box to close")

    def step(self, line):
        kind = line.kind
        if kind in ("type", "unit"):
            self.replace_text(line.name, line.value)
        elif kind == "pick":
            self.pick(line.name, line.value)
        elif kind in ("tick", "untick"):
            self.tick(line.name, kind == "tick")
        elif kind == "press":
            self.exists(line.name)
            self.b.click(line.name)
        elif kind == "choose":
            self.choose(line.name)
        elif kind == "help":
            self.help(line.name)
        elif kind == "answer":
            self.answer(line.name)
        elif kind == "escape":
            self.escape()

    # -- expectations
    def expected(self, line):
        """What the page must read for the expectation."""
        if line.kind == "text":
            return {"text": line.value}
        if line.kind == "switch":
            return {"checked": line.value}
        if line.kind == "look":
            if line.value:
                return {"colour": MALFORMED_COLOUR, "invalid": "true", "description": MALFORMED_DESCRIPTION}
            return "wellformed"
        if line.kind == "dialog":
            if line.name is None:
                return None
            box = self.dialogs.get(line.name)
            if box is None:
                return f"a box {line.name!r}, which the table does not have"
            return {"caption": box["caption"] or self.table["applicationTitle"], "text": line.value,
                    "icon": box["icon"] != "none", "buttons": [[b["answer"], b["text"]] for b in box["buttons"]]}
        if line.kind == "window":
            if line.name == "infoWindow":
                return {"open": line.value}
            if line.name == "mainWindow":
                return {"open": line.value, "note": not line.value}
            return f"a window {line.name!r}"
        if line.kind == "backdrop":
            return line.value
        raise AssertionError(line.kind)

    def probe(self, line):
        if line.kind == "backdrop":
            return ["backdrop", self.backdrop]
        return [line.kind, line.name]

    @staticmethod
    def agrees(line, seen, expected):
        if line.kind == "look" and not line.value:
            return isinstance(seen, dict) and "missing" not in seen and seen["colour"] != MALFORMED_COLOUR \
                and seen["invalid"] != "true" and not seen["description"]
        return seen == expected

    def check(self, exercise, after, lines):
        """Waits until the page shows what `lines` expect, or the time is up;
        then reports each one it does not show."""
        probes = [self.probe(line) for line in lines]
        expected = [self.expected(line) for line in lines]
        seen = []

        def all_agree():
            seen[:] = self.b.call(READ, probes)
            return all(self.agrees(line, s, e) for line, s, e in zip(lines, seen, expected))

        if browsers.eventually(all_agree, SETTLE_SECONDS):
            return True
        for line, s, e in zip(lines, seen, expected):
            if not self.agrees(line, s, e):
                self.fail(exercise, f"after step {after!r}" if after else "at the start",
                          f"expectation {line!r}\n    expected: {e!r}\n    page:     {s!r}")
        return False

    def fail(self, exercise, where, what):
        self.failures.append(f"{exercise!r}, {where}: {what}")

    def play(self, exercise):
        self.fresh_window()
        after = None
        pending = []
        for line in exercise.lines + [None]:
            if line is not None and line.expectation:
                pending.append(line)
                continue
            if pending:
                self.check(exercise, after, pending)
                pending = []
            if line is None:
                break
            try:
                self.step(line)
            except Exception as error:
                if browser_lost(self.b):
                    raise
                self.fail(exercise, f"step {line!r}", f"the step could not be taken: {type(error).__name__}: {error}")
                return
            after = line


def browser_lost(b):
    """Whether the browser itself went away under the test: its page process
    crashed or was taken for hung, or its driver's connection broke. Then not
    even the simplest script runs. (WebKit's page process does so about once
    in 30 runs on a loaded machine.)"""
    try:
        return b.call("return 1") != 1
    except Exception:
        return True


# How often one run starts anew a browser that was lost or whose page did
# not get ready, each time noted in the output.
RESTARTS = 2


def main():
    engine = sys.argv[1]
    files = [f for path in sys.argv[2:]
             for f in (sorted(glob.glob(os.path.join(path, "*.exercises"))) if os.path.isdir(path) else [path])]
    exercises = [exercise for path in files for exercise in parse(path)]
    if not exercises:
        print(f"no exercises in {files}", file=sys.stderr)
        return 1
    started = time.monotonic()
    restarts = []
    with browsers.SiteServer(page.SITE) as site:
        b = browsers.ENGINES[engine](width=WIDTH, height=HEIGHT)
        try:
            opened = time.monotonic()
            player = Player(b, site.url("index.html"))
            for exercise in exercises:
                while True:
                    failed_before = len(player.failures)
                    try:
                        player.play(exercise)
                    except Exception as error:
                        if (isinstance(error, NotReady) or browser_lost(b)) and len(restarts) < RESTARTS:
                            # The exercise runs again from its start in a
                            # new browser; what it failed before is dropped.
                            del player.failures[failed_before:]
                            restarts.append(f"{exercise!r}: {type(error).__name__}: {str(error).strip()}")
                            b.close()
                            b = player.b = browsers.ENGINES[engine](width=WIDTH, height=HEIGHT)
                            continue
                        player.fail(exercise, "between its steps", f"{type(error).__name__}: {error}")
                    break
            played = time.monotonic()
        finally:
            b.close()
    for restart in restarts:
        print(f"NOTE the browser was lost and started anew, in {restart}", file=sys.stderr)
    for failure in player.failures:
        print(f"FAIL {failure}", file=sys.stderr)
    print(f"{len(exercises)} exercises in {engine}: browser started in {opened - started:.1f} s, "
          f"played in {played - opened:.1f} s")
    if player.failures:
        print(f"exercises in {engine}: {len(player.failures)} failed expectation(s) or step(s)")
        return 1
    print(f"exercises in {engine}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
