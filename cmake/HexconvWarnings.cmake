# Compiler warnings for the project's own targets. They stay PRIVATE so that consumers of the
# library never inherit them.
option(HEXCONV_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(hexconv_enable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
  if(HEXCONV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
