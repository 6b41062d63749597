# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader receives from the built program over AT-SPI when a
command writes into the message box: at-spi2-core's bus of its own, the
program with Qt's bridge on, and a listener for the events that Orca acts
on. A malformed start time typed with the keyboard and "Berechnen" clicked
with the mouse must bring the new text as one notification whose showing
state turns on (which Orca speaks wherever the focus is), beside the text
change of the box itself (which Orca speaks only in the focused control);
the same message after the next click comes again, once; and nothing is
told while the window opens.

Run on a desktop of its own inside a session bus:
    on-desktop.sh dbus-run-session -- python3 announcement_test.py PROGRAM"""

import os
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MESSAGE = "Falsche Eingabe der Anfangszeit."
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
EVENTS = ["object:state-changed:showing", "object:text-changed:insert", "object:property-change:accessible-name"]


class Listener:
    """The events of the program's application, in order, as (type, role,
    name, detail1, text)."""

    def __init__(self):
        self.events = []
        self._lock = threading.Lock()
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in EVENTS:
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            if event.source.get_application().get_name() != "tachoplan":
                return
            role, name = event.source.get_role_name(), event.source.get_name()
        except GLib.Error:
            return
        text = event.any_data if isinstance(event.any_data, str) else ""
        with self._lock:
            self.events.append((event.type, role, name, event.detail1, text))

    def seen(self):
        with self._lock:
            return list(self.events)

    def taken(self):
        with self._lock:
            taken, self.events = self.events, []
        return taken


def find(node, wanted):
    if wanted(node):
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and find(child, wanted)
        if found:
            return found
    return None


def wait_until(condition, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise TimeoutError(f"waited {seconds} s for {what}")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "tachoplan":
            return app
    return None


def centre(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click(node):
    x, y = centre(node)
    xdotool("mousemove", x, y, "click", 1)


def notifications(events):
    return [(name, shown) for kind, role, name, shown, _ in events
            if kind == "object:state-changed:showing" and role == "notification"]


def check(failures, seen, expected, what):
    if seen != expected:
        failures.append(f"{what}:\n    seen:     {seen!r}\n    expected: {expected!r}")


def drive(program, listener, failures):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_until(application, "the program on the accessibility bus")
        field = wait_until(lambda: find(app, lambda n: n.get_role_name() == "text"
                                        and n.get_name() == "Anfangszeit"), "the start time field")
        button = find(app, lambda n: n.get_role_name() == "push button" and n.get_name() == "Berechnen")
        box = find(app, lambda n: n.get_role_name() == "text" and n.get_name() == "Fehler und Hinweise")
        wait_until(lambda: field.get_state_set().contains(Atspi.StateType.SHOWING), "the window on the screen")
        # What the window told while it opened: the box's first text, which
        # is empty, and no notification.
        time.sleep(1)
        check(failures, notifications(listener.taken()), [], "notifications while the window opens")

        click(field)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "20", "1,2,3")
        wait_until(lambda: Atspi.Text.get_text(field, 0, -1) == "1,2,3", "the typed start time")
        listener.taken()
        # The second time the box keeps its text, and is told again.
        for attempt, written in (("Berechnen", [MESSAGE]), ("Berechnen again", [])):
            click(button)
            wait_until(lambda: Atspi.Text.get_text(box, 0, -1) == MESSAGE, f"the message after {attempt}")
            wait_until(lambda: (MESSAGE, 1) in notifications(listener.seen()), f"a notification after {attempt}")
            # Any further event of the command comes right after.
            time.sleep(0.5)
            events = listener.taken()
            check(failures, notifications(events), [(MESSAGE, 0), (MESSAGE, 1)],
                  f"the notification after {attempt} (hidden, then shown)")
            inserted = [text for kind, role, name, _, text in events
                        if kind == "object:text-changed:insert" and name == "Fehler und Hinweise"]
            check(failures, inserted, written, f"the message box's inserted text after {attempt}")
        print("events after Berechnen:", *notifications(events), sep="\n  ")
    finally:
        process.terminate()
        process.wait(10)


def main():
    program = sys.argv[1]
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    failures = []
    try:
        wait_until(lambda: Atspi.get_desktop(0) is not None, "the accessibility bus")
        listener = Listener()
        done = threading.Event()

        def run():
            try:
                drive(program, listener, failures)
            except Exception as error:  # reported below, with the others
                failures.append(f"{type(error).__name__}: {error}")
            finally:
                done.set()
                GLib.idle_add(Atspi.event_quit)

        threading.Thread(target=run, daemon=True).start()
        Atspi.event_main()
        done.wait(60)
    finally:
        launcher.terminate()
        launcher.wait(10)
    for failure in failures:
        print(f"FAIL {failure}", file=sys.stderr)
    print(f"announcement: {len(failures)} failed check(s)" if failures else "announcement: passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
