# Fails unless including <hexconv/parse_hex_number.h> leaves no macro named HEXCONV_... defined but
# the include guards (..._H): the header and the reader's headers undefine every macro of their own
# before the caller's code goes on. The compiler lists the macros defined after the header with
# -dM -E, in C and as C++17 and C++20.
#
#   C_COMPILER, CXX_COMPILER  GCC or clang (the drivers that take -dM -E)
#   INCLUDE_DIR               conversion/include
#   WORK_DIR                  a folder for the one-line source

file(MAKE_DIRECTORY "${WORK_DIR}")
set(source "${WORK_DIR}/includes_the_header.h")
file(WRITE "${source}" "#include <hexconv/parse_hex_number.h>\n")
foreach(language c c++17 c++20)
  if(language STREQUAL "c")
    set(command "${C_COMPILER}" -std=c99 -x c)
  else()
    set(command "${CXX_COMPILER}" -std=${language} -x c++)
  endif()
  execute_process(
    COMMAND ${command} -dM -E -I "${INCLUDE_DIR}" "${source}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE macros
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${language}: the compiler failed (${status}): ${errors}")
  endif()
  string(REGEX MATCHALL "#define HEXCONV_[A-Za-z0-9_]*" defined "${macros}")
  list(FILTER defined EXCLUDE REGEX "_H$")
  if(defined)
    list(TRANSFORM defined REPLACE "#define " "")
    list(JOIN defined ", " defined)
    message(FATAL_ERROR "${language}: the header leaves ${defined} defined")
  endif()
  message(STATUS "${language}: only the include guards are left defined")
endforeach()
