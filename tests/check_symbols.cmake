# Fails unless every external symbol that the library defines is ParseHexNumber or lies in the
# hexconv namespace.
#
#   NM       the toolchain's nm
#   LIBRARY  the library file

execute_process(
  COMMAND "${NM}" -C --extern-only --defined-only "${LIBRARY}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed (${status}): ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(public "")
set(foreign "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>", the address dashes for LLVM bitcode; other lines name the members.
  if(NOT line MATCHES "^[0-9a-fA-F-]+ [A-Za-z] (.+)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  if(name MATCHES "^_?ParseHexNumber($|\\()")
    list(APPEND public "${name}")
  elseif(NOT name MATCHES "^hexconv::")
    list(APPEND foreign "${name}")
  endif()
endforeach()

if(NOT public)
  message(FATAL_ERROR "ParseHexNumber is not among the library's symbols:\n${listing}")
endif()
if(foreign)
  list(JOIN foreign "\n  " foreign)
  message(FATAL_ERROR "global names besides ParseHexNumber:\n  ${foreign}")
endif()
