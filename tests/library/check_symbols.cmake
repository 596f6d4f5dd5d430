# Fails unless the public functions, under their plain C names, are the only names the library
# gives to the programs that link it: the only external symbols a static library defines (the
# reader's functions, which the compiler may keep out of line, have internal linkage there, so
# that no name of a caller's can replace one), or the only exports of a shared one.
#
#   LIBRARY       the library file
#   LIBRARY_TYPE  STATIC_LIBRARY or SHARED_LIBRARY
#   EXPECTED      the public functions (conversion/'s HEXCONV_PUBLIC_FUNCTIONS)
#   NM            the toolchain's nm, for archives and ELF shared libraries
#   OBJDUMP       the toolchain's objdump, for Windows DLLs

if(LIBRARY MATCHES "\\.dll$")
  set(tool "${OBJDUMP}")
  set(arguments -p)
  # The export table's name list: a "[Ordinal/Name Pointer] Table" heading, then "[ n] name" lines.
  set(name_pattern "^\t\\[ *[0-9]+\\] (.+)$")
  set(table_heading "^\\[Ordinal/Name Pointer\\] Table")
else()
  set(tool "${NM}")
  if(LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    set(arguments -D --defined-only)
  else()
    set(arguments --extern-only --defined-only)
  endif()
  # "<address> <type> <name>", the address dashes for LLVM bitcode; other lines name the members.
  set(name_pattern "^[0-9a-fA-F-]+ [A-Za-z] (.+)$")
  set(table_heading "")
endif()
if(NOT tool OR NOT EXISTS "${tool}")
  message(FATAL_ERROR "the tool to list the library's names was not found (\"${tool}\")")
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
set(names "")
set(in_table TRUE)
if(table_heading)
  set(in_table FALSE)
endif()
foreach(line IN LISTS lines)
  if(table_heading AND line MATCHES "${table_heading}")
    set(in_table TRUE)
  elseif(table_heading AND line STREQUAL "")
    set(in_table FALSE)
  elseif(in_table AND line MATCHES "${name_pattern}")
    # 32-bit x86 Windows prefixes C names with an underscore in object files.
    string(REGEX REPLACE "^_" "" name "${CMAKE_MATCH_1}")
    list(APPEND names "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)

set(expected ${EXPECTED})
list(SORT expected)
if(NOT names STREQUAL expected)
  list(JOIN names ", " names)
  list(JOIN expected ", " expected)
  message(FATAL_ERROR "${LIBRARY} gives the names [${names}], not [${expected}] alone")
endif()
