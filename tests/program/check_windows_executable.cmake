# Fails unless the program is a 32-bit x86 Windows console executable whose only DLLs are the
# system's own (and the library's, when it is built as a DLL), so that it runs with nothing else
# beside it.
#
#   OBJDUMP      the toolchain's objdump
#   PROGRAM      the executable
#   LIBRARY_DLL  optional file name of the library's DLL

cmake_policy(VERSION 3.25)

if(NOT OBJDUMP OR NOT EXISTS "${OBJDUMP}")
  message(FATAL_ERROR "objdump not found (\"${OBJDUMP}\"): set CMAKE_OBJDUMP to the toolchain's")
endif()
execute_process(
  COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE headers
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed (${status}): ${errors}")
endif()

set(failures "")
if(NOT headers MATCHES "file format pei-i386")
  string(APPEND failures "not a 32-bit x86 PE executable\n")
endif()
if(NOT headers MATCHES "\\(Windows CUI\\)")
  string(APPEND failures "not a console executable\n")
endif()
set(allowed kernel32.dll msvcrt.dll)
if(LIBRARY_DLL)
  string(TOLOWER "${LIBRARY_DLL}" library_dll)
  list(APPEND allowed "${library_dll}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
foreach(dll IN LISTS dlls)
  string(REGEX REPLACE "^DLL Name: " "" dll "${dll}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST allowed)
    string(APPEND failures "needs a DLL that is neither the system's nor the library's: ${dll}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${PROGRAM}:\n${failures}")
endif()
