#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a Wayland desktop of its own: weston with its headless
# back end at 1280x1024 and no panel, on a socket in a fresh runtime folder.
# The command finds it through XDG_RUNTIME_DIR and WAYLAND_DISPLAY, with
# QT_QPA_PLATFORM=wayland and no X display; the compositor goes when the
# command ends. Fails, and says why, when weston cannot start.
#   on-wayland.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
  echo "on-wayland: $*" >&2
  exit 1
}

command -v weston > /dev/null || fail "weston is not installed (./setup.sh test installs it)"

scratch=$(mktemp -d)
compositor=
finish() {
  [ -z "$compositor" ] || kill "$compositor" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

# The runtime folder holds the socket; Wayland wants it private.
runtime="$scratch/runtime"
mkdir -m 700 "$runtime" "$scratch/home"
socket=tachoplan-test
# The shell's panel comes from a client of its own, which on a busy machine
# shows up only after the command's first window: the space that a
# maximized window gets would shrink while the command runs. Without it,
# that space is the whole screen from the start.
printf '[shell]\npanel-position=none\n' > "$scratch/weston.ini"
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home" XDG_RUNTIME_DIR="$runtime" \
  weston --config="$scratch/weston.ini" --backend=headless-backend.so --socket="$socket" \
  --width=1280 --height=1024 --idle-time=0 --log="$scratch/weston.log" > "$scratch/weston.out" 2>&1 &
compositor=$!
said() { cat "$scratch/weston.out" "$scratch/weston.log" 2> /dev/null | tail -n 20; }

# The socket appears once weston listens; its shell then starts at once.
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2> /dev/null || fail "weston ended at start: $(said)"
  sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston did not start within 20 s: $(said)"

unset DISPLAY
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
# The headless compositor has no seat, so keys can only be sent inside the
# program; Qt's Wayland text input then looks for the seat's keyboard and
# crashes. The toolkit's own compose input, as on X11, needs none.
export QT_IM_MODULE=compose
# Qt takes a window whose last frame the compositor has not acknowledged
# within 100 ms for hidden, and while it is, Qt 6.4 does not tell the
# compositor the window's new geometry when it configures a new state: the
# next frame, of the maximized size but with the old geometry, breaks the
# protocol, and the compositor ends the connection. A busy compositor takes
# longer than that; this limit outlasts any test.
export QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=600000
"$@"
