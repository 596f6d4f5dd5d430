# Builds for 32-bit x86 Windows by MSVC's conventions on Debian, which has no MSVC: clang-cl
# compiles as cl.exe does (its command line, _MSC_VER, Microsoft's C++ ABI), lld-link links as
# link.exe does, and MinGW-w64's headers, start-up object and import libraries stand in for MSVC's
# and the Windows SDK's. CMake takes the compiler for MSVC's kind (MSVC is set, and the compilers'
# front-end variant is MSVC), as it takes clang-cl on Windows. It is the setting of
# .ci/msvc-mode-setup, which says why each flag is there, in clang-cl's spelling; CI builds a
# consumer of the DLL's ZIP with it (.ci/check-msvc-dll). Needs Debian's clang-tools-14 (clang-cl),
# lld, llvm and g++-mingw-w64-i686.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# Debian names clang-cl after its version.
find_program(HEXCONV_CLANG_CL NAMES clang-cl clang-cl-14 REQUIRED)
find_program(HEXCONV_LLD_LINK NAMES lld-link REQUIRED)
find_program(HEXCONV_LLVM_LIB NAMES llvm-lib REQUIRED)
set(CMAKE_C_COMPILER "${HEXCONV_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${HEXCONV_CLANG_CL}")
set(CMAKE_C_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_LINKER "${HEXCONV_LLD_LINK}")
set(CMAKE_AR "${HEXCONV_LLVM_LIB}")

# MinGW-w64's C headers and libraries, and the libstdc++ headers of its g++, beside its libgcc.
set(mingw /usr/i686-w64-mingw32)
find_program(HEXCONV_MINGW_GXX NAMES i686-w64-mingw32-g++-posix REQUIRED)
execute_process(COMMAND "${HEXCONV_MINGW_GXX}" -print-libgcc-file-name
  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH gcc_dir)

# /X: no folder from an INCLUDE variable; /GS-: no buffer check, whose cookie is vcruntime's.
set(flags "-fgnuc-version=4.2.1 /D_X86_ /DUSE_NO_MINGW_SETJMP_TWO_ARGS /X /GS-")
string(APPEND flags " /imsvc${gcc_dir}/include/c++ /imsvc${gcc_dir}/include/c++/i686-w64-mingw32")
string(APPEND flags " /imsvc${mingw}/include /FI${CMAKE_CURRENT_LIST_DIR}/msvc-mode-prelude.h")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")

# The import library of what clang's C++ objects take from msvcrt.dll beyond MinGW's, made in the
# build folder. Every program links MinGW's start-up object and libraries in place of MSVC's default
# libraries, given among the linker's flags (lld-link, as link.exe, takes inputs in any order), where
# CMake's check of the compilers links them too. No manifest: nothing here would embed it.
execute_process(
  COMMAND "${HEXCONV_LLD_LINK}" /nologo /machine:x86
    "/def:${CMAKE_CURRENT_LIST_DIR}/msvc-mode-msvcrt-cxx.def"
    "/out:${CMAKE_BINARY_DIR}/msvc-mode-msvcrt-cxx.lib"
  COMMAND_ERROR_IS_FATAL ANY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "/safeseh:no /nodefaultlib /manifest:no /entry:mainCRTStartup")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
  " /alternatename:__image_base__=___ImageBase /alternatename:___std_terminate=?terminate@@YAXXZ")
foreach(input crt2.o libmingw32.a libmingwex.a libmsvcrt.a)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " ${mingw}/lib/${input}")
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " ${CMAKE_BINARY_DIR}/msvc-mode-msvcrt-cxx.lib")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " ${mingw}/lib/libkernel32.a ${gcc_dir}/libgcc.a")
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "Libraries linked by every C program")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "Libraries linked by every C++ program")

# Libraries, headers and packages come from the target's roots only, never from the host's; a
# prefix named in CMAKE_PREFIX_PATH (an unpacked ZIP) is one of them.
set(CMAKE_FIND_ROOT_PATH ${mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
