#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a desktop with a window manager (run by
# on-desktop.sh): where its windows stand, by their outer frames.
#   placement.sh PROGRAM VERSION
set -Eeuo pipefail
. "$(dirname "$0")/probe.sh"
# A command that fails outside a check ends the test; say which.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR
program=$1
version=$2

"$program" &
pid=$!
manager=
finish() {
  # A held window manager would not end with its display.
  [ -z "$manager" ] || kill -CONT "$manager" 2> /dev/null || true
  kill "$pid" 2> /dev/null || true
}
trap finish EXIT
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

# "Infofenster öffnen" under "Info", the second entry of the menu bar: with
# the mouse, or with the keyboard from the main window (Alt, then Right to
# "Info", Down into its menu).
open_info() {
  xdotool mousemove --window "$main" 60 9 click 1
  sleep 0.5
  xdotool key Down Return
}
open_info_by_keyboard() {
  until_ok 10 active "$main" || fail "the main window is not active to open the info window from"
  xdotool key alt
  sleep 0.3
  xdotool key Right Down Return
}
# The same while the window manager is slow to frame the window: it is held
# while the entry is chosen (menus need no window manager) and goes on a
# second later.
# Other desktops may run beside this one, each with an openbox of its own.
manager=$(for p in $(pgrep -x openbox); do
  if tr '\0' '\n' < "/proc/$p/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY"; then echo "$p"; fi
done)
[ -n "$manager" ] || fail "the window manager of $DISPLAY was not found"
open_info_late() {
  until_ok 10 active "$main" || fail "the main window is not active to open the info window from"
  kill -STOP "$manager"
  xdotool key alt
  sleep 0.3
  xdotool key Right Down Return
  sleep 1
  kill -CONT "$manager"
}
info_window() { windows_of "$pid" "^Infos zum Tachoplan ${version//./\\.}\$"; }
active() { [ "$(xdotool getactivewindow)" = "$1" ]; }

# opened_centred WHEN [OPENER]: opens the info window and expects it
# centred, at once and still half a second later.
opened_centred() {
  ${2:-open_info}
  until_ok 20 info_window > /dev/null || fail "$1: the info window did not open"
  info=$(info_window)
  until_ok 10 centred_by_formula "$info" \
    || fail "$1: info window not centred by its outer size: $(outer_geometry "$info")"
  sleep 0.5
  centred_by_formula "$info" \
    || fail "$1: info window centred at first, half a second later at $(outer_geometry "$info")"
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

# Opened and closed again and again, each way in turn: opened with the
# mouse, the keyboard, or a slow window manager; closed by the title bar's
# close button, "Fenster schließen" clicked or reached by Tab and pressed with
# Space, Alt+F4 (the window manager's, which closes the active window), and
# the window manager's close command. The window may stand wrongly at any
# later opening, so every one counts.
close_by_title_button() {
  local x y w h
  read -r x y w h < <(outer_geometry "$info")
  xdotool mousemove $((x + w - 10)) $((y + 10)) click 1
}
close_by_own_button() { xdotool mousemove --window "$info" 176 592 click 1; }
# The focus is on the text or on the button, as the last opening left it;
# Space presses the button and does nothing in the text.
close_by_own_button_keys() {
  until_ok 10 active "$info" || fail "the info window is not active to close by keyboard"
  xdotool key space
  until_ok 1 eval '! info_window > /dev/null' || xdotool key Tab space
}
close_by_alt_f4() {
  until_ok 10 active "$info" || fail "the info window is not active to close with Alt+F4"
  xdotool key alt+F4
}
close_by_manager() { wmctrl -i -c "$info"; }
closers=(close_by_title_button close_by_own_button close_by_own_button_keys close_by_alt_f4
         close_by_manager)
openers=(open_info open_info_by_keyboard open_info_late)
wmctrl -i -c "$info"
until_ok 20 eval '! info_window > /dev/null' || fail "closing the info window did not hide it"
for round in $(seq 20); do
  closer=${closers[$(((round - 1) % ${#closers[@]}))]}
  opener=${openers[$(((round - 1) % ${#openers[@]}))]}
  opened_centred "opening $round of 20 ($opener)" "$opener"
  $closer
  until_ok 20 eval '! info_window > /dev/null' || fail "opening $round: $closer did not hide it"
  kill -0 "$pid" || fail "opening $round: $closer ended the program"
done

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
