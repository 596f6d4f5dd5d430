#ifndef HEXCONV_TESTS_REFERENCE_READ_H
#define HEXCONV_TESTS_REFERENCE_READ_H

// The contract of ParseHexNumberEx and its family, as <hexconv/parse_hex_number.h> states it,
// written apart from the library and as plainly as it can be said, for the unit tests and the fuzz
// target to check every form against.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace hexconv_reference {

// The unit's whole value: a negative char or wchar_t is a large code, never a digit.
template <typename Unit>
std::uint32_t CodeOf(Unit unit) {
  return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
}

// The value of a hex digit, or -1 for any other code.
inline int DigitValue(std::uint32_t code) {
  if (code >= '0' && code <= '9') {
    return static_cast<int>(code - '0');
  }
  if (code >= 'A' && code <= 'F') {
    return static_cast<int>(code - 'A') + 10;
  }
  if (code >= 'a' && code <= 'f') {
    return static_cast<int>(code - 'a') + 10;
  }
  return -1;
}

template <typename Unit>
HexParseResult ReadHex(const Unit* text, std::size_t length) {
  std::size_t position = 0;
  if (length >= 2 && CodeOf(text[0]) == '0' && (CodeOf(text[1]) == 'x' || CodeOf(text[1]) == 'X')) {
    position = 2;
  }
  const std::size_t digitsStart = position;
  std::uint32_t bits = 0;
  std::size_t significantDigits = 0;
  for (; position < length && DigitValue(CodeOf(text[position])) >= 0; ++position) {
    const int digit = DigitValue(CodeOf(text[position]));
    bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    if (significantDigits > 0 || digit != 0) {
      ++significantDigits;
    }
  }
  HexParseResult result{};
  std::memcpy(&result.value, &bits, sizeof result.value);
  result.overflow = significantDigits > 8;
  result.digits = position - digitsStart;
  result.end = position;
  return result;
}

}  // namespace hexconv_reference

#endif
