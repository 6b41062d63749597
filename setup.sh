#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs whatever is missing, builds, and then starts Tachoplan (run),
# runs every test (test), or builds the browser edition and serves it on this
# machine (web). Safe to repeat: it installs and rebuilds only what is
# missing or changed.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-missing.sh

mode=${1:-}
case "$mode" in
  run | test) ;;
  web)
    # The page as a site and as one file in build-web/, then the site served
    # to this machine only, until stopped.
    scripts/build-web.sh
    port=${TACHOPLAN_WEB_PORT:-8000}
    echo "build-web/tachoplan.html opens without a server."
    echo "http://127.0.0.1:$port/"
    exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port" >/dev/null
    ;;
  *)
    echo "usage: $0 run|test|web" >&2
    exit 2
    ;;
esac

# What the program needs to build and run (Qt's German translations
# included, for the toolkit's own texts); the tests add their tools.
packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev qt6-qpa-plugins qt6-translations-l10n
          fontconfig fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev)
if [ "$mode" = test ]; then
  packages+=(clang libclang-rt-14-dev desktop-file-utils appstream lintian reuse dpkg-dev file)
  # make for CI's sanitizer build, which uses CMake's default generator.
  packages+=(make)
  # The locale sources from which the build compiles the German locale of
  # the tests.
  packages+=(locales)
  # GNU MPFR for the software extended type, which the tests compare with
  # long double.
  packages+=(libmpfr-dev)
  # The desktop tests: an X server and window manager of their own, the
  # tools that read and drive its windows, and dbus-x11, whose bus launcher
  # a program without a session bus must not start.
  packages+=(xvfb openbox x11-utils xdotool wmctrl inotify-tools procps dbus-x11)
  # And a Wayland compositor of their own, with Qt's Wayland platform.
  packages+=(weston qt6-wayland)
  # What a screen reader hears from the window: at-spi2-core's bus and its
  # client library for python, and the session bus runner.
  packages+=(at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon)
  # The page's tests: the three browser engines with their drivers, and
  # Debian's python modules that drive them and read their pictures.
  packages+=(chromium chromium-driver firefox-esr webkit2gtk-driver python3-selenium python3-pil)
  # The printed page read back: its text, pages and pixels.
  packages+=(poppler-utils)
  # The site served by Debian's web servers, each run by its test on a
  # port of its own; the system's own instances play no part.
  packages+=(nginx apache2)
fi

install_missing "${packages[@]}"

if [ "$mode" = test ]; then
  # The web's own checkers that the page's tests run, axe-core and
  # html-validate, at the versions of the lock in tests/web/audit/, into
  # build-web/audit/; nothing is fetched at test time.
  if ! cmp -s tests/web/audit/package-lock.json build-web/audit/installed-lock.json; then
    rm -rf build-web/audit
    mkdir -p build-web/audit
    cp tests/web/audit/package.json tests/web/audit/package-lock.json build-web/audit/
    npm ci --prefix build-web/audit --ignore-scripts --no-audit --no-fund
    cp tests/web/audit/package-lock.json build-web/audit/installed-lock.json
  fi
fi

# A build first configured by `run` has not found MPFR, which only the
# tests need, nor turned on the page's tests, which need the page that only
# this script builds: the tests configure it again.
configure=(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release)
if [ "$mode" = test ]; then
  configure+=(-DTACHOPLAN_BROWSER_TESTS=ON)
fi
if [ ! -f build/CMakeCache.txt ] \
  || { [ "$mode" = test ] && { grep -q '^TACHOPLAN_HAVE_MPFR:INTERNAL=OFF' build/CMakeCache.txt \
                                 || ! grep -q '^TACHOPLAN_BROWSER_TESTS:BOOL=ON' build/CMakeCache.txt; }; }; then
  "${configure[@]}"
fi

if [ "$mode" = run ]; then
  cmake --build build --target tachoplan
  exec build/bin/tachoplan
fi

cmake --build build
# The browser edition, which the page's tests load.
scripts/build-web.sh
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"

# The core once more as WebAssembly, its tests run under node, and its
# sessions compared with those of the build above (in build-web/).
scripts/web-core.sh test
