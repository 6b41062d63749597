# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's arm64 cross build (g++-aarch64-linux-gnu), run under qemu-aarch64-static.
set(TACHOPLAN_CROSS_TRIPLET aarch64-linux-gnu)
set(TACHOPLAN_CROSS_PROCESSOR aarch64)
set(TACHOPLAN_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
