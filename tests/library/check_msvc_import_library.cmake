# Fails unless the DLL's import library for MSVC's linker gives each public function the two names
# that 32-bit code built by MSVC's conventions calls it by, and no other function: cdecl's
# `_ParseHexNumber`, the stub that a plain call reaches, and `__imp__ParseHexNumber`, the pointer
# that a __declspec(dllimport) call reads.
#
#   NM        the toolchain's nm
#   LIBRARY   hex_conversion.lib
#   EXPECTED  the public functions (conversion/'s HEXCONV_PUBLIC_FUNCTIONS)

execute_process(COMMAND "${NM}" "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(stubs "")
set(pointers "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>": T for a stub's code, I for an import's pointer.
  if(line MATCHES "^[0-9a-f]+ T (.+)$")
    list(APPEND stubs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[0-9a-f]+ I (__imp_.+)$")
    list(APPEND pointers "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT stubs)
list(SORT pointers)

set(expected_stubs ${EXPECTED})
list(TRANSFORM expected_stubs PREPEND "_")
list(SORT expected_stubs)
set(expected_pointers ${expected_stubs})
list(TRANSFORM expected_pointers PREPEND "__imp_")
set(faults "")
if(NOT stubs STREQUAL expected_stubs)
  list(JOIN stubs ", " stubs)
  list(JOIN expected_stubs ", " expected_stubs)
  list(APPEND faults "calls [${stubs}], not [${expected_stubs}]")
endif()
if(NOT pointers STREQUAL expected_pointers)
  list(JOIN pointers ", " pointers)
  list(JOIN expected_pointers ", " expected_pointers)
  list(APPEND faults "import pointers [${pointers}], not [${expected_pointers}]")
endif()
if(faults)
  list(JOIN faults "; " faults)
  message(FATAL_ERROR "${LIBRARY} gives the ${faults}")
endif()
list(LENGTH stubs count)
message(STATUS "${LIBRARY}: both names of each of the ${count} functions, cdecl's, and no other")
