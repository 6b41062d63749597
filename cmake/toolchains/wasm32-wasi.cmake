# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The WebAssembly build: Debian's clang 19 with libc++ 19 and wasi-libc for
# wasm32-wasi (clang-19, lld-19, libc++-19-dev-wasm32,
# libc++abi-19-dev-wasm32, libclang-rt-19-dev-wasm32, wasi-libc). The test
# programs are WASI commands that node runs (scripts/wasi-run.mjs); the
# page's module is a reactor (web/CMakeLists.txt). GMP and MPFR come from
# CMAKE_FIND_ROOT_PATH (scripts/web-deps.sh builds them).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# LLVM's tools of the same version (llvm-19), which know wasm object files.
set(CMAKE_AR llvm-ar-19 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-19 CACHE FILEPATH "")
set(CMAKE_NM llvm-nm-19 CACHE FILEPATH "")
set(CMAKE_OBJDUMP llvm-objdump-19 CACHE FILEPATH "")

# libc++ for wasm32-wasi comes without an exception runtime; the core
# throws nothing. GMP reports an invalid operation by raising SIGFPE, which
# WASI has only as wasi-libc's emulation.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_C_STANDARD_LIBRARIES_INIT "-lwasi-emulated-signal")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-lwasi-emulated-signal")
# The default stack of 64 KiB is tight for the test programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-z,stack-size=1048576")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest and gtest_discover_tests run the programs under node.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wasi-run.mjs)
