# Installation and the Debian package.
#
#   cmake --install build/release --prefix /usr/local
#       bin/quiravel and share/man/man6/quiravel.6
#   cpack --preset release          (or: cd build/release && cpack -G DEB)
#       quiravel_<version>_<arch>.deb, installing under /usr

include(GNUInstallDirs)

install(TARGETS quiravel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/quiravel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(QUIRAVEL_MAINTAINER "Quiravel maintainers <maintainers@quiravel.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME quiravel)
set(CPACK_PACKAGE_VENDOR "Quiravel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interpretação de sonhos no console")
set(CPACK_PACKAGE_CONTACT ${QUIRAVEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUIRAVEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends: from the libraries the binary really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description under the summary line; cpack indents it and
# turns the empty line into the " ." of a Debian paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "O quiravel pergunta pelo objeto com que você sonhou, procura a palavra
num dicionário de sonhos embutido no programa e escreve a interpretação
na tela do terminal. Cada execução responde a uma palavra.

Não lê arquivos, não aceita argumentos nem variáveis de ambiente, não
guarda estado e não usa a rede: escreve apenas na tela.")

include(CPack)
