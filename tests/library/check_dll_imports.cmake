# Fails unless the DLL imports from Windows' own DLLs alone, KERNEL32.dll and msvcrt.dll, the C
# runtime that every Windows carries: the DLL is the one file a program needs beside itself, and a
# program built by MSVC, with MSVC's runtime, needs no MinGW-w64 runtime for it either.
#
#   OBJDUMP  the toolchain's objdump
#   LIBRARY  the DLL

execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed (${status}): ${errors}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${listing}")
set(imported "")
set(foreign "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^DLL Name: " "" name "${line}")
  list(APPEND imported "${name}")
  string(TOLOWER "${name}" lower_name)
  if(NOT lower_name MATCHES "^(kernel32|msvcrt)\\.dll$")
    list(APPEND foreign "${name}")
  endif()
endforeach()
list(JOIN imported ", " imported)
if(foreign OR imported STREQUAL "")
  message(FATAL_ERROR "${LIBRARY} imports from [${imported}], not from KERNEL32.dll and msvcrt.dll alone")
endif()
message(STATUS "${LIBRARY} imports from ${imported} alone")
