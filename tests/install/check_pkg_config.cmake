# Copies an install to a new place, as a user who moves it or unpacks it elsewhere would, then
# builds and runs a plain C program there with nothing but
# `cc prog.c $(pkg-config --cflags --libs hexconv)`. Fails if pkg-config reports another version,
# points outside the copy, or the program fails.
#
#   PREFIX            the install to copy
#   LIBDIR            its library folder, relative to PREFIX (lib, lib/x86_64-linux-gnu)
#   PKG_CONFIG        the pkg-config program
#   C_COMPILER        the C compiler; C_FLAGS, flags for it as one string
#   SOURCE            the C program
#   EXPECTED_VERSION  the version pkg-config must report
#   EXPECTED_VERSION_NUMBER  the same as <hexconv/version.h>'s HEXCONV_VERSION
#   WORK_DIR          where the copy and the program go
#   EMULATOR          optional ;-list that runs the program (for cross builds)

set(moved "${WORK_DIR}/moved")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${PREFIX}/" DESTINATION "${moved}")

set(ENV{PKG_CONFIG_PATH} "${moved}/${LIBDIR}/pkgconfig")
function(pkg_config out)
  execute_process(COMMAND "${PKG_CONFIG}" ${ARGN} hexconv
    RESULT_VARIABLE status OUTPUT_VARIABLE answer ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} hexconv failed (${status}): ${errors}")
  endif()
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()

pkg_config(version --modversion)
if(NOT version STREQUAL EXPECTED_VERSION)
  message(FATAL_ERROR "pkg-config reports version ${version}, expected ${EXPECTED_VERSION}")
endif()
pkg_config(flags --cflags --libs)
string(FIND "${flags}" "${PREFIX}" original)
if(NOT original EQUAL -1)
  message(FATAL_ERROR "pkg-config points at the original install, not the moved one: ${flags}")
endif()

separate_arguments(flag_list UNIX_COMMAND "${C_FLAGS} ${flags}")
set(program "${WORK_DIR}/c_caller")
execute_process(
  COMMAND "${C_COMPILER}" "-DHEXCONV_EXPECTED_VERSION=${EXPECTED_VERSION_NUMBER}" "${SOURCE}"
    -o "${program}" ${flag_list}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling with \"${flags}\" failed (${status}):\n${out}")
endif()

# A shared library in a prefix of one's own is found like any other there.
set(ENV{LD_LIBRARY_PATH} "${moved}/${LIBDIR}")
execute_process(COMMAND ${EMULATOR} "${program}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the C program failed (${status}):\n${out}")
endif()
message(STATUS "built with: ${flags}")
