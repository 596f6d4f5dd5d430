# Fails unless the library's code depends on no alignment of the stack: no instruction reads or
# writes a vector on the stack (with %esp as its base; with %ebp, only the unaligned moves of four,
# eight or sixteen bytes pass), and no function realigns the stack (an and of %esp). The 32-bit
# Windows build tells GCC that the incoming stack is aligned, which Windows callers do not promise,
# so that the public functions need no realignment; this check is what keeps that true.
#
#   OBJDUMP  the toolchain's objdump
#   LIBRARY  the static library or the DLL

execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed (${status}): ${errors}")
endif()
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(function "")
set(functions 0)
set(faults "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <([^>]+)>:$")
    set(function "${CMAKE_MATCH_1}")
    math(EXPR functions "${functions} + 1")
  elseif(line MATCHES "xmm" AND line MATCHES "\\(%esp")
    list(APPEND faults "${function}: a vector on the stack:${line}")
  elseif(line MATCHES "xmm" AND line MATCHES "\\(%ebp"
      AND NOT line MATCHES "\t(movd|movq|movdqu|movups|movupd) ")
    list(APPEND faults "${function}: an aligned vector access through %ebp:${line}")
  elseif(line MATCHES "\tand +\\$0x[0-9a-f]+,%esp")
    list(APPEND faults "${function}: the stack realigned:${line}")
  endif()
endforeach()
if(functions EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} listed no function of ${LIBRARY}")
endif()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "The library's code depends on the stack's alignment:\n  ${faults}")
endif()
message(STATUS "${functions} functions: no vector on the stack, no realignment")
