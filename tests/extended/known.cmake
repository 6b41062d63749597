# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the sessions of known-sessions.txt with a session program and fails
# at the first difference from the results kept there: a digest of every
# session, over all it showed and stored, and the full listings of a few.
# Unlike compare.cmake, which holds two builds of today's source against each
# other, this catches a change in code that both of them share.
#
#   cmake -DPROGRAM=build/tests/extended/sessions [-DCOUNT=n] -P tests/extended/known.cmake
#
# PROGRAM is a CMake list where the program runs under another one, e.g.
# "qemu-aarch64-static;build-core-arm64/tests/extended/sessions" or
# "node;scripts/wasi-run.mjs;build-web/core/tests/extended/sessions.wasm". COUNT plays only the first n
# sessions (for slow builds); KNOWN names another file of known results.
#
# Renewing the known results is a deliberate act, done only when a change of
# what the program shows or stores is meant. Check first that the new
# listings are right, then write the file from a Release build on x86-64
# and commit it on its own, giving the reason in the commit message:
#
#   cmake -DPROGRAM=build/tests/extended/sessions -DRENEW=ON -P tests/extended/known.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT DEFINED KNOWN)
  set(KNOWN "${CMAKE_CURRENT_LIST_DIR}/known-sessions.txt")
endif()
list(JOIN PROGRAM " " shownProgram)

function(play output)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The session program failed: ${shownProgram} ${ARGN}: ${result}")
  endif()
  # A listing opens with the separators it was played with, for players of
  # it elsewhere; the known listings hold the sessions alone.
  string(REGEX REPLACE "^separators [^\n]*\n" "" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# Tells the first line in which two texts differ.
function(firstDifference known now output)
  string(REPLACE "\n" ";" knownLines "${known}")
  string(REPLACE "\n" ";" nowLines "${now}")
  set(number 1)
  foreach(line IN LISTS knownLines)
    list(POP_FRONT nowLines other)
    if(NOT line STREQUAL other)
      set(${output} "line ${number}\n  known: ${line}\n  now:   ${other}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  set(${output} "more lines than known" PARENT_SCOPE)
endfunction()

if(RENEW)
  set(count 3000)
  set(seed 20260101)
  # An extremes session, a display tie over three clicks, a German and an
  # English exercise over three clicks, and extremes over three clicks.
  set(listed 0 3 4 12 15)
  play(digests ${count} ${seed})
  list(JOIN listed " " listedText)
  set(content [=[
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Known results of the session program (sessions.cpp), checked by the test
# extended.sessions_known: a digest line for each session over everything it
# showed and stored, then the full listings of a few sessions. Written by
# known.cmake, never by hand; renewing it is explained there.
]=])
  string(APPEND content "sessions ${count} seed ${seed} listed ${listedText}\n${digests}")
  foreach(number IN LISTS listed)
    play(listing --list ${number} ${seed})
    string(APPEND content "listing ${number}\n${listing}")
  endforeach()
  string(REGEX REPLACE "^\n" "" content "${content}")
  file(WRITE "${KNOWN}" "${content}")
  message(STATUS "Wrote ${count} sessions to ${KNOWN}; give the reason in the commit message")
  return()
endif()

file(READ "${KNOWN}" known)
if(NOT known MATCHES "\nsessions ([0-9]+) seed ([0-9]+) listed ([0-9 ]+)\n")
  message(FATAL_ERROR "${KNOWN} does not say which sessions it keeps")
endif()
set(knownCount ${CMAKE_MATCH_1})
set(seed ${CMAKE_MATCH_2})
string(REPLACE " " ";" listed "${CMAKE_MATCH_3}")
string(FIND "${known}" "${CMAKE_MATCH_0}" start)
string(LENGTH "${CMAKE_MATCH_0}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${known}" ${start} -1 body)
string(FIND "${body}" "\nlisting " end)
if(end EQUAL -1)
  message(FATAL_ERROR "${KNOWN} holds no listings")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${body}" 0 ${end} knownDigests)
string(SUBSTRING "${body}" ${end} -1 listings)

if(NOT DEFINED COUNT OR COUNT GREATER knownCount)
  set(COUNT ${knownCount})
endif()

# The listed sessions first: where one of them changed, the line tells what.
foreach(number IN LISTS listed)
  if(number GREATER_EQUAL COUNT)
    continue()
  endif()
  string(FIND "${listings}" "listing ${number}\n" from)
  if(from EQUAL -1)
    message(FATAL_ERROR "${KNOWN} holds no listing of session ${number}")
  endif()
  string(LENGTH "listing ${number}\n" length)
  math(EXPR from "${from} + ${length}")
  string(SUBSTRING "${listings}" ${from} -1 knownListing)
  string(FIND "${knownListing}" "\nlisting " to)
  if(NOT to EQUAL -1)
    math(EXPR to "${to} + 1")
    string(SUBSTRING "${knownListing}" 0 ${to} knownListing)
  endif()
  play(listing --list ${number} ${seed})
  if(NOT listing STREQUAL knownListing)
    firstDifference("${knownListing}" "${listing}" where)
    message(FATAL_ERROR "Session ${number} no longer shows what it showed, at ${where}\n"
                        "List it with: ${shownProgram} --list ${number} ${seed}")
  endif()
endforeach()

play(digests ${COUNT} ${seed})
if(COUNT LESS knownCount)
  # The first COUNT lines, without the digest of them all.
  string(REGEX REPLACE "all [0-9a-f]+\n$" "" digests "${digests}")
  string(LENGTH "${digests}" length)
  string(SUBSTRING "${knownDigests}" 0 ${length} knownDigests)
endif()
if(digests STREQUAL knownDigests)
  message(STATUS "${COUNT} sessions as known")
  return()
endif()
firstDifference("${knownDigests}" "${digests}" where)
message(FATAL_ERROR "A session no longer shows what it showed, at ${where}\n"
                    "The line starts with the session's number; list it with\n"
                    "  ${shownProgram} --list NUMBER ${seed}\n"
                    "and compare with a build of the commit that last wrote ${KNOWN}.")
