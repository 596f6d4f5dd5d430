#ifndef HEXCONV_TESTS_REFERENCE_READ_H
#define HEXCONV_TESTS_REFERENCE_READ_H

// The contract of ParseHexNumberEx, ParseHexNumber64Ex and their families, as
// <hexconv/parse_hex_number.h> states it, written apart from the library and as plainly as it can
// be said, for the unit tests and the fuzz target to check every form against.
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

// The digits after the optional prefix: where they start and end, the low 64 bits of their value,
// and how many there are after the leading zeros.
struct Digits {
  std::size_t start;
  std::size_t end;
  std::uint64_t bits;
  std::size_t significant;
};

template <typename Unit>
Digits ScanDigits(const Unit* text, std::size_t length) {
  Digits digits{0, 0, 0, 0};
  if (length >= 2 && CodeOf(text[0]) == '0' && (CodeOf(text[1]) == 'x' || CodeOf(text[1]) == 'X')) {
    digits.start = 2;
  }
  std::size_t position = digits.start;
  for (; position < length && DigitValue(CodeOf(text[position])) >= 0; ++position) {
    const int digit = DigitValue(CodeOf(text[position]));
    digits.bits = (digits.bits << 4) | static_cast<std::uint64_t>(digit);
    if (digits.significant > 0 || digit != 0) {
      ++digits.significant;
    }
  }
  digits.end = position;
  return digits;
}

// The 32-bit family's answer: the low 32 bits, and more than eight digits after the leading zeros
// overflow.
template <typename Unit>
HexParseResult ReadHex(const Unit* text, std::size_t length) {
  const Digits digits = ScanDigits(text, length);
  const auto bits = static_cast<std::uint32_t>(digits.bits);
  HexParseResult result{};
  std::memcpy(&result.value, &bits, sizeof result.value);
  result.overflow = digits.significant > 8;
  result.digits = digits.end - digits.start;
  result.end = digits.end;
  return result;
}

// The 64-bit family's answer: the low 64 bits, and more than sixteen digits after the leading
// zeros overflow.
template <typename Unit>
HexParseResult64 ReadHex64(const Unit* text, std::size_t length) {
  const Digits digits = ScanDigits(text, length);
  HexParseResult64 result{};
  std::memcpy(&result.value, &digits.bits, sizeof result.value);
  result.overflow = digits.significant > 16;
  result.digits = digits.end - digits.start;
  result.end = digits.end;
  return result;
}

// What ParseHexListEx and its family tell, and the values they store: the contract's loop, each
// number read by ReadHex (32-bit values) or ReadHex64 (64-bit ones) at its position, stored when
// it has digits, and followed on past one separator.
struct ListRead {
  std::size_t count;
  std::size_t end;
  std::size_t overflows;
};

template <typename Unit, typename Value>
ListRead ReadHexList(const Unit* text, std::size_t length, Unit separator, Value* values,
                     std::size_t capacity) {
  ListRead list{0, 0, 0};
  while (list.count < capacity) {
    std::int64_t value = 0;
    bool overflow = false;
    std::size_t digits = 0;
    std::size_t end = 0;
    if constexpr (sizeof(Value) == 8) {
      const HexParseResult64 read = ReadHex64(text + list.end, length - list.end);
      value = read.value;
      overflow = read.overflow;
      digits = read.digits;
      end = read.end;
    } else {
      const HexParseResult read = ReadHex(text + list.end, length - list.end);
      value = read.value;
      overflow = read.overflow;
      digits = read.digits;
      end = read.end;
    }
    if (digits == 0) {
      break;
    }
    values[list.count++] = static_cast<Value>(value);
    list.overflows += overflow ? 1 : 0;
    list.end += end;
    if (list.end == length || CodeOf(text[list.end]) != CodeOf(separator)) {
      break;
    }
    ++list.end;
  }
  return list;
}

}  // namespace hexconv_reference

#endif
