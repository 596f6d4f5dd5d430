# Fails unless each of the reader's headers in detail/ compiles on its own: a C++17 file that
# includes it and nothing else, with every warning an error, as -fsyntax-only, with SSE2 and
# without it (the portable form alone, as HEXCONV_PORTABLE_SCAN asks). Each header that declares
# a part of the reader is also asked for one of its names, so that a header whose content an
# unset macro leaves out fails too.
#
#   CXX_COMPILER  GCC or clang
#   CXX_FLAGS     the build's flags, which say the target (the Windows toolchain's -msse2)
#   INCLUDE_DIR   conversion/include
#   WORK_DIR      a folder for the one-line sources

file(MAKE_DIRECTORY "${WORK_DIR}")
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(GLOB headers RELATIVE "${INCLUDE_DIR}" "${INCLUDE_DIR}/hexconv/detail/*.h")
list(LENGTH headers count)
if(count EQUAL 0)
  message(FATAL_ERROR "no header found in ${INCLUDE_DIR}/hexconv/detail")
endif()
set(declares_digit_table DigitTable)
set(declares_scan_form ValueBits)
set(declares_portable_scan PortableScan)
set(declares_count_trailing_zeros CountTrailingZeros)
set(declares_read_hex_text ReadView)
foreach(header IN LISTS headers)
  cmake_path(GET header STEM name)
  foreach(choice "" -DHEXCONV_PORTABLE_SCAN)
    set(source "${WORK_DIR}/${name}${choice}.cpp")
    set(content "#include <${header}>\n")
    if(name STREQUAL "sse2_scan")
      # The SSE2 form exists where the configuration says the target has SSE2; the configuration
      # is read after the header, so that a header that skipped its content fails here too.
      string(APPEND content "#include <hexconv/detail/begin.h>\n#ifdef HEXCONV_SCAN_WITH_SSE2\n"
        "using hexconv::detail::Sse2Scan;\n#endif\n")
    elseif(declares_${name})
      string(APPEND content "using hexconv::detail::${declares_${name}};\n")
    endif()
    file(WRITE "${source}" "${content}")
    execute_process(
      COMMAND "${CXX_COMPILER}" ${flags} -std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic
        -Wconversion -Wsign-conversion -Werror ${choice} -I "${INCLUDE_DIR}" "${source}"
      RESULT_VARIABLE status
      ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${header} ${choice} does not compile on its own:\n${errors}")
    endif()
  endforeach()
endforeach()
message(STATUS "each of the ${count} headers in detail/ compiles on its own")
