# Packages made with CPack from an installed tree: a ZIP for Windows, a .tar.gz and two Debian
# packages for Linux. The package presets choose the generators; `cpack` in a build folder makes the platform's
# default ones.
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "the hexconv authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_VERBATIM_VARIABLES ON)
# Debian wants a name and an address; the project keeps no mailbox, so the default's domain is one
# reserved never to resolve.
set(HEXCONV_PACKAGE_MAINTAINER "hexconv authors <maintainers@hexconv.invalid>" CACHE STRING
  "The maintainer named in the Debian package, as \"Name <address>\"")
if(NOT WIN32)
  # The packages' programs and shared libraries carry no symbol tables or debug information; the
  # script below also takes the compiler's notes out of them and the debug information out of the
  # static library, as Debian's dh_strip does.
  set(CPACK_STRIP_FILES ON)
  set(CPACK_HEXCONV_STRIP "${CMAKE_STRIP}")
endif()

# The Debian packages are made only for a static library installed below /usr, the layout Debian's
# own packages have (lib/<multiarch triplet>); any other build offers the .tar.gz alone, so that
# no .deb of another layout can be taken for the release one. A shared library would need a
# package of its own (libhexconv1), which is not made.
find_program(HEXCONV_DPKG dpkg)
mark_as_advanced(HEXCONV_DPKG)
set(HEXCONV_MAKES_DEB OFF)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND HEXCONV_DPKG AND NOT WIN32
    AND HEXCONV_LIBRARY_TYPE STREQUAL "STATIC_LIBRARY")
  set(HEXCONV_MAKES_DEB ON)
endif()
set(CPACK_HEXCONV_MAKES_DEB ${HEXCONV_MAKES_DEB})

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # hexconv-1.1.0-win32.zip; a DLL build's archive is named apart, so both can sit side by side.
  math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(CPACK_SYSTEM_NAME "win${pointer_bits}")
  if(HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    string(APPEND CPACK_SYSTEM_NAME "-dll")
  endif()
else()
  set(CPACK_GENERATOR TGZ)
  if(HEXCONV_MAKES_DEB)
    list(APPEND CPACK_GENERATOR DEB)
  endif()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()
set(HEXCONV_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_PACKAGE_FILE_NAME "${HEXCONV_PACKAGE_FILE_NAME}")

# Two Debian packages, as Debian splits a library: `hexconv`, the program with its manual page and
# the documentation, and `libhexconv-dev`, what a developer builds against (the headers, the static
# library, the CMake and pkg-config files, the functions' manual pages). Each has its copyright file
# and changelog, added by the script below. The .tar.gz and the ZIP stay one archive each.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE "${PROJECT_NAME}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HEXCONV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME "lib${PROJECT_NAME}-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The summary is the description's first line; CPack indents the text below it.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [[
sample program of the hexconv hexadecimal conversion library
hex_sample_run converts four built-in wide strings of hexadecimal text with
ParseHexNumber and prints one line for each. The package also holds the
library's README, changelog and contributor's guide.]])
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION [[
hexadecimal wide-string to int32 conversion (static library and headers)
ParseHexNumber reads a wide string of hexadecimal digits, optionally led by
0x or 0X, in either letter case, up to the first unit that is not a digit,
and returns the low 32 bits as a signed integer; ParseHexNumberEx does the
same over a pointer and a length and tells where it stopped. The package
holds the C and C++ headers, the static library, its CMake and pkg-config
files and the functions' manual pages.]])
if(HEXCONV_DPKG)
  execute_process(COMMAND "${HEXCONV_DPKG}" --print-architecture
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
foreach(component IN ITEMS PROGRAM DEVELOPMENT)
  set(CPACK_DEBIAN_${component}_FILE_NAME
    "${CPACK_DEBIAN_${component}_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb")
endforeach()
# The Debian packages leave out the `license` component: Debian keeps a package's licence as
# /usr/share/doc/<package>/copyright alone. CPack hands the scripts below only the variables named
# CPACK_*.
set(CPACK_HEXCONV_DEB_COMPONENTS program development)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/HexconvCPackGenerator.cmake")
# The packages' entries are dated SOURCE_DATE_EPOCH, which CPack's archives honour: the one cpack
# is run with, else the one configure saw, else the time of the last commit, so that two builds of
# one commit give the same packages.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_HEXCONV_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      RESULT_VARIABLE status OUTPUT_VARIABLE CPACK_HEXCONV_SOURCE_DATE_EPOCH ERROR_QUIET
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      set(CPACK_HEXCONV_SOURCE_DATE_EPOCH "")
    endif()
  endif()
endif()
set(CPACK_HEXCONV_DEB_PACKAGES
  "${CPACK_DEBIAN_PROGRAM_PACKAGE_NAME}" "${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME}")
set(CPACK_HEXCONV_DATADIR "${CMAKE_INSTALL_DATADIR}")
set(CPACK_HEXCONV_GZIP "${HEXCONV_GZIP}")
include(cmake/HexconvDebianChangelog.cmake)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/HexconvCPackFiles.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/HexconvCPackRepack.cmake")

include(CPack)
