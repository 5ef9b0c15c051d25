# Installation, under the usual GNU directories of the prefix:
#   cmake --install build/release --prefix /usr/local --strip
#       bin/quiravel, the manual page in English (share/man/man6/quiravel.6)
#       and in Portuguese (share/man/pt_BR/man6/quiravel.6), and the AppStream
#       metadata (share/metainfo/)
# The Debian package (debian/rules) moves the binary to games/ with
# -DCMAKE_INSTALL_BINDIR=games.

include(GNUInstallDirs)

install(TARGETS quiravel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# English where man looks first, each translation under its language.
install(FILES ${PROJECT_SOURCE_DIR}/man/en/quiravel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/man/quiravel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man6)
# The metadata names the release: the newest heading of NEWS, "quiravel
# VERSION, DATE", which must name VERSION.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS quiravel_release REGEX "^quiravel [0-9.]+, [0-9-]+$" LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
if(NOT quiravel_release MATCHES "^quiravel ${PROJECT_VERSION}, ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "NEWS's newest release, \"${quiravel_release}\", is not ${PROJECT_VERSION}, DATE")
endif()
set(quiravel_release_date ${CMAKE_MATCH_1})
configure_file(${PROJECT_SOURCE_DIR}/data/example.quiravel.quiravel.metainfo.xml.in
               example.quiravel.quiravel.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/example.quiravel.quiravel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
