#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes docs/screenshot.png: the main window after a worked example, with
# the value table and both diagrams filled. Qt's offscreen platform renders
# it, so no display is needed. Needs what `./setup.sh run` installs.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build-shot/CMakeCache.txt ]; then
  cmake -S . -B build-shot -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTACHOPLAN_TESTS=OFF -DTACHOPLAN_BENCHMARKS=OFF
fi
cmake --build build-shot --target screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen build-shot/bin/screenshot docs/screenshot.png
echo "docs/screenshot.png written"
