#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the icon from its SVG. Run it by hand after
# changing the SVG and commit the PNGs: the build only copies them.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" de.tachoplan.Tachoplan.svg -o "${size}x${size}/de.tachoplan.Tachoplan.png"
done
