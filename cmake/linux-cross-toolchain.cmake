# What the Linux cross toolchain files share; each sets CMAKE_SYSTEM_PROCESSOR and
# HEXCONV_LINUX_TRIPLET first. Debian's g++-<triplet> cross compilers keep the target's C library
# and headers in /usr/<triplet>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${HEXCONV_LINUX_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HEXCONV_LINUX_TRIPLET}-g++)

# Libraries, headers and packages come from the target's tree only, never from the host's. A
# prefix named in CMAKE_PREFIX_PATH holds packages built for this target too (one installed from a
# build with this toolchain, say), so it joins the target's roots and find_package looks there.
set(CMAKE_FIND_ROOT_PATH /usr/${HEXCONV_LINUX_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs are linked statically, so that qemu-<processor> runs them as they are: with no -L
# pointing it at the target's dynamic loader and C library, the emulator is a single word, which
# passes unchanged through the -D options that the consumer tests hand on to their own builds.
# Static programs cannot link a shared library, so builds with these files keep BUILD_SHARED_LIBS
# off.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
