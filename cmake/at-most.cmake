# Fails when FILE is larger than AT_MOST bytes:
#   cmake -DFILE=... -DAT_MOST=... -P cmake/at-most.cmake
file(SIZE ${FILE} size)
if(size GREATER AT_MOST)
  message(FATAL_ERROR "${FILE} is ${size} bytes, over its bound of ${AT_MOST}")
endif()
message(STATUS "${FILE}: ${size} bytes, at most ${AT_MOST}")
