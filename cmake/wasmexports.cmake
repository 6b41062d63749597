# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the linker options that export the functions of the given wasm
# object files that are defined there with default visibility, one
# -Wl,--export=NAME a line, for the compiler's @file.
#
#   cmake -DOBJDUMP=llvm-objdump-19 "-DOBJECTS=a.obj;b.obj" -DOUTPUT=exports.rsp -P wasmexports.cmake
execute_process(COMMAND ${OBJDUMP} -t ${OBJECTS} OUTPUT_VARIABLE table RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${OBJECTS}")
endif()
# A defined global function: "00000040 g     F CODE\t0000038d tp_open";
# a hidden one has ".hidden" before its name.
string(REGEX MATCHALL "[0-9a-f]+ g +F CODE\t[0-9a-f]+ [^\n]+" lines "${table}")
set(options "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".* " "" name "${line}")
  if(NOT line MATCHES " \\.hidden ")
    string(APPEND options "-Wl,--export=${name}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "no exported function in ${OBJECTS}")
endif()
file(WRITE "${OUTPUT}" "${options}")
