#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a desktop of its own: a fresh Xvfb at 1280x1024 on a free
# display, with openbox as its window manager. DISPLAY names that display for
# the command; the display and the window manager go when the command ends.
# Fails, and says why, when either cannot start.
#   on-desktop.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
  echo "on-desktop: $*" >&2
  exit 1
}

for tool in Xvfb openbox xprop; do
  command -v "$tool" > /dev/null || fail "$tool is not installed (./setup.sh test installs it)"
done

scratch=$(mktemp -d)
server=
manager=
finish() {
  [ -z "$manager" ] || kill "$manager" 2> /dev/null || true
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it to the given fd.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$scratch/display" 2> "$scratch/xvfb.log" &
server=$!
for _ in $(seq 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2> /dev/null || fail "Xvfb ended at start: $(cat "$scratch/xvfb.log")"
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start within 20 s: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"
for _ in $(seq 200); do
  xprop -root > /dev/null 2>&1 && break
  sleep 0.1
done
xprop -root > /dev/null 2>&1 || fail "Xvfb on $DISPLAY accepts no client within 20 s"

# The window manager keeps whatever it writes in the scratch folder. On a
# loaded machine it sometimes gives up on a display that has just started,
# so it has three tries.
mkdir -p "$scratch/home"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
  HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home" XDG_CACHE_HOME="$scratch/home" \
    openbox --sm-disable >> "$scratch/openbox.log" 2>&1 &
  manager=$!
  for _ in $(seq 200); do
    managed && break
    kill -0 "$manager" 2> /dev/null || break
    sleep 0.1
  done
  managed && break
  kill "$manager" 2> /dev/null || true
  manager=
  sleep 1
done
managed || fail "openbox did not manage $DISPLAY: $(cat "$scratch/openbox.log")"

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
