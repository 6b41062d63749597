# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared part of the toolchain files beside it, which set
# TACHOPLAN_CROSS_TRIPLET, TACHOPLAN_CROSS_PROCESSOR and TACHOPLAN_CROSS_QEMU
# and then include this file. Debian's cross compilers (g++-<triplet>)
# build the programs; the libraries of the target come from Debian's
# multiarch packages (libmpfr-dev:arm64 ...) in /usr/lib/<triplet> and
# /usr/include/<triplet>, and the programs run on this machine under QEMU's
# user-mode emulation (qemu-user-static).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${TACHOPLAN_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${TACHOPLAN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TACHOPLAN_CROSS_TRIPLET}-g++)

# find_library and find_path look in the multiarch folders of the target
# (/usr/lib/<triplet>, /usr/include/<triplet>) besides the common ones.
# Debian keeps the build machine's libraries in its own multiarch folders,
# which are not searched, so a library missing for the target is reported
# as missing rather than taken from the build machine.
set(CMAKE_LIBRARY_ARCHITECTURE ${TACHOPLAN_CROSS_TRIPLET})

# The programs run under the emulator with the target's dynamic loader and
# shared libraries from Debian's multiarch packages (libc6:arm64,
# libstdc++6:arm64 ...), which lie where the loader looks for them; ctest
# and gtest_discover_tests run the test programs through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TACHOPLAN_CROSS_QEMU})
