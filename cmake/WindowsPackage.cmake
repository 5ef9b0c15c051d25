# What a Windows user downloads: quiravel-VERSION-win64.zip, made by CPack
# (the windows workflow preset's last step, or `cpack --preset windows` after
# the build), with quiravel.exe, LEIA-ME.txt and the licence, LICENSE.txt, in
# a folder of that name.
#
# The texts are kept with LF line ends and written with CRLF, as Notepad
# wants them, whatever git did to the checkout; the read-me, kept as UTF-8,
# is written as UTF-16 with its mark. CPack stages the files; the zip
# itself is made by cmake/windows-zip.cmake, since CPack's own ZIP generator
# writes each file's inode change time, which no build can fix: that way two
# builds give the same bytes.

install(TARGETS quiravel RUNTIME DESTINATION .)

# UTF-16 with its mark is the one encoding that both Notepad and cmd's type
# show right: type ignores a UTF-8 mark and prints the bytes in the
# console's code page (850), and Notepad reads code page 850 as ANSI.
find_program(ICONV iconv)
if(NOT ICONV)
  message(FATAL_ERROR "The Windows read-me needs iconv (Debian: libc-bin)")
endif()

foreach(text IN ITEMS packaging/windows/LEIA-ME.txt:LEIA-ME.txt LICENSE:LICENSE.txt)
  string(REPLACE ":" ";" text ${text})
  list(GET text 0 source)
  list(GET text 1 name)
  file(READ ${PROJECT_SOURCE_DIR}/${source} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(CONFIGURE "${content}" content @ONLY)
  string(REPLACE "\n" "\r\n" content "${content}")
  if(name STREQUAL "LEIA-ME.txt")
    string(ASCII 239 187 191 byte_order_mark)
    file(WRITE ${CMAKE_BINARY_DIR}/LEIA-ME.utf8.txt "${byte_order_mark}${content}")
    execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-16LE INPUT_FILE ${CMAKE_BINARY_DIR}/LEIA-ME.utf8.txt
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(WRITE ${CMAKE_BINARY_DIR}/${name} "${content}")
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/${name} DESTINATION .)
endforeach()

set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/windows-zip.cmake)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES OFF)  # the executable is linked stripped
include(CPack)
