# Cross-builds for 64-bit ARM Linux (little-endian, wchar_t unsigned) with Debian's
# g++-aarch64-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(HEXCONV_LINUX_TRIPLET aarch64-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross-toolchain.cmake")
