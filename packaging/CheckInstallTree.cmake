# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the desktop and doc components into a scratch tree and checks
# that their files fit together there.
#   cmake -D BINARY_DIR=... -D TREE=... -D APPSTREAMCLI=... -D APP_ID=...
#         -D VERSION=... -D GZIP=... -D PROGRAM=... -P CheckInstallTree.cmake

file(REMOVE_RECURSE "${TREE}")
foreach(component desktop doc)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --component ${component}
                          --prefix "${TREE}/usr"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the ${component} component failed")
  endif()
endforeach()

# Finds the metainfo below share/metainfo and the desktop file it launches.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --strict --no-net "${TREE}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed on ${TREE}")
endif()

set(share "${TREE}/usr/share")
file(STRINGS "${share}/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
file(STRINGS "${share}/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")

if(NOT exec STREQUAL PROGRAM)
  message(FATAL_ERROR "Exec= starts '${exec}', the program is '${PROGRAM}'")
endif()
foreach(file scalable/apps/${icon}.svg 48x48/apps/${icon}.png 256x256/apps/${icon}.png)
  if(NOT EXISTS "${share}/icons/hicolor/${file}")
    message(FATAL_ERROR "Icon=${icon}: hicolor/${file} is not installed")
  endif()
endforeach()

# The manual page under the program's name, and the release in it, in the
# package's changelog and in the metainfo the project's version.
foreach(file man/man1/${PROGRAM}.1.gz doc/tachoplan/copyright doc/tachoplan/changelog.gz)
  if(NOT EXISTS "${share}/${file}")
    message(FATAL_ERROR "share/${file} is not installed")
  endif()
endforeach()
execute_process(COMMAND "${GZIP}" -dc "${share}/doc/tachoplan/changelog.gz"
                OUTPUT_VARIABLE changelog RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT changelog MATCHES "^tachoplan \\(([^)]*)\\)")
  message(FATAL_ERROR "changelog.gz does not start with an entry 'tachoplan (VERSION)'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "changelog.gz starts with release ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
execute_process(COMMAND "${GZIP}" -dc "${share}/man/man1/${PROGRAM}.1.gz"
                OUTPUT_VARIABLE manual RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT manual MATCHES "\n\\.TH [^\n]* \"Tachoplan ([^\"]*)\"")
  message(FATAL_ERROR "the manual page's title line names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the manual page names release ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
file(READ "${share}/metainfo/${APP_ID}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
  message(FATAL_ERROR "the metainfo lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
