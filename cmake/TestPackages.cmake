# The packages that only the tests (and whatever else tests the program: the
# fuzz targets, the benchmark) use; the program itself needs none of them.
# A missing one stops the configure with the Debian package that brings it,
# instead of a bare error from find_package or pkg-config.
#
#   include(TestPackages)
#   quiravel_find_test_packages(GTest vterm)
#
# GTest gives GTest::gtest and GTest::gtest_main, vterm gives PkgConfig::VTERM,
# both as imported targets of the calling directory and those below it.
function(quiravel_find_test_packages)
  set(missing "")
  foreach(package IN LISTS ARGN)
    if(package STREQUAL "GTest")
      find_package(GTest QUIET)
      if(NOT GTest_FOUND)
        list(APPEND missing libgtest-dev)
      endif()
    elseif(package STREQUAL "vterm")
      find_package(PkgConfig QUIET)
      if(PKG_CONFIG_FOUND)
        pkg_check_modules(VTERM QUIET IMPORTED_TARGET vterm)
        if(NOT VTERM_FOUND)
          list(APPEND missing libvterm-dev)
        endif()
      else()
        list(APPEND missing pkg-config)
        # Without pkg-config, the header still tells whether libvterm is
        # missing too, so that one message names every package at once.
        find_file(QUIRAVEL_VTERM_HEADER vterm.h)
        if(NOT QUIRAVEL_VTERM_HEADER)
          list(APPEND missing libvterm-dev)
        endif()
        unset(QUIRAVEL_VTERM_HEADER CACHE)
      endif()
    else()
      message(FATAL_ERROR "quiravel_find_test_packages: unknown package '${package}'")
    endif()
  endforeach()

  if(missing)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing " " packages)
    message(FATAL_ERROR
      "The tests need the Debian package(s) ${packages}, not installed here.\n"
      "Install as root (a user who is not root puts sudo in front):\n"
      "  apt-get install -y ${packages}\n"
      "or everything the tests and the Debian package need, from the source folder:\n"
      "  apt-get build-dep -y ./\n"
      "To build the program alone, configure with -DBUILD_TESTING=OFF, as the release preset does.")
  endif()
endfunction()
