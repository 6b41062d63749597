# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs two session programs (-DFIRST, -DSECOND) on the same COUNT sessions
# and fails at the first session whose listing differs, naming the command
# that lists it in full.
#
#   cmake -DFIRST=a -DSECOND=b -DCOUNT=3000 [-DSEED=n] -P compare.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT DEFINED SEED)
  set(SEED 20260101)
endif()
execute_process(COMMAND ${FIRST} ${COUNT} ${SEED} OUTPUT_VARIABLE first RESULT_VARIABLE firstResult)
execute_process(COMMAND ${SECOND} ${COUNT} ${SEED} OUTPUT_VARIABLE second RESULT_VARIABLE secondResult)
if(NOT firstResult EQUAL 0 OR NOT secondResult EQUAL 0)
  message(FATAL_ERROR "A session program failed: ${FIRST}: ${firstResult}, ${SECOND}: ${secondResult}")
endif()
if(first STREQUAL second)
  string(REGEX MATCH "all [0-9a-f]+" total "${first}")
  message(STATUS "${COUNT} sessions alike (${total})")
  return()
endif()
string(REPLACE "\n" ";" firstLines "${first}")
string(REPLACE "\n" ";" secondLines "${second}")
foreach(line IN LISTS firstLines)
  list(POP_FRONT secondLines other)
  if(NOT line STREQUAL other)
    string(REGEX MATCH "^[0-9]+" number "${line}")
    message(FATAL_ERROR "Session ${number} differs (${line} against ${other}); compare\n"
                        "  ${FIRST} --list ${number} ${SEED}\n  ${SECOND} --list ${number} ${SEED}")
  endif()
endforeach()
message(FATAL_ERROR "The listings differ in length")
