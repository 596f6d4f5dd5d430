# Fails unless the shared library exports ParseHexNumber and nothing else.
#
#   LIBRARY  the shared library: an ELF .so, read with NM, or a Windows DLL, read with OBJDUMP
#   NM       the toolchain's nm
#   OBJDUMP  the toolchain's objdump

if(LIBRARY MATCHES "\\.dll$")
  set(tool "${OBJDUMP}")
  set(arguments -p)
  # The export table's name list: a "[Ordinal/Name Pointer] Table" heading, then "[ n] name" lines.
  set(name_pattern "^\t\\[ *[0-9]+\\] (.+)$")
else()
  set(tool "${NM}")
  set(arguments -D --defined-only)
  set(name_pattern "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
endif()
if(NOT tool OR NOT EXISTS "${tool}")
  message(FATAL_ERROR "the tool to list the exports was not found (\"${tool}\")")
endif()

execute_process(
  COMMAND "${tool}" ${arguments} "${LIBRARY}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${tool} failed (${status}): ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(exports "")
set(in_name_table FALSE)
foreach(line IN LISTS lines)
  if(LIBRARY MATCHES "\\.dll$")
    if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
      set(in_name_table TRUE)
      continue()
    elseif(line STREQUAL "")
      set(in_name_table FALSE)
    endif()
    if(NOT in_name_table)
      continue()
    endif()
  endif()
  if(line MATCHES "${name_pattern}")
    list(APPEND exports "${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT exports STREQUAL "ParseHexNumber")
  list(JOIN exports ", " exports)
  message(FATAL_ERROR "${LIBRARY} exports [${exports}], not ParseHexNumber alone")
endif()
