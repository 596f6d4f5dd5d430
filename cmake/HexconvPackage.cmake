# Installs a CMake package so that other projects can use `find_package(hexconv)` and link
# `hexconv::conversion`.
include(CMakePackageConfigHelpers)

set(HEXCONV_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/hexconv")

install(EXPORT hexconvTargets NAMESPACE hexconv:: DESTINATION "${HEXCONV_PACKAGE_DIR}")
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/hexconvConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/hexconvConfig.cmake"
  INSTALL_DESTINATION "${HEXCONV_PACKAGE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/hexconvConfigVersion.cmake" COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/hexconvConfig.cmake"
              "${PROJECT_BINARY_DIR}/hexconvConfigVersion.cmake"
        DESTINATION "${HEXCONV_PACKAGE_DIR}")
