#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program of flood.cpp (under its runner) with a pipe on its
# standard output, then on its standard error, whose reader waits a second
# before it reads: the pipe fills long before. Fails unless both streams
# arrive whole: 16384 lines of 64 bytes, numbered 0 to 16383 in order.
#   slow-reader.sh COMMAND [ARGUMENT...]
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

check() {
  local stream=$1 file=$2 size
  size=$(wc -c < "$file")
  if [ "$size" -ne 1048576 ]; then
    echo "FAIL: $stream: $size bytes, not 1048576"
    failed=1
  elif ! awk -v want="$(printf '%057d' 0 | tr 0 .)" \
    'sprintf("%05d %s", NR - 1, want) != $0 { print "line " NR ": " $0; exit 1 }' "$file"; then
    echo "FAIL: $stream: the lines are not 00000 to 16383 in order"
    failed=1
  fi
}

status=0
"$@" | (sleep 1; cat > "$scratch/out") || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: standard output: the program ended with code $status"; failed=1; }
check "standard output" "$scratch/out"

status=0
{ "$@" err 2>&1 > /dev/null | (sleep 1; cat > "$scratch/err"); } || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: standard error: the program ended with code $status"; failed=1; }
check "standard error" "$scratch/err"

[ "$failed" -eq 0 ] && echo "PASS: both streams whole through a slow reader"
exit "$failed"
