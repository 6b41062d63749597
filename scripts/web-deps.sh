#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the WebAssembly build needs (clang 19 with libc++ 19 and
# wasi-libc for wasm32-wasi, Node.js, the autotools) and builds GMP and MPFR
# for it from Debian's source packages, unchanged, into build-web/deps/
# (lib/ and include/). Done once: a stamp names the source versions, the
# compiler's and this script's checksum, and while they are the same nothing
# is fetched or built again.
#
# Sourced by the scripts that build for the web; run alone, it only builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/install-missing.sh

# The compilers and tools for wasm32-wasi, as autotools want them named.
web_cc="clang-19 --target=wasm32-wasi"
web_cxx="clang++-19 --target=wasm32-wasi -fno-exceptions"

web_deps() {
  install_missing clang-19 lld-19 llvm-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 \
    wasi-libc nodejs autoconf automake libtool m4 make g++ dpkg-dev xz-utils

  local deps=$PWD/build-web/deps
  local gmp_version mpfr_version key
  # The versions of the source packages that Debian builds its libgmp-dev and
  # libmpfr-dev from, read from the machine's own package lists.
  gmp_version=$(apt-cache show --no-all-versions libgmp-dev | sed -n 's/^Version: //p')
  mpfr_version=$(apt-cache show --no-all-versions libmpfr-dev | sed -n 's/^Version: //p')
  key="gmp $gmp_version, mpfr4 $mpfr_version, clang $(dpkg-query -W -f='${Version}' clang-19), wasi-libc $(dpkg-query -W -f='${Version}' wasi-libc), script $(sha256sum scripts/web-deps.sh | cut -c1-16)"
  if [ -f "$deps/stamp" ] && [ "$(cat "$deps/stamp")" = "$key" ]; then
    return 0
  fi
  echo "Building GMP and MPFR for WebAssembly in $deps ($key)"
  rm -rf "$deps"
  mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial" "$deps/apt/sources.list.d" "$deps/source"

  # Debian's source packages through a sources list and package lists of
  # this build's own, so the machine's apt configuration stays untouched.
  local uris suites
  uris=http://deb.debian.org/debian
  suites="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  cat > "$deps/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uris $suites main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uris $suites-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suites-security main
EOF
  local apt=(apt-get -o Dir::Etc::SourceList="$deps/apt/sources.list"
             -o Dir::Etc::SourceParts="$deps/apt/sources.list.d"
             -o Dir::State::Lists="$deps/apt/lists"
             -o Dir::Cache="$deps/apt/cache"
             -o APT::Sandbox::User=root)
  "${apt[@]}" update
  (cd "$deps/source" && "${apt[@]}" source "gmp=$gmp_version" "mpfr4=$mpfr_version")

  local jobs=${WEB_DEPS_JOBS:-2}
  local gmp_dir mpfr_dir
  gmp_dir=$(find "$deps/source" -maxdepth 1 -type d -name 'gmp-*' | head -1)
  mpfr_dir=$(find "$deps/source" -maxdepth 1 -type d -name 'mpfr4-*' | head -1)

  # The C compiler, archiver and flags for both configure scripts. GMP
  # raises SIGFPE on an invalid operation (a division by zero), which WASI
  # offers only as wasi-libc's emulation.
  local tools=(CC="$web_cc" CXX="$web_cxx" AR=llvm-ar-19 RANLIB=llvm-ranlib-19 NM=llvm-nm-19
               CFLAGS="-O2 -D_WASI_EMULATED_SIGNAL" LIBS=-lwasi-emulated-signal)
  # GMP in portable C (no assembly, no known processor); its configure script
  # is made afresh, since the shipped one predates these tools.
  # Its limbs are 64-bit integers (`limb=longlong`), which WebAssembly
  # computes with natively: a significand of the extended format is then one
  # limb, and MPFR takes its short paths for one-limb numbers instead of the
  # general code for two 32-bit limbs.
  (cd "$gmp_dir" && autoreconf -fi > /dev/null 2>&1 \
    && limb=longlong ./configure --host=none --disable-assembly --enable-static --disable-shared \
       --prefix="$deps" "${tools[@]}" > "$deps/gmp-configure.log" \
    && make -j "$jobs" > "$deps/gmp-make.log" 2>&1 \
    && make install > /dev/null)
  # MPFR cannot run its test of the double format when cross compiling and
  # would convert doubles on its slow generic path; WebAssembly's doubles are
  # IEEE binary64, little endian.
  (cd "$mpfr_dir" && mpfr_cv_c_double_format="IEEE double, little endian" ./configure --host=none --enable-static --disable-shared \
       --with-gmp="$deps" --prefix="$deps" "${tools[@]}" > "$deps/mpfr-configure.log" \
    && make -j "$jobs" > "$deps/mpfr-make.log" 2>&1 \
    && make install > /dev/null)
  rm -rf "$deps/source" "$deps/apt"
  echo "$key" > "$deps/stamp"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  web_deps
fi
