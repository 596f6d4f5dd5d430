/* Included first by every compile in MSVC's mode against MinGW-w64's headers (clang's -include,
   clang-cl's /FI): .ci/msvc-mode-setup and cmake/toolchain-clang-cl-i686.cmake. Clang claims
   GCC's version there, so that those headers take their GCC branches, and so _mingw.h defines
   __forceinline as a macro (inline with GCC's always_inline); MSVC, and clang in its mode, have
   the keyword, which the code compiled in that mode means. */
#include <_mingw.h>
#undef __forceinline
