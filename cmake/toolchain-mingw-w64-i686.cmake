# Cross-builds for 32-bit x86 Windows with Debian's MinGW-w64 compilers and runs what it builds
# under Wine. The POSIX-threads variant of the compilers is used because the default one has no
# std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(HEXCONV_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${HEXCONV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HEXCONV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HEXCONV_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HEXCONV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A static runtime lets the executables run with no MinGW DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(HEXCONV_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HEXCONV_WINE})
