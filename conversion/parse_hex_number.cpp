#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdlib>
#include <cwchar>

#include "wide_string.h"

namespace {

using hexconv::detail::DuplicateWideString;
using hexconv::detail::UpperCaseAscii;
using hexconv::detail::UpperCaseAsciiInPlace;

struct HexDigitEntry {
  char16_t character;
  std::int32_t value;
};

constexpr std::size_t HexDigitCount = 16;

// Searches the table from its first entry and returns the index of the first entry whose character
// equals `unit` as a whole value, or HexDigitCount when none does.
std::size_t FindDigitEntry(const HexDigitEntry (&table)[HexDigitCount], wchar_t unit) {
  std::size_t index = 0;
  while (index < HexDigitCount && table[index].character != unit) {
    ++index;
  }
  return index;
}

// The units to scan are either the upper-cased working copy or, when no copy could be allocated,
// the caller's own text, folded one unit at a time as it is read.
wchar_t ReadUnit(const wchar_t* at, bool foldCase) {
  return foldCase ? UpperCaseAscii(*at) : *at;
}

// Reads a 32-bit pattern as two's complement without relying on implementation-defined
// conversions.
std::int32_t AsSigned32(std::uint32_t bits) {
  constexpr std::uint32_t signBit = 0x80000000u;
  if (bits < signBit) {
    return static_cast<std::int32_t>(bits);
  }
  return static_cast<std::int32_t>(bits - signBit) + INT32_MIN;
}

}  // namespace

std::int32_t ParseHexNumber(const wchar_t* text) {
  constexpr HexDigitEntry digitTable[HexDigitCount] = {
      {u'0', 0}, {u'1', 1}, {u'2', 2},  {u'3', 3},  {u'4', 4},  {u'5', 5},  {u'6', 6},  {u'7', 7},
      {u'8', 8}, {u'9', 9}, {u'A', 10}, {u'B', 11}, {u'C', 12}, {u'D', 13}, {u'E', 14}, {u'F', 15},
  };

  const std::size_t length = std::wcslen(text);
  wchar_t* workingCopy = DuplicateWideString(text, length);
  const bool foldCase = workingCopy == nullptr;
  if (!foldCase) {
    UpperCaseAsciiInPlace(workingCopy);
  }
  const wchar_t* cursor = foldCase ? text : workingCopy;

  // The second unit is read only when the first is '0', so it is at worst the terminator.
  if (ReadUnit(cursor, foldCase) == L'0' && ReadUnit(cursor + 1, foldCase) == L'X') {
    cursor += 2;
  }

  // The terminator is not in the table, so the scan also ends there.
  std::uint32_t accumulator = 0;
  for (;; ++cursor) {
    const std::size_t entry = FindDigitEntry(digitTable, ReadUnit(cursor, foldCase));
    if (entry == HexDigitCount) {
      break;
    }
    accumulator = (accumulator << 4) | static_cast<std::uint32_t>(digitTable[entry].value);
  }

  std::free(workingCopy);
  return AsSigned32(accumulator);
}
