#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs COMMAND and fails unless it ends with code 0 and writes nothing to
# stderr: neither the toolkit nor the program may warn about anything.
#   no-warnings.sh COMMAND [ARGUMENT...]
set -euo pipefail

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
"$@" 2> "$errors" || status=$?
if [ -s "$errors" ]; then
  echo "FAIL: $1 wrote to stderr:" >&2
  cat "$errors" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: $1 ended with code $status" >&2; exit 1; }
