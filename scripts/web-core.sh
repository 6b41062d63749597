#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the core for WebAssembly (wasm32-wasi, clang 19, libc++ 19) in
# build-web/core/, on the software extended type (long double is binary128
# there, not the x87 format), with GMP and MPFR from scripts/web-deps.sh.
# Installs what is missing.
#
#   scripts/web-core.sh         the page's module, a WASI reactor:
#                               build-web/core/web/tachoplan-core.wasm
#   scripts/web-core.sh test    also the core's tests, WASI commands run
#                               under node's WASI, and
#                               the seeded sessions compared with the x87
#                               build's (the main build's where there is one)
#
# Further arguments go to cmake when it configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/web-deps.sh

mode=${1:-module}
case "$mode" in
  module | test) ;;
  *)
    echo "usage: $0 [module|test] [CMAKE-OPTION...]" >&2
    exit 2
    ;;
esac
(($#)) && shift

web_deps
install_missing cmake ninja-build googletest

build=build-web/core
jobs=${WEB_CORE_JOBS:-$(nproc)}
# The toolchain file also names the emulator, node with
# scripts/wasi-run.mjs, that ctest runs the test programs under.
options=(-DCMAKE_BUILD_TYPE=Release -DTACHOPLAN_CORE_ONLY=ON
         "-DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/toolchains/wasm32-wasi.cmake"
         "-DCMAKE_FIND_ROOT_PATH=$PWD/build-web/deps")

if [ "$mode" = test ]; then
  # The x87 build, and the locale sources from which the build compiles the
  # German locale that the number text tests switch to.
  install_missing g++ libgtest-dev locales
  reference=build
  if [ ! -f build/CMakeCache.txt ]; then
    reference=build-core-x87
    cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTACHOPLAN_CORE_ONLY=ON > /dev/null
  fi
  cmake --build "$reference" --target sessions
  options+=(-DTACHOPLAN_SESSIONS_REFERENCE="$PWD/$reference/tests/extended/sessions" -DTACHOPLAN_SESSIONS_COUNT=5000)
fi

cmake -S . -B "$build" -G Ninja "${options[@]}" "$@" > /dev/null
if [ "$mode" = module ]; then
  cmake --build "$build" -j "$jobs" --target webcore
  exit 0
fi
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
