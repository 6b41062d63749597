#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition into build-web/: the core module, then the site
# folder build-web/site/ and the one file build-web/tachoplan.html. Each step
# is skipped when nothing it reads has changed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

# fontTools cuts and renames the page's font from Liberation Sans and packs
# it as WOFF2 (with brotli); esbuild bundles the page's script modules;
# rsvg-convert draws the installed app's icons from the program's; python3
# puts the page together.
install_missing fonts-liberation2 python3 python3-fonttools python3-brotli base-files esbuild librsvg2-bin

scripts/web-core.sh
/usr/bin/python3 web/assemble.py --core build-web/core/web --out build-web
