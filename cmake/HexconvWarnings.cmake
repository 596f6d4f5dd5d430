# Compiler warnings for the project's own targets, chosen by the compiler's command-line style.
# They stay PRIVATE so that consumers of the library never inherit them. Warnings become errors
# through CMake's own CMAKE_COMPILE_WARNING_AS_ERROR, which the strict presets turn on.
function(hexconv_enable_warnings target)
  if(MSVC)
    # cl.exe and clang-cl; clang-cl would read -Wall as -Weverything.
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
  endif()
endfunction()
