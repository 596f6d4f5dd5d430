/*
 * Exits 0 when the library reads 0x7f as 7 * 16 + 15 = 127, and 1 otherwise.
 */
#include <parse_hex_number.h>

int main() {
  return ParseHexNumber(L"0x7f") == 127 ? 0 : 1;
}
