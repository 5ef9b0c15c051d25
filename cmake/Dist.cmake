# The release of the commit checked out, made by cmake --workflow --preset
# dist in QUIRAVEL_DIST_DIR (build/dist): the source tarball, the page as one
# file and as a site folder, the Windows zip where mingw-w64 is there, and
# their SHA256SUMS. cmake/dist.sh does the work, every time the target is
# built, from the commit alone; see there.

set(QUIRAVEL_DIST_DIR "${PROJECT_SOURCE_DIR}/build/dist" CACHE PATH "Where the release is made")
find_program(QUIRAVEL_BASH bash REQUIRED)
add_custom_target(dist ALL
  COMMAND ${QUIRAVEL_BASH} ${PROJECT_SOURCE_DIR}/cmake/dist.sh ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
          ${QUIRAVEL_DIST_DIR} ${CMAKE_BINARY_DIR}/work
  USES_TERMINAL VERBATIM)
