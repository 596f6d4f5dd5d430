# Installs the consumer's build tree into an empty prefix, fails if anything of the embedded
# library's own install (headers, CMake or pkg-config files, documentation, its program) lands
# there, then runs each of the consumer's installed programs without LD_LIBRARY_PATH.
#
#   BUILD_DIR          the consumer's build tree
#   CONFIG             the configuration to install (may be empty for single-configuration builds)
#   PROGRAMS           the consumer's program names, separated by commas
#   EXECUTABLE_SUFFIX  the platform's suffix of programs (.exe)
#   EMULATOR           optional ;-list that runs the programs (for cross builds)

set(prefix "${BUILD_DIR}/installed")
file(REMOVE_RECURSE "${prefix}")
set(config_args "")
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" ${config_args} --prefix "${prefix}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed (${status}):\n${out}")
endif()

file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
set(foreign "")
foreach(file IN LISTS installed)
  if(file MATCHES "(^|/)(include|cmake|pkgconfig|doc)/|hex_sample_run|LICENSE|README")
    list(APPEND foreign "${file}")
  endif()
endforeach()
if(foreign)
  list(JOIN foreign "\n  " foreign)
  message(FATAL_ERROR "the embedded library installed:\n  ${foreign}")
endif()

unset(ENV{LD_LIBRARY_PATH})
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${EMULATOR} "${prefix}/bin/${program}${EXECUTABLE_SUFFIX}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed ${program} failed (${status}):\n${out}")
  endif()
endforeach()
