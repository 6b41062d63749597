# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's armhf cross build (g++-arm-linux-gnueabihf), run under qemu-arm-static.
set(TACHOPLAN_CROSS_TRIPLET arm-linux-gnueabihf)
set(TACHOPLAN_CROSS_PROCESSOR arm)
set(TACHOPLAN_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
