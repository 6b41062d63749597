#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package build-pkg/tachoplan_<version>_<arch>.deb from a
# Release build without tests and benchmarks. Installs whatever is missing
# first. Install the result with: sudo apt install ./build-pkg/tachoplan_*.deb
#
# `./package.sh release` makes the whole release in dist/: the package, the
# page as one file and as a zipped site, the source tarball, release notes
# and SHA256SUMS, all of the last commit, the same bytes in any clone.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-missing.sh

mode=${1:-}
case "$mode" in
  "" | release) ;;
  *)
    echo "usage: $0 [release]" >&2
    exit 2
    ;;
esac
if [ "$mode" = release ] && [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
  # The source tarball is the commit; the rest must be built from it too.
  echo "a release is made of a commit: commit or stash the changes first" >&2
  git status --short >&2
  exit 1
fi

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
deb=$(ls build-pkg/tachoplan_*.deb)
if [ "$mode" != release ]; then
  echo "$deb"
  exit 0
fi

# The page, reproducible by itself, and the source as the commit holds it:
# git archive gives every entry the commit's time, gzip -n leaves out the
# name and time of its own.
scripts/build-web.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-pkg/CMakeCache.txt)
rm -rf dist
mkdir dist
git archive --format=tar --prefix="tachoplan-$version/" HEAD | gzip -n -9 > "dist/tachoplan-$version.tar.gz"
/usr/bin/python3 packaging/release.py --changelog packaging/changelog --version "$version" \
  --epoch "$SOURCE_DATE_EPOCH" --deb "$deb" --web build-web --source "dist/tachoplan-$version.tar.gz" --out dist
