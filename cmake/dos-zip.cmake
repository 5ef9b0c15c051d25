# What a DOS user downloads, made by the dos preset's build (cmake -P, from
# console/dos/CMakeLists.txt):
#   cmake -DCOM=... -DREADME=... -DVERSION=... -DZIP_FILE=... -DWORK=... -P cmake/dos-zip.cmake
# QUIRAVEL.COM and LEIAME.TXT, at the zip's top (DOS names: 8.3, no folder);
# the read-me, kept in UTF-8 with LF line ends, written in code page 850 with
# CRLF, as DOS's EDIT and TYPE show it. The bytes depend on the files'
# contents alone: the entries in order, no extra fields (-X), no folder
# entries (-D), every file's time SOURCE_DATE_EPOCH when set, else
# 2000-01-01 00:00:00 UTC, the modes fixed.
include(${CMAKE_CURRENT_LIST_DIR}/zip-time.cmake)
find_program(ICONV iconv)
if(NOT ICONV)
  message(FATAL_ERROR "The DOS zip's read-me needs iconv (Debian: libc-bin)")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${README} text)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${WORK}/leiame.utf8 "${text}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP850 ${WORK}/leiame.utf8
                OUTPUT_FILE ${WORK}/LEIAME.TXT COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${COM} ${WORK}/QUIRAVEL.COM)
foreach(file QUIRAVEL.COM LEIAME.TXT)
  file(CHMOD ${WORK}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND touch --date=@${epoch} ${WORK}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${ZIP_FILE})
# The time in the zip is the local time of the zip program: UTC.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${ZIP} -X -D -q -9 ${ZIP_FILE}
                        LEIAME.TXT QUIRAVEL.COM
                WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
