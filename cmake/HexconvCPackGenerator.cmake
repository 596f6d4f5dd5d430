# Read by CPack before it makes each package, with CPACK_GENERATOR set to that package's generator.

# The Debian packages leave the `license` component out: their copyright file is the licence.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL ${CPACK_HEXCONV_DEB_COMPONENTS})
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_HEXCONV_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HEXCONV_SOURCE_DATE_EPOCH}")
endif()
