# Configures, builds and runs the consumer project against this library.
#
#   MODE          "subdirectory" (use the source tree) or "package" (install, then find_package)
#   SOURCE_DIR    this project's source tree
#   BUILD_DIR     this project's build tree (for the install)
#   WORK_DIR      scratch folder
#   GENERATOR     CMake generator to use
#   CXX_FLAGS     compiler flags the library was built with (sanitizer builds need them to link)
#   LINKER_FLAGS  linker flags the library was built with

set(consumer_build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

if(MODE STREQUAL "subdirectory")
  set(consumer_args "-DHEXCONV_SOURCE_DIR=${SOURCE_DIR}")
else()
  set(prefix "${WORK_DIR}/install")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install failed: ${status}")
  endif()
  set(consumer_args "-DCMAKE_PREFIX_PATH=${prefix}")
endif()

foreach(step configure build run)
  if(step STREQUAL "configure")
    set(command "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/consumer" -B "${consumer_build}"
                -G "${GENERATOR}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${consumer_args})
  elseif(step STREQUAL "build")
    set(command "${CMAKE_COMMAND}" --build "${consumer_build}")
  else()
    set(command "${consumer_build}/consumer")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} of the consumer failed (${status}):\n${out}")
  endif()
endforeach()
