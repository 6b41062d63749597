# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the build as the Debian package with CPack, from what the build has
# already compiled, and checks it with lintian: any error or warning fails.
#   cmake -D CPACK=... -D BINARY_DIR=... -D OUT=... -D LINTIAN=...
#         -P LintPackage.cmake

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" --config "${BINARY_DIR}/CPackConfig.cmake" -G DEB -B "${OUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB package "${OUT}/*.deb")
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages in ${OUT}, expected one")
endif()

# Informational tags are shown but pass.
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${package}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings in ${package}")
endif()
