# Fails unless the library's code is safe on a stack that Windows callers align to 4 bytes only,
# and its single-number functions do not realign it. The 32-bit Windows build tells GCC, for the
# single readers' source, that the incoming stack is aligned, so that their public functions need
# no realignment (conversion/CMakeLists.txt); this check is what keeps that promise harmless:
#
# - a function that reads or writes a vector on the stack (through %esp, or other than with an
#   unaligned move through %ebp) must realign the stack itself (an and of %esp) first, as GCC does
#   where it is told nothing (the list functions' source);
# - ParseHexNumber and its family (ParseHexNumber*) must not realign the stack at all.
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
list(APPEND lines "0 <end of listing>:")
set(function "")
set(functions 0)
set(realigns FALSE)
set(onTheStack "")
set(faults "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <([^>]+)>:$")
    # The next function's name, kept before another match overwrites CMAKE_MATCH_1.
    set(next "${CMAKE_MATCH_1}")
    if(onTheStack AND NOT realigns)
      list(APPEND faults "${function}: a vector on a stack it does not align:${onTheStack}")
    endif()
    if(realigns AND function MATCHES "^_?ParseHexNumber")
      list(APPEND faults "${function}: the stack realigned")
    endif()
    set(function "${next}")
    math(EXPR functions "${functions} + 1")
    set(realigns FALSE)
    set(onTheStack "")
  elseif(line MATCHES "\tand +\\$0x[0-9a-f]+,%esp")
    set(realigns TRUE)
  elseif(line MATCHES "xmm" AND (line MATCHES "\\(%esp" OR (line MATCHES "\\(%ebp"
      AND NOT line MATCHES "\t(movd|movq|movdqu|movups|movupd) ")))
    string(APPEND onTheStack "\n    ${line}")
  endif()
endforeach()
if(functions LESS 2)
  message(FATAL_ERROR "${OBJDUMP} listed no function of ${LIBRARY}")
endif()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "The library's code depends on the stack's alignment:\n  ${faults}")
endif()
message(STATUS "${functions} functions: vectors on the stack only where it is aligned, and no "
  "realignment in ParseHexNumber's family")
