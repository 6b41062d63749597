# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's ppc64el cross build (g++-powerpc64le-linux-gnu), run under qemu-ppc64le-static.
set(TACHOPLAN_CROSS_TRIPLET powerpc64le-linux-gnu)
set(TACHOPLAN_CROSS_PROCESSOR ppc64le)
set(TACHOPLAN_CROSS_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
