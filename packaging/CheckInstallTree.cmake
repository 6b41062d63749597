# Installs the desktop component into a scratch tree and checks that its
# files fit together there.
#   cmake -D BINARY_DIR=... -D TREE=... -D APPSTREAMCLI=... -D APP_ID=...
#         -D PROGRAM=... -P CheckInstallTree.cmake

file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --component desktop
                        --prefix "${TREE}/usr"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the desktop component failed")
endif()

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
