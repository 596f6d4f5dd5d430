# Installs the consumer's build tree into an empty prefix and fails if anything lands there: the
# consumer installs nothing of its own, so whatever appears came from the embedded library.
#
#   BUILD_DIR  the consumer's build tree
#   CONFIG     the configuration to install (may be empty for single-configuration builds)

set(prefix "${BUILD_DIR}/installs-nothing")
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
if(installed)
  list(JOIN installed "\n  " installed)
  message(FATAL_ERROR "the embedded library installed:\n  ${installed}")
endif()
