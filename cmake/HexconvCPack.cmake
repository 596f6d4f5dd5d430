# Packages made with CPack from an installed tree: a ZIP for Windows, a .tar.gz and a .deb for
# Linux. The package presets choose the generators; `cpack` in a build folder makes the platform's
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
# The packages' programs and shared libraries carry no symbol tables or debug information.
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # hexconv-1.1.0-win32.zip; a DLL build's archive is named apart, so both can sit side by side.
  math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(CPACK_SYSTEM_NAME "win${pointer_bits}")
  if(HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    string(APPEND CPACK_SYSTEM_NAME "-dll")
  endif()
else()
  set(CPACK_GENERATOR TGZ DEB)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()
set(HEXCONV_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_PACKAGE_FILE_NAME "${HEXCONV_PACKAGE_FILE_NAME}")

# The Debian package holds what a developer installs: the headers, the library, the CMake and
# pkg-config files, and the program. Its dependencies are read off the program by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HEXCONV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The summary is the description's first line; CPack indents the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
ParseHexNumber reads a wide string of hexadecimal digits, optionally led by
0x or 0X, in either letter case, up to the first unit that is not a digit,
and returns the low 32 bits as a signed integer. The package holds the C and
C++ headers, the static library, its CMake and pkg-config files, and the
sample program hex_sample_run.]])
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
find_program(HEXCONV_DPKG dpkg)
mark_as_advanced(HEXCONV_DPKG)
if(HEXCONV_DPKG)
  execute_process(COMMAND "${HEXCONV_DPKG}" --print-architecture
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_DEBIAN_FILE_NAME
  "${CPACK_DEBIAN_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb")
# Debian keeps a package's licence as /usr/share/doc/<package>/copyright; CPack hands the
# script below only the variables named CPACK_*.
set(CPACK_HEXCONV_DEBIAN_COPYRIGHT "${CMAKE_INSTALL_DOCDIR}/copyright")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/HexconvDebianCopyright.cmake")

include(CPack)
