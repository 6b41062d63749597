#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a desktop without a session bus (run by
# on-desktop.sh), started with Qt's own options: it acts on none of them,
# starts no process that outlives it and leaves nothing in $HOME or $TMPDIR.
#   quiet.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/probe.sh"
program=$1
command -v inotifywait > /dev/null || fail "inotifywait is not installed (./setup.sh test installs it)"

scratch=$(mktemp -d)
watcher=
pid=
session=
finish() {
  [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  # What the program started in its session, when a check failed.
  [ -z "$session" ] || pkill -s "$session" 2> /dev/null || true
  [ -z "$watcher" ] || kill "$watcher" 2> /dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
mkdir "$scratch/home" "$scratch/tmp"
sheet="$scratch/sheet.qss"
echo 'QLineEdit { background: blue; }' > "$sheet"

# Whoever opens the style sheet leaves a line here.
inotifywait -m -e open -e access "$sheet" > "$scratch/sheet.log" 2> "$scratch/inotify.log" &
watcher=$!
until_ok 20 grep -q 'Watches established' "$scratch/inotify.log" || fail "inotifywait did not start"

# Bus daemons and launchers that belong to this display.
bus_processes() {
  local p
  for p in $(pgrep -x dbus-daemon) $(pgrep -x dbus-launch); do
    tr '\0' '\n' < "/proc/$p/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$p"
  done
  return 0
}

# setsid makes the program lead a session of its own, which every process it
# starts joins unless it leaves on purpose; bus daemons do, hence the check
# by display as well.
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$scratch/home" TMPDIR="$scratch/tmp" \
  setsid "$program" -qwindowtitle X -stylesheet "$sheet" -reverse &
pid=$!
session=$pid
until_ok 20 windows_of "$pid" '.' > /dev/null || fail "the program showed no window within 20 s"
main=$(windows_of "$pid" '.' | head -n 1)
title=$(xdotool getwindowname "$main")
[ "$title" = Tachoplan ] || fail "window title \"$title\", not \"Tachoplan\""

wmctrl -i -c "$main"
until_ok 20 eval '! kill -0 "$pid"' || fail "the program did not end when its window closed"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with code $status"

left=$(ps -eo pid=,sid=,args= | awk -v s="$session" '$2 == s')
[ -z "$left" ] || fail "processes of the program's session still run: $left"
left=$(bus_processes)
[ -z "$left" ] || fail "a session bus was started for $DISPLAY: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
written=$(find "$scratch/home" "$scratch/tmp" -mindepth 1)
[ -z "$written" ] || fail "the program left files behind: $written"
[ ! -s "$scratch/sheet.log" ] || fail "the style sheet of the command line was opened: $(cat "$scratch/sheet.log")"
echo "quiet: all checks passed"
