# Installation, under the usual GNU directories of the prefix:
#   cmake --install build/release --prefix /usr/local
#       bin/quiravel and share/man/man6/quiravel.6
# The Debian package (debian/rules) moves the binary to games/ with
# -DCMAKE_INSTALL_BINDIR=games.

include(GNUInstallDirs)

install(TARGETS quiravel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/quiravel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
