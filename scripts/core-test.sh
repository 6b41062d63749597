#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the core libraries and their tests alone (no Qt) for another
# processor, or with the software extended type on this one, in
# build-core-TARGET/ and runs every test there. Installs what is missing,
# the other architecture's libraries included.
#
#   scripts/core-test.sh arm64|armhf|ppc64el   Debian's cross compiler, the
#                                              tests run under qemu-user-static
#   scripts/core-test.sh software              this machine, the extended
#                                              intermediates in software
#
# A cross build also plays 10,000 seeded sessions under the emulator and
# compares every shown text, stored value and pixel with the same sessions on
# this machine's x87 unit. Every build holds 3000 sessions against the known
# results in tests/extended/known-sessions.txt (extended.sessions_known).
#
# Further arguments go to cmake when it configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

usage() {
  echo "usage: $0 arm64|armhf|ppc64el|software [CMAKE-OPTION...]" >&2
  exit 2
}
target=${1:-}
(($#)) && shift

case "$target" in
  arm64) triplet=aarch64-linux-gnu ;;
  armhf) triplet=arm-linux-gnueabihf ;;
  ppc64el) triplet=powerpc64le-linux-gnu ;;
  software) triplet= ;;
  *) usage ;;
esac

packages=(cmake ninja-build)
options=(-DTACHOPLAN_CORE_ONLY=ON)
if [ -n "$triplet" ]; then
  # GoogleTest is built from its sources for the target; MPFR, GMP and the
  # C++ library the tests run with are the target's multiarch packages.
  packages+=("g++-$triplet" qemu-user-static googletest
             "libmpfr-dev:$target" "libgmp-dev:$target" "libstdc++6:$target")
  # The x87 build that the cross build's sessions are compared with.
  packages+=(g++ libgtest-dev)
  options+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$triplet.cmake")
else
  packages+=(g++ libgtest-dev libmpfr-dev libgmp-dev)
  options+=(-DTACHOPLAN_SOFTWARE_EXTENDED=ON)
fi
install_missing "${packages[@]}"

if [ -n "$triplet" ]; then
  # The sessions of this machine, on the x87 unit: from the main build where
  # there is one, else from a core build of its own.
  reference=build
  if [ ! -f build/CMakeCache.txt ]; then
    reference=build-core-x87
    cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTACHOPLAN_CORE_ONLY=ON > /dev/null
  fi
  cmake --build "$reference" --target sessions
  options+=(-DTACHOPLAN_SESSIONS_REFERENCE="$PWD/$reference/tests/extended/sessions")
fi

build=build-core-$target
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" "$@" > /dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
