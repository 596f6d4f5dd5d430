# Unpacks an archive into an empty folder, as a user would, lists what it holds and fails if any
# expected file is missing.
#
#   ARCHIVE     the .tar.gz or ZIP
#   DIR         the folder to unpack into
#   EXPECTED    the files it must hold, relative to DIR, separated by "|"

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
if(NOT EXISTS "${ARCHIVE}")
  message(FATAL_ERROR "no package ${ARCHIVE}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${ARCHIVE}" WORKING_DIRECTORY "${DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "unpacking ${ARCHIVE} failed (${status}):\n${out}")
endif()

file(GLOB_RECURSE held RELATIVE "${DIR}" "${DIR}/*")
list(SORT held)
list(JOIN held "\n  " listing)
file(SIZE "${ARCHIVE}" size)
message(STATUS "${ARCHIVE} (${size} bytes) holds:\n  ${listing}")

string(REPLACE "|" ";" expected "${EXPECTED}")
set(missing "")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${DIR}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${ARCHIVE} lacks:\n  ${missing}")
endif()
