# Fails unless each of the reader's headers in detail/ compiles on its own: a C++17 file that
# includes it and nothing else, with every warning an error, as -fsyntax-only, with SSE2 and
# without it (the portable form alone, as HEXCONV_PORTABLE_SCAN asks). Each header that declares
# a part of the reader is also asked for one of its names, so that a header whose content an
# unset macro leaves out fails too.
#
#   CXX_COMPILER  GCC or clang
#   INCLUDE_DIR   conversion/include
#   WORK_DIR      a folder for the one-line sources

file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB headers RELATIVE "${INCLUDE_DIR}" "${INCLUDE_DIR}/hexconv/detail/*.h")
list(LENGTH headers count)
if(count EQUAL 0)
  message(FATAL_ERROR "no header found in ${INCLUDE_DIR}/hexconv/detail")
endif()
set(declares_digit_table DigitTable)
set(declares_scan_form ValueBits)
set(declares_portable_scan PortableScan)
set(declares_sse2_scan Sse2Scan)
set(declares_count_trailing_zeros CountTrailingZeros)
set(declares_read_hex_text ReadView)
foreach(header IN LISTS headers)
  cmake_path(GET header STEM name)
  foreach(choice "" -DHEXCONV_PORTABLE_SCAN)
    set(source "${WORK_DIR}/${name}${choice}.cpp")
    set(content "#include <${header}>\n")
    if(declares_${name} AND NOT (name STREQUAL "sse2_scan" AND choice))
      string(APPEND content "using hexconv::detail::${declares_${name}};\n")
    endif()
    file(WRITE "${source}" "${content}")
    execute_process(
      COMMAND "${CXX_COMPILER}" -std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic -Wconversion
        -Wsign-conversion -Werror ${choice} -I "${INCLUDE_DIR}" "${source}"
      RESULT_VARIABLE status
      ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${header} ${choice} does not compile on its own:\n${errors}")
    endif()
  endforeach()
endforeach()
message(STATUS "each of the ${count} headers in detail/ compiles on its own")
