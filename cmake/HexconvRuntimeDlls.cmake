# On Windows a program finds the DLLs it links only beside itself (or on PATH). When the library is
# built as a DLL, hexconv_copy_runtime_dlls(<target>) copies it next to the executable of a target
# that links it, after each build, so that the program runs from the build tree.
function(hexconv_copy_runtime_dlls target)
  if(WIN32 AND HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different
        $<TARGET_RUNTIME_DLLS:${target}> $<TARGET_FILE_DIR:${target}>
      COMMAND_EXPAND_LISTS)
  endif()
endfunction()
