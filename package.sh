#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package build-pkg/tachoplan_<version>_<arch>.deb from a
# Release build without tests and benchmarks. Installs whatever is missing
# first. Install the result with: sudo apt install ./build-pkg/tachoplan_*.deb
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-missing.sh

# Build tools, Qt, and dpkg-shlibdeps (dpkg-dev) and file, which CPack uses
# to find the package's dependencies.
packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev dpkg-dev file)

install_missing "${packages[@]}"

# CPack gives every file and archive member in the package the time
# SOURCE_DATE_EPOCH names. Unless the caller sets it, it is the last commit's
# time, so two builds of one commit give the same bytes wherever and
# whenever they run.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir > /dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTACHOPLAN_TESTS=OFF -DTACHOPLAN_BENCHMARKS=OFF
cmake --build build-pkg
rm -f build-pkg/tachoplan_*.deb
(cd build-pkg && cpack -G DEB)
ls build-pkg/tachoplan_*.deb
