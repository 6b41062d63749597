#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the built program with the test driver of wayland_driver.cpp loaded
# into it, in the German locale that the build compiled into LOCALE_FOLDER,
# and fails unless the driver reports PASS and the program ends with code 0.
#   driven.sh PROGRAM PLUGIN_FOLDER LOCALE_FOLDER
set -euo pipefail
program=$1
plugins=$2
locales=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# German numbers in the value table, also where the machine knows no
# locale but C.
[ -f "$locales/de_DE.UTF-8/LC_NUMERIC" ] || fail "no German locale in $locales"

# Qt loads the generic plugins that QT_QPA_GENERIC_PLUGINS names from the
# generic/ folder of its plugin paths; the program itself reads no options.
export QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=tachoplan-wayland-driver

# The driver's watchdog ends a hanging run; this limit ends a program into
# which the driver was never loaded.
status=0
LOCPATH="$locales" LC_ALL=de_DE.UTF-8 timeout 60 "$program" > "$scratch/out" || status=$?
cat "$scratch/out"
[ "$status" -ne 124 ] || fail "the program did not end within 60 s; was the driver loaded from $plugins?"
[ "$status" -eq 0 ] || fail "the program ended with code $status"
grep -q '^PASS' "$scratch/out" || fail "the driver did not report PASS"
