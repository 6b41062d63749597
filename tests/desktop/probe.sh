# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the desktop tests: probes of windows on the X display that
# DISPLAY names, through xdotool, xwininfo and xprop.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# until SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds; fails after SECONDS.
until_ok() {
  local tries=$(($1 * 10))
  shift
  while ! "$@" 2> /dev/null; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# The visible top-level windows of process PID whose title matches the
# extended regular expression TITLE.
windows_of() {
  xdotool search --all --onlyvisible --pid "$1" --name "$2" 2> /dev/null
}

# outer_geometry WINDOW: "x y width height" of the window with the frame the
# window manager put around it (_NET_FRAME_EXTENTS: left, right, top, bottom).
outer_geometry() {
  local x y w h extents l=0 r=0 t=0 b=0
  read -r x y w h < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [ -z "$extents" ] || IFS=, read -r l r t b <<< "$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# near A B TOLERANCE
near() {
  local d=$(($1 - $2))
  [ "${d#-}" -le "$3" ]
}
