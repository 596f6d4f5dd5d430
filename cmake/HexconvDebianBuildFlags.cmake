# With HEXCONV_DEBIAN_BUILD_FLAGS (the linux-package preset), the project's C and C++ code is built
# with the hardening flags that dpkg-buildflags gives Debian packages: _FORTIFY_SOURCE, the stack
# protector, format checks, and a read-only relocation table bound at load time (relro, bindnow).
# Its optimisation and debug flags are left out, so the build type's own stay in charge.
option(HEXCONV_DEBIAN_BUILD_FLAGS "Build with the hardening flags of dpkg-buildflags" OFF)
if(NOT HEXCONV_DEBIAN_BUILD_FLAGS)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR MSVC)
  message(FATAL_ERROR "HEXCONV_DEBIAN_BUILD_FLAGS needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
endif()
find_program(HEXCONV_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
mark_as_advanced(HEXCONV_DPKG_BUILDFLAGS)

# hexconv_dpkg_buildflags(<variable> <flag set>) reads one set (CPPFLAGS, CXXFLAGS, LDFLAGS) as a
# list. The folder-mapping flag is left out too: it names the folder configure ran in.
function(hexconv_dpkg_buildflags out set)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env
      "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
      "DEB_${set}_MAINT_STRIP=-g -O2"
      "${HEXCONV_DPKG_BUILDFLAGS}" --get ${set}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
hexconv_dpkg_buildflags(cppflags CPPFLAGS)
hexconv_dpkg_buildflags(cxxflags CXXFLAGS)
hexconv_dpkg_buildflags(cflags CFLAGS)
hexconv_dpkg_buildflags(ldflags LDFLAGS)
add_compile_options(${cppflags} "$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>"
  "$<$<COMPILE_LANGUAGE:C>:${cflags}>")
add_link_options(${ldflags})
message(STATUS "Debian build flags: ${cppflags} ${cxxflags} ${ldflags}")
