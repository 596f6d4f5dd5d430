# What a Windows executable or DLL of the project carries besides its code, and how it is linked so
# that two builds of the same sources give the same bytes.

# The copyright line of LICENSE, the one place it is written; the version resource quotes it.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" HEXCONV_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

# hexconv_windows_binary(<target> <description>) gives a Windows program or DLL a VERSIONINFO
# resource (file and product version, product name, description, original file name, copyright),
# compiled by the resource compiler CMake enables for the toolchain (windres for MinGW-w64, rc for
# MSVC), and links it without the PE timestamp that GNU ld otherwise stamps into every build. On
# other platforms, and for a static library, whose resource would clash with its program's, it does
# nothing.
function(hexconv_windows_binary target description)
  get_target_property(type ${target} TYPE)
  if(NOT WIN32 OR type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(resource_file_type VFT_APP)
  else()
    set(resource_file_type VFT_DLL)
  endif()
  set(resource_description "${description}")
  set_target_properties(${target} PROPERTIES HEXCONV_DESCRIPTION "${description}")
  get_target_property(resource_internal_name ${target} OUTPUT_NAME)
  if(NOT resource_internal_name)
    set(resource_internal_name ${target})
  endif()
  get_target_property(prefix ${target} PREFIX)
  if(NOT prefix)
    set(prefix "")
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(suffix "${CMAKE_EXECUTABLE_SUFFIX}")
  else()
    set(suffix "${CMAKE_SHARED_LIBRARY_SUFFIX}")
  endif()
  set(resource_file_name "${prefix}${resource_internal_name}${suffix}")

  set(resource "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version.rc.in" "${resource}" @ONLY)
  target_sources(${target} PRIVATE "${resource}")

  if(MINGW)
    target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
  endif()
endfunction()
