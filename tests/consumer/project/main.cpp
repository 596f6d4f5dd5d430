#include <hexconv/parse_hex_number.h>

#include <cstdio>

int main() {
  const std::int32_t value = ParseHexNumber(L"0xabcd");
  if (value != 43981) {
    std::printf("ParseHexNumber(L\"0xabcd\") gave %d, expected 43981\n", static_cast<int>(value));
    return 1;
  }
  return 0;
}
