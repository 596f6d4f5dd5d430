# Fails unless CHANGELOG.md has a heading for the project's version, with its release date, and
# says what to add when it has none.
#
#   CHANGELOG  CHANGELOG.md
#   VERSION    the project's version

file(STRINGS "${CHANGELOG}" heading REGEX "^## ${VERSION} - [0-9]+-[0-9]+-[0-9]+$")
if(NOT heading)
  message(FATAL_ERROR "${CHANGELOG} has no heading for version ${VERSION}: add "
    "\"## ${VERSION} - YYYY-MM-DD\" (the release date, which the manual pages carry) above the "
    "entry of the version before it, with what this version changes")
endif()
message(STATUS "CHANGELOG.md names ${VERSION}: ${heading}")
