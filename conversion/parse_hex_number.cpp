#include <hexconv/parse_hex_number.h>

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <type_traits>

namespace {

struct HexDigitEntry {
  char16_t character;
  std::int32_t value;
};

constexpr std::size_t HexDigitCount = 16;
using HexDigitTable = HexDigitEntry[HexDigitCount];

// Maps 'a'-'z' (0x61-0x7A) to 'A'-'Z' and returns every other unit unchanged, non-ASCII letters
// included. The C library's towupper is not used: its answer depends on the locale and platform.
wchar_t UpperCaseAscii(wchar_t unit) {
  return (unit >= L'a' && unit <= L'z') ? static_cast<wchar_t>(unit - (L'a' - L'A')) : unit;
}

// Returns a copy of the first `length` units of `text`, each upper-cased, plus a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated. Copying and upper-casing are one pass over the counted length.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy != nullptr) {
    for (std::size_t index = 0; index < length; ++index) {
      copy[index] = UpperCaseAscii(text[index]);
    }
    copy[length] = L'\0';
  }
  return copy;
}

// The digit table's own search: from the first entry on, the index of the first entry whose
// character equals `unit` as a whole value, or HexDigitCount when none does.
constexpr std::size_t SearchDigitTable(const HexDigitTable& table, wchar_t unit) {
  std::size_t index = 0;
  while (index < HexDigitCount && table[index].character != unit) {
    ++index;
  }
  return index;
}

// The search's answers for the units below AsciiUnitCount, worked out from the table when the
// program is compiled, so that an ASCII unit costs one read instead of a search.
constexpr std::size_t AsciiUnitCount = 128;

struct AsciiDigitIndex {
  unsigned char entry[AsciiUnitCount];
};
static_assert(HexDigitCount <= UCHAR_MAX, "every answer of the search, 'none' included, fits");

constexpr AsciiDigitIndex IndexAsciiUnits(const HexDigitTable& table) {
  AsciiDigitIndex index{};
  for (std::size_t unit = 0; unit < AsciiUnitCount; ++unit) {
    index.entry[unit] =
        static_cast<unsigned char>(SearchDigitTable(table, static_cast<wchar_t>(unit)));
  }
  return index;
}

// The search's answer for any unit: read from the index for ASCII units, searched for all others.
std::size_t DigitEntryOf(const HexDigitTable& table, const AsciiDigitIndex& asciiIndex,
                         wchar_t unit) {
  const auto unitValue = static_cast<std::make_unsigned_t<wchar_t>>(unit);
  if (unitValue < AsciiUnitCount) {
    return asciiIndex.entry[unitValue];
  }
  return SearchDigitTable(table, unit);
}

// The units to scan are either the upper-cased working copy or, when no copy could be allocated,
// the caller's own text, folded one unit at a time as it is read.
wchar_t ReadUnit(const wchar_t* at, bool readsCallerText) {
  return readsCallerText ? UpperCaseAscii(*at) : *at;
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
  const bool readsCallerText = workingCopy == nullptr;
  const wchar_t* cursor = readsCallerText ? text : workingCopy;

  // The second unit is read only when the first is '0', so it is at worst the terminator.
  if (ReadUnit(cursor, readsCallerText) == L'0' && ReadUnit(cursor + 1, readsCallerText) == L'X') {
    cursor += 2;
  }

  // The terminator is not in the table, so the scan also ends there.
  std::uint32_t accumulator = 0;
  for (;; ++cursor) {
    const std::size_t entry =
        DigitEntryOf(digitTable, asciiIndex, ReadUnit(cursor, readsCallerText));
    if (entry == HexDigitCount) {
      break;
    }
    accumulator = (accumulator << 4) | static_cast<std::uint32_t>(digitTable[entry].value);
  }

  std::free(workingCopy);
  return AsSigned32(accumulator);
}
