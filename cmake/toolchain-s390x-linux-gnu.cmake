# Cross-builds for 64-bit IBM Z Linux (big-endian) with Debian's g++-s390x-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(HEXCONV_LINUX_TRIPLET s390x-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross-toolchain.cmake")
