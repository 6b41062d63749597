#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's speed and size in headless Chromium: builds the page
# into build-web/ and measures it (bench/web_bench.py says what).
#
# usage: bench/web.sh [RUNS] [WEB_DIR...]   (RUNS per figure, default 20;
#        other builds of the page, e.g. a copy of build-web/ from before a
#        change, are measured in the same run, first visits in turn)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

install_missing chromium chromium-driver python3-selenium python3-pil
scripts/build-web.sh
runs=${1:-20}
(($#)) && shift
exec /usr/bin/python3 bench/web_bench.py "$@" build-web "$runs"
