# The DLL that MinGW-w64 builds for 32-bit x86 Windows, linked by MSVC's toolchain. MinGW's import
# library, libhex_conversion.dll.a, is made for GNU ld, so the install also holds
# hex_conversion.lib, an import library for MSVC's linker, and hex_conversion.def, the exports it is
# made from, both in the library folder; hexconvConfig.cmake gives the .lib to a consumer that
# links as MSVC does. The .def lists the public functions, HEXCONV_PUBLIC_FUNCTIONS, under their
# plain C names, which are the DLL's export names; dlltool gives each the two names that MSVC's
# code calls it by, cdecl's `_ParseHexNumber` for the stub a plain call reaches and
# `__imp__ParseHexNumber` for the pointer that a __declspec(dllimport) call reads (the library
# test checks both, for every function).
#
# dlltool names the archive's members, and the symbols that tie them together, after the output
# file's path as it is given, so it runs in the output's folder and is given the bare file name:
# two builds in different folders make the same bytes.
set(HEXCONV_MSVC_IMPORT_LIBRARY hex_conversion.lib)
set(HEXCONV_MSVC_DEF hex_conversion.def)
set(msvc_dir "${PROJECT_BINARY_DIR}/msvc")
set(HEXCONV_MSVC_IMPORT_LIBRARY_FILE "${msvc_dir}/${HEXCONV_MSVC_IMPORT_LIBRARY}")
list(JOIN HEXCONV_PUBLIC_FUNCTIONS "\n  " def_exports)
file(GENERATE OUTPUT "${msvc_dir}/${HEXCONV_MSVC_DEF}"
  CONTENT "LIBRARY $<TARGET_FILE_NAME:hex_conversion>\nEXPORTS\n  ${def_exports}\n")
if(NOT CMAKE_DLLTOOL)
  message(FATAL_ERROR "The DLL's import library for MSVC needs MinGW-w64's dlltool (Debian "
    "package binutils-mingw-w64-i686), which CMake did not find as CMAKE_DLLTOOL")
endif()
add_custom_command(OUTPUT "${HEXCONV_MSVC_IMPORT_LIBRARY_FILE}"
  COMMAND "${CMAKE_DLLTOOL}" --machine i386 --input-def "${HEXCONV_MSVC_DEF}"
    --output-lib "${HEXCONV_MSVC_IMPORT_LIBRARY}"
  DEPENDS "${msvc_dir}/${HEXCONV_MSVC_DEF}"
  WORKING_DIRECTORY "${msvc_dir}"
  COMMENT "Making ${HEXCONV_MSVC_IMPORT_LIBRARY}, the DLL's import library for MSVC's linker"
  VERBATIM)
add_custom_target(hex_conversion_msvc_import_library ALL
  DEPENDS "${HEXCONV_MSVC_IMPORT_LIBRARY_FILE}")
install(FILES "${msvc_dir}/${HEXCONV_MSVC_DEF}" "${HEXCONV_MSVC_IMPORT_LIBRARY_FILE}"
  DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development)
