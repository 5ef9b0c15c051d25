# CPack's External generator runs this (cmake/WindowsPackage.cmake) once the
# files are staged: it zips them as CPACK_PACKAGE_FILE_NAME.zip, in a folder
# of that name, with Info-ZIP's zip, so that the bytes depend on the files'
# contents alone: the entries in sorted order, no extra fields (no owner, no
# access or change time: -X), no folder entries (-D), every file's time
# SOURCE_DATE_EPOCH when set, else 2000-01-01 00:00:00 UTC, and the modes
# fixed.
include(${CMAKE_CURRENT_LIST_DIR}/zip-time.cmake)

set(staged ${CPACK_TEMPORARY_DIRECTORY})
set(folder ${CPACK_PACKAGE_FILE_NAME})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/zip)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/${folder})
file(GLOB_RECURSE files RELATIVE ${staged} ${staged}/*)
list(SORT files)
set(entries "")
foreach(file IN LISTS files)
  get_filename_component(directory ${work}/${folder}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${directory})
  if(file MATCHES "\\.exe$")
    set(mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    set(mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  file(COPY_FILE ${staged}/${file} ${work}/${folder}/${file})
  file(CHMOD ${work}/${folder}/${file} PERMISSIONS ${mode})
  execute_process(COMMAND touch --date=@${epoch} ${work}/${folder}/${file} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND entries ${folder}/${file})
endforeach()

set(zip_file ${work}/${folder}.zip)
# The time in the zip is the local time of the zip program: UTC.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${ZIP} -X -D -q -9 ${zip_file} ${entries}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip_file})
