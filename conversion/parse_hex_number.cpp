#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <type_traits>

#include "wide_string.h"

namespace {

using hexconv::detail::DuplicateUpperCased;
using hexconv::detail::UpperCaseAscii;

struct HexDigitEntry {
  char16_t character;
  std::int32_t value;
};

constexpr std::size_t HexDigitCount = 16;
using HexDigitTable = HexDigitEntry[HexDigitCount];

// Searches the table from its first entry and returns the index of the first entry whose character
// equals `unit` as a whole value, or HexDigitCount when none does.
constexpr std::size_t FindDigitEntry(const HexDigitTable& table, wchar_t unit) {
  std::size_t index = 0;
  while (index < HexDigitCount && table[index].character != unit) {
    ++index;
  }
  return index;
}

// The answers of FindDigitEntry for the units below AsciiUnitCount, worked out from the table
// when the program is compiled, so that a digit costs one read instead of a search.
constexpr std::size_t AsciiUnitCount = 128;

struct AsciiDigitIndex {
  unsigned char entry[AsciiUnitCount];
};

constexpr AsciiDigitIndex IndexAsciiUnits(const HexDigitTable& table) {
  AsciiDigitIndex index{};
  for (std::size_t unit = 0; unit < AsciiUnitCount; ++unit) {
    index.entry[unit] =
        static_cast<unsigned char>(FindDigitEntry(table, static_cast<wchar_t>(unit)));
  }
  return index;
}

// Gives FindDigitEntry's answer for every unit: from the index for ASCII units, from the search
// itself for all others.
std::size_t LookUpDigitEntry(const HexDigitTable& table, const AsciiDigitIndex& asciiIndex,
                             wchar_t unit) {
  const auto unitValue = static_cast<std::make_unsigned_t<wchar_t>>(unit);
  if (unitValue < AsciiUnitCount) {
    return asciiIndex.entry[unitValue];
  }
  return FindDigitEntry(table, unit);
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
  static constexpr HexDigitTable digitTable = {
      {u'0', 0}, {u'1', 1}, {u'2', 2},  {u'3', 3},  {u'4', 4},  {u'5', 5},  {u'6', 6},  {u'7', 7},
      {u'8', 8}, {u'9', 9}, {u'A', 10}, {u'B', 11}, {u'C', 12}, {u'D', 13}, {u'E', 14}, {u'F', 15},
  };
  static constexpr AsciiDigitIndex asciiIndex = IndexAsciiUnits(digitTable);

  const std::size_t length = std::wcslen(text);
  wchar_t* workingCopy = DuplicateUpperCased(text, length);
  const bool foldCase = workingCopy == nullptr;
  const wchar_t* cursor = foldCase ? text : workingCopy;

  // The second unit is read only when the first is '0', so it is at worst the terminator.
  if (ReadUnit(cursor, foldCase) == L'0' && ReadUnit(cursor + 1, foldCase) == L'X') {
    cursor += 2;
  }

  // The terminator is not in the table, so the scan also ends there.
  std::uint32_t accumulator = 0;
  for (std::size_t entry = LookUpDigitEntry(digitTable, asciiIndex, ReadUnit(cursor, foldCase));
       entry != HexDigitCount;
       entry = LookUpDigitEntry(digitTable, asciiIndex, ReadUnit(++cursor, foldCase))) {
    accumulator = (accumulator << 4) | static_cast<std::uint32_t>(digitTable[entry].value);
  }

  std::free(workingCopy);
  return AsSigned32(accumulator);
}
