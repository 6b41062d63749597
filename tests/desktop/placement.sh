#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a desktop with a window manager (run by
# on-desktop.sh): where its windows stand, by their outer frames.
#   placement.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/probe.sh"
program=$1

"$program" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT
until_ok 20 windows_of "$pid" '^Tachoplan$' > /dev/null || fail "the main window did not show within 20 s"
main=$(windows_of "$pid" '^Tachoplan$')
screen_w=1280
screen_h=1024

centred_on_screen() { # WINDOW TOLERANCE: the outer frame's centre
  local x y w h
  read -r x y w h < <(outer_geometry "$1")
  near $((x + w / 2)) $((screen_w / 2)) "$2" && near $((y + h / 2)) $((screen_h / 2)) "$2"
}

centred_by_formula() { # WINDOW: left (screen - outer width) / 2, top likewise
  local x y w h
  read -r x y w h < <(outer_geometry "$1")
  near "$x" $(((screen_w - w) / 2)) 1 && near "$y" $(((screen_h - h) / 2)) 1
}

# Help popups open on a right click; the main window opens maximized with
# the menu bar above the content, which shows unscrolled: "Berechnen" stands
# at 368, 102 + 10 below the menu bar.
until_ok 20 xdotool mousemove --window "$main" 400 145 click 3 || fail "no right click on Berechnen"
sleep 0.5
xdotool key Down Return
help_box() { windows_of "$pid" '^Tachoplan$' | grep -vx "$main"; }
until_ok 20 help_box > /dev/null || fail "no help box opened from the popup of Berechnen"
box=$(help_box | head -n 1)
until_ok 10 centred_on_screen "$box" 3 \
  || fail "help box not centred on the screen: outer $(outer_geometry "$box")"
xdotool key Return
until_ok 20 eval '! help_box > /dev/null' || fail "the help box did not close"

# "Infofenster öffnen" under "Info", the second entry of the menu bar.
open_info() {
  xdotool mousemove --window "$main" 60 9 click 1
  sleep 0.5
  xdotool key Down Return
}
info_window() { windows_of "$pid" '^Infos zum Tachoplan 3\.1$'; }

# opened_centred WHEN: opens the info window and expects it centred.
opened_centred() {
  open_info
  until_ok 20 info_window > /dev/null || fail "$1: the info window did not open"
  info=$(info_window)
  until_ok 10 centred_by_formula "$info" \
    || fail "$1: info window not centred by its outer size: $(outer_geometry "$info")"
}
move_aside() {
  xdotool windowmove "$info" 700 300
  until_ok 10 eval '! centred_by_formula "$info"' || fail "the info window could not be moved aside"
}

opened_centred "first opening"
# Dragged aside, closed and opened again: centred again.
move_aside
wmctrl -i -c "$info"
until_ok 20 eval '! info_window > /dev/null' || fail "closing the info window did not hide it"
opened_centred "second opening"
# Dragged aside while open, and chosen again: back in the centre.
move_aside
opened_centred "opening the open window"

# Restored from maximized: the outer frame at 190, 187, 1035 x 636.
restored() {
  local x y w h
  read -r x y w h < <(outer_geometry "$main")
  near "$x" 190 1 && near "$y" 187 1 && near "$w" 1035 1 && near "$h" 636 1
}
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
until_ok 20 restored || fail "restored main window: outer $(outer_geometry "$main"), wanted 190 187 1035 636"

# Closing the main window ends the program with the info window.
wmctrl -i -c "$main"
until_ok 20 eval '! kill -0 "$pid"' || fail "the program did not end when its main window closed"
wait "$pid" || fail "the program ended with code $?"
trap - EXIT
echo "placement: all checks passed"
