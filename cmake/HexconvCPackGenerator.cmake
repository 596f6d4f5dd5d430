# Read by CPack before it makes each package, with CPACK_GENERATOR set to that package's generator.

# The Debian packages leave the `license` component out: their copyright file is the licence.
if(CPACK_GENERATOR STREQUAL "DEB")
  # A .deb of another layout must not pass for the release one, even when asked for with -G DEB.
  if(NOT CPACK_HEXCONV_MAKES_DEB)
    message(FATAL_ERROR "this build makes no Debian packages: they are made only from a static "
      "library installed below /usr (the linux-package preset)")
  endif()
  set(CPACK_COMPONENTS_ALL ${CPACK_HEXCONV_DEB_COMPONENTS})
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_HEXCONV_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HEXCONV_SOURCE_DATE_EPOCH}")
endif()
