# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the set-up, package, benchmark and cross-test scripts.
# install_missing PACKAGE...: installs the Debian packages that are not yet
# installed, refreshing the package lists first; nothing when all are there.
# A package of another architecture is named PACKAGE:ARCH (libmpfr-dev:arm64);
# that architecture is added to dpkg's list first when it is not there.
# Uses sudo when not run as root. Waits for another apt or dpkg run to end
# rather than failing on its lock.
install_missing() {
  local missing=() foreign=() package arch
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
      if [[ "$package" == *:* ]]; then
        arch=${package##*:}
        if [ "$arch" != "$(dpkg --print-architecture)" ] &&
          ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
          foreign+=("$arch")
        fi
      fi
    fi
  done
  ((${#missing[@]})) || return 0
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  for arch in $(printf '%s\n' "${foreign[@]}" | sort -u); do
    echo "Adding the architecture $arch"
    "${as_root[@]}" dpkg --add-architecture "$arch"
  done
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}
