# Unpacks a package into an empty folder, as a user would (a .deb with `dpkg -x`, never installed
# into the system), lists what it holds and fails if any expected file is missing or any unexpected
# one is there.
#
#   ARCHIVE     the package
#   DIR         the folder to unpack into
#   EXPECTED    the files it must hold, relative to DIR, separated by "|"
#   UNEXPECTED  files it must not hold, the same way
#   DPKG      dpkg, for a .deb

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
if(NOT EXISTS "${ARCHIVE}")
  message(FATAL_ERROR "no package ${ARCHIVE}")
endif()
if(ARCHIVE MATCHES "\\.deb$")
  set(command "${DPKG}" -x "${ARCHIVE}" "${DIR}")
else()
  set(command "${CMAKE_COMMAND}" -E tar xf "${ARCHIVE}")
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY "${DIR}"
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
string(REPLACE "|" ";" unexpected "${UNEXPECTED}")
set(extra "")
foreach(file IN LISTS unexpected)
  if(EXISTS "${DIR}/${file}")
    list(APPEND extra "${file}")
  endif()
endforeach()
set(failures "")
if(missing)
  list(JOIN missing "\n  " missing)
  string(APPEND failures "${ARCHIVE} lacks:\n  ${missing}\n")
endif()
if(extra)
  list(JOIN extra "\n  " extra)
  string(APPEND failures "${ARCHIVE} holds what it should not:\n  ${extra}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
