# What the zips a user downloads share (cmake/windows-zip.cmake,
# cmake/dos-zip.cmake): Info-ZIP's zip, and the time every file in them
# carries, SOURCE_DATE_EPOCH when set, else 2000-01-01 00:00:00 UTC.
find_program(ZIP zip)
if(NOT ZIP)
  message(FATAL_ERROR "The zip needs Info-ZIP's zip (Debian: zip)")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  set(epoch 946684800)
endif()
