# Cross-builds for 32-bit x86 Windows with Debian's MinGW-w64 compilers. The POSIX-threads variant of
# the compilers is used because the default one has no std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(HEXCONV_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${HEXCONV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HEXCONV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HEXCONV_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the MinGW-w64 tree only, never from the host's. A
# prefix named in CMAKE_PREFIX_PATH holds packages built for this target too (one installed from a
# build with this toolchain, say), so it joins the target's roots and find_package looks there.
set(CMAKE_FIND_ROOT_PATH /usr/${HEXCONV_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target is x86 with SSE2, which every Windows still supported requires (and which MSVC's
# 32-bit builds assume by default, /arch:SSE2): the compilers may use it, and the scan does.
set(CMAKE_C_FLAGS_INIT "-msse2")
set(CMAKE_CXX_FLAGS_INIT "-msse2")

# A static runtime lets the executables, and the library when built as a DLL, run with no MinGW
# DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
