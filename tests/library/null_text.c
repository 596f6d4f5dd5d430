/* Passes a literal null to ParseHexNumber, which GCC and clang must warn about (-Wnonnull). The
   warning is the point, so clang-tidy, which would report it as a finding, is told to let it be. */
#include <hexconv/parse_hex_number.h>

#include <stddef.h>

#ifdef __clang_analyzer__
#pragma clang diagnostic ignored "-Wnonnull"
#endif

int main(void) {
  return (int)ParseHexNumber(NULL);
}
