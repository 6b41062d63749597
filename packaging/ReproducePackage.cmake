# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the build as the Debian package twice, a few seconds apart, with the
# same SOURCE_DATE_EPOCH, and fails unless both packages have the same bytes:
# no build time may reach the archive.
#   cmake -D CPACK=... -D BINARY_DIR=... -D OUT=... -P ReproducePackage.cmake

# Any fixed time will do; package.sh takes the last commit's.
set(epoch 1765843200)

set(hashes)
foreach(run first second)
  file(REMOVE_RECURSE "${OUT}/${run}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                          "${CPACK}" --config "${BINARY_DIR}/CPackConfig.cmake" -G DEB -B "${OUT}/${run}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
  endif()
  file(GLOB package "${OUT}/${run}/*.deb")
  file(SHA256 "${package}" hash)
  message(STATUS "${package}: ${hash}")
  list(APPEND hashes ${hash})
  # Whole seconds apart, so that a time stamp taken while packing differs.
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
endforeach()

list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "two packages of the same build differ: ${hashes}")
endif()
