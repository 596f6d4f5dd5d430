/* Passes a literal null to ParseHexNumber, which GCC and clang must warn about (-Wnonnull). */
#include <hexconv/parse_hex_number.h>

#include <stddef.h>

int main(void) {
  return (int)ParseHexNumber(NULL);
}
