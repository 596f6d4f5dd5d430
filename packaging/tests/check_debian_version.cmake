# Fails unless the first entry of debian/changelog, the version the Debian packages get, is the
# project's version.
#
#   CHANGELOG  debian/changelog
#   VERSION    the project's version

file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^hexconv \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry \"hexconv (VERSION) ...\": "
    "\"${first_line}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} names version ${CMAKE_MATCH_1}; the project is ${VERSION}")
endif()
message(STATUS "debian/changelog names ${VERSION}")
