# Run by CPack after it has made an archive, before it copies it out and writes its checksum.
#
# CMake 3.25's CPack stores an archive's entries in the order the file system lists the staged
# folder, which differs from one file system to another, with the files' own times and the
# installing user as owner, and no CPack setting changes that. So the archive is written here, from
# the folder CPack staged, in the order of the entries' names, every entry dated
# CPACK_HEXCONV_SOURCE_DATE_EPOCH: the .tar.gz with GNU tar, owned by root, with the installed modes
# less any group or world write bit, compressed with `gzip -9n`; the ZIP with CMake's archive
# writer over the sorted file list, which dates every entry SOURCE_DATE_EPOCH, its times in UTC
# (a ZIP's times are local).
if(CPACK_HEXCONV_SOURCE_DATE_EPOCH STREQUAL "")
  # Sources outside git, with no SOURCE_DATE_EPOCH given: there is no date to give the entries.
  message(WARNING "SOURCE_DATE_EPOCH is unset and configure found no commit date: "
    "${CPACK_PACKAGE_FILES} keeps the files' own times and order and is not reproducible")
  return()
endif()
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE "${package}")
  if(CPACK_GENERATOR STREQUAL "TGZ")
    find_program(HEXCONV_TAR NAMES gtar tar REQUIRED)
    find_program(HEXCONV_GZIP gzip REQUIRED)
    execute_process(
      COMMAND "${HEXCONV_TAR}" --create --format=gnu --sort=name
        "--mtime=@${CPACK_HEXCONV_SOURCE_DATE_EPOCH}" --owner=0 --group=0 --numeric-owner
        --mode=go-w --file=- "${top}"
      COMMAND "${HEXCONV_GZIP}" -9n
      WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}"
      OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
      "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(SORT entries)
    list(JOIN entries "\n" listing)
    file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/${top}.entries" "${listing}\n")
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0 "SOURCE_DATE_EPOCH=${CPACK_HEXCONV_SOURCE_DATE_EPOCH}"
        "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip "--files-from=${top}.entries"
      WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
