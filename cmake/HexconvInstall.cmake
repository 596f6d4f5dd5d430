# Installs what other projects use the library through: a CMake package, so that they can call
# `find_package(hexconv)` and link `hexconv::conversion`; a pkg-config file, hexconv.pc; a MinGW-w64
# DLL's import library for MSVC's linker; and the licence and the documentation. The library, its
# headers and the program install from their own folders, the manual pages from packaging/man.
#
# Each file belongs to one component, as the Debian packages split them: `program` (the program,
# its manual page and the documentation), `development` (the library, its headers, manual pages,
# CMake and pkg-config files) and `license` (LICENSE, which the Debian packages carry as their
# copyright file instead). The archives hold all three.
include(CMakePackageConfigHelpers)

set(HEXCONV_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/hexconv")

# What the package tells a consumer that compiles and links as MSVC does (hexconvConfig.cmake.in):
# a 32-bit DLL built by MinGW-w64 also installs its import library for MSVC's linker, which the
# package gives such a consumer; a static library built by MinGW-w64 is refused, naming the archive
# of the DLL build by the name packaging/HexconvCPack.cmake gives it (.ci/check-msvc-dll checks that
# the two agree).
set(HEXCONV_CONFIG_MSVC_IMPORT_LIBRARY "")
set(HEXCONV_CONFIG_MINGW_STATIC FALSE)
if(MINGW AND HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  include("${CMAKE_CURRENT_LIST_DIR}/HexconvMsvcImportLibrary.cmake")
  set(HEXCONV_CONFIG_MSVC_IMPORT_LIBRARY "${CMAKE_INSTALL_LIBDIR}/${HEXCONV_MSVC_IMPORT_LIBRARY}")
elseif(MINGW AND HEXCONV_LIBRARY_TYPE STREQUAL "STATIC_LIBRARY")
  set(HEXCONV_CONFIG_MINGW_STATIC TRUE)
  math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(HEXCONV_CONFIG_DLL_ARCHIVE "${PROJECT_NAME}-${PROJECT_VERSION}-win${pointer_bits}-dll.zip")
endif()

install(EXPORT hexconvTargets NAMESPACE hexconv:: DESTINATION "${HEXCONV_PACKAGE_DIR}"
  COMPONENT development)
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/hexconvConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/hexconvConfig.cmake"
  INSTALL_DESTINATION "${HEXCONV_PACKAGE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/hexconvConfigVersion.cmake" COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/hexconvConfig.cmake"
              "${PROJECT_BINARY_DIR}/hexconvConfigVersion.cmake"
        DESTINATION "${HEXCONV_PACKAGE_DIR}" COMPONENT development)

# The pkg-config file finds the prefix from its own place (${pcfiledir}), so an install made with
# --prefix, moved, or unpacked from an archive stays right, whether the library folder is lib or
# Debian's multiarch lib/<triplet>. Only absolute install folders are written as they are. An
# install into /usr (the Debian packages) gets the plain system folders instead, which pkg-config
# knows as the compiler's own and leaves out of --cflags and --libs; the choice is made at install
# time, from the prefix the install is given (DESTDIR aside, as debhelper installs).
set(pc_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
# The definitions the target gives its callers, for pkg-config's callers too: HEXCONV_SHARED, which
# a shared library's header reads to import the functions, and HEXCONV_PORTABLE_SCAN where the
# library reads with the portable form.
get_target_property(pc_definitions hex_conversion INTERFACE_COMPILE_DEFINITIONS)
set(pc_cflags "")
if(pc_definitions)
  foreach(definition IN LISTS pc_definitions)
    string(APPEND pc_cflags " -D${definition}")
  endforeach()
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
  set(pc_libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(pc_includedir "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  file(RELATIVE_PATH pc_to_prefix "/${pc_dir}" "/")
  string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
  set(pc_prefix "\${pcfiledir}/${pc_to_prefix}")
  set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/hexconv.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/any/hexconv.pc"
  @ONLY)
if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc_prefix /usr)
  set(pc_libdir "/usr/${CMAKE_INSTALL_LIBDIR}")
  set(pc_includedir "/usr/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/hexconv.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/usr/hexconv.pc"
  @ONLY)
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(hexconv_pc \"${PROJECT_BINARY_DIR}/pkgconfig/usr/hexconv.pc\")
  else()
    set(hexconv_pc \"${PROJECT_BINARY_DIR}/pkgconfig/any/hexconv.pc\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${pc_dir}\" TYPE FILE FILES \"\${hexconv_pc}\")"
  COMPONENT development)

# Windows users find the licence and the README at the top of the archive; elsewhere they go with
# the documentation.
if(WIN32)
  set(HEXCONV_INSTALL_DOCDIR .)
else()
  set(HEXCONV_INSTALL_DOCDIR "${CMAKE_INSTALL_DOCDIR}")
endif()
install(FILES LICENSE DESTINATION "${HEXCONV_INSTALL_DOCDIR}" COMPONENT license)
# The README links HACKING.md, SECURITY.md, CONTRIBUTING.md and the plots in docs/, so they go
# beside it.
install(FILES README.md CHANGELOG.md HACKING.md SECURITY.md CONTRIBUTING.md
  DESTINATION "${HEXCONV_INSTALL_DOCDIR}" COMPONENT program)
install(FILES docs/benchmark-linux.svg docs/benchmark-windows.svg
  DESTINATION "${HEXCONV_INSTALL_DOCDIR}/docs" COMPONENT program)
