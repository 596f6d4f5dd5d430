#include <hexconv/parse_hex_number.h>

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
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

// Upper-casing a machine word's worth of units at once, as plain arithmetic on its lanes (two
// 16-bit units on 32-bit Windows, two 32-bit units on 64-bit Linux): for each lane the same answer
// as UpperCaseAscii.
using UnitWord = std::size_t;
constexpr std::size_t UnitBits = sizeof(wchar_t) * CHAR_BIT;
constexpr std::size_t UnitsPerWord = sizeof(UnitWord) / sizeof(wchar_t);
static_assert(sizeof(UnitWord) % sizeof(wchar_t) == 0, "a word holds whole units");

// `laneValue` in every lane of a word.
constexpr UnitWord InEveryLane(UnitWord laneValue) {
  UnitWord word = 0;
  for (std::size_t lane = 0; lane < UnitsPerWord; ++lane) {
    word |= laneValue << (lane * UnitBits);
  }
  return word;
}

UnitWord UpperCaseAsciiLanes(UnitWord units) {
  constexpr UnitWord topBit = UnitWord{1} << (UnitBits - 1);
  constexpr UnitWord topBits = InEveryLane(topBit);
  // With each lane's top bit cleared, adding topBit - c sets that bit exactly in the lanes whose
  // unit is at least c, and no sum carries into the next lane.
  const UnitWord low = units & ~topBits;
  const UnitWord atLeastA = low + InEveryLane(topBit - static_cast<UnitWord>(L'a'));
  const UnitWord pastZ = low + InEveryLane(topBit - static_cast<UnitWord>(L'z' + 1));
  // Units with the top bit set are no ASCII letters.
  const UnitWord lowerCase = atLeastA & ~pastZ & ~units & topBits;
  constexpr std::size_t topToCaseBit = UnitBits - 1 - 5;  // from the top bit to 0x20
  static_assert(static_cast<UnitWord>(L'a' - L'A') == UnitWord{1} << 5, "case differs by 0x20");
  return units - (lowerCase >> topToCaseBit);
}

// Returns a copy of the first `length` units of `text`, each upper-cased, plus a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated. Copying and upper-casing are one pass over the counted length, a word at a time.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy == nullptr) {
    return nullptr;
  }
  std::size_t index = 0;
  for (; length - index >= UnitsPerWord; index += UnitsPerWord) {
    UnitWord units;
    std::memcpy(&units, text + index, sizeof units);
    units = UpperCaseAsciiLanes(units);
    std::memcpy(copy + index, &units, sizeof units);
  }
  for (; index < length; ++index) {
    copy[index] = UpperCaseAscii(text[index]);
  }
  copy[length] = L'\0';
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

// A digit's value as the search gives it: the value of the entry it finds, or NoDigit when it
// finds none. The table's values are below NoDigit, a power of two, so the bits of several answers
// ORed together show whether any of them is NoDigit.
constexpr std::uint32_t NoDigit = HexDigitCount;
static_assert((NoDigit & (NoDigit - 1)) == 0, "NoDigit is a power of two");

constexpr std::uint32_t SearchedValue(const HexDigitTable& table, wchar_t unit) {
  const std::size_t entry = SearchDigitTable(table, unit);
  return entry == HexDigitCount ? NoDigit : static_cast<std::uint32_t>(table[entry].value);
}

constexpr bool ValuesAreBelowNoDigit(const HexDigitTable& table) {
  for (const HexDigitEntry& entry : table) {
    if (entry.value < 0 || static_cast<std::uint32_t>(entry.value) >= NoDigit) {
      return false;
    }
  }
  return true;
}

constexpr bool AnyIsNoDigit(std::uint32_t answersOred) {
  return (answersOred & NoDigit) != 0;
}

// The search's answers for the units below AsciiUnitCount, worked out from the table when the
// program is compiled, so that an ASCII unit costs one read instead of a search.
constexpr std::size_t AsciiUnitCount = 128;

struct AsciiDigitIndex {
  unsigned char value[AsciiUnitCount];
};
static_assert(NoDigit <= UCHAR_MAX, "every answer of the search, NoDigit included, fits");

constexpr AsciiDigitIndex IndexAsciiUnits(const HexDigitTable& table) {
  AsciiDigitIndex index{};
  for (std::size_t unit = 0; unit < AsciiUnitCount; ++unit) {
    index.value[unit] =
        static_cast<unsigned char>(SearchedValue(table, static_cast<wchar_t>(unit)));
  }
  return index;
}

// The search's answer for any unit: read from the index for ASCII units, searched for all others.
std::uint32_t DigitValueOf(const HexDigitTable& table, const AsciiDigitIndex& asciiIndex,
                           wchar_t unit) {
  const auto unitValue = static_cast<std::make_unsigned_t<wchar_t>>(unit);
  if (unitValue < AsciiUnitCount) {
    return asciiIndex.value[unitValue];
  }
  return SearchedValue(table, unit);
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
  static_assert(ValuesAreBelowNoDigit(digitTable), "every digit's value is below NoDigit");
  static constexpr AsciiDigitIndex asciiIndex = IndexAsciiUnits(digitTable);

  const std::size_t length = std::wcslen(text);
  wchar_t* workingCopy = DuplicateUpperCased(text, length);
  const bool readsCallerText = workingCopy == nullptr;
  const wchar_t* cursor = readsCallerText ? text : workingCopy;

  // The second unit is read only when the first is '0', so it is at worst the terminator.
  if (ReadUnit(cursor, readsCallerText) == L'0' && ReadUnit(cursor + 1, readsCallerText) == L'X') {
    cursor += 2;
  }

  // The scan takes the counted units four at a time while all four are digits, then one at a time
  // up to the first unit that is not; the terminator is not in the table, so it ends there.
  const wchar_t* const end = (readsCallerText ? text : workingCopy) + length;
  std::uint32_t accumulator = 0;
  for (; end - cursor >= 4; cursor += 4) {
    const std::uint32_t first =
        DigitValueOf(digitTable, asciiIndex, ReadUnit(cursor, readsCallerText));
    const std::uint32_t second =
        DigitValueOf(digitTable, asciiIndex, ReadUnit(cursor + 1, readsCallerText));
    const std::uint32_t third =
        DigitValueOf(digitTable, asciiIndex, ReadUnit(cursor + 2, readsCallerText));
    const std::uint32_t fourth =
        DigitValueOf(digitTable, asciiIndex, ReadUnit(cursor + 3, readsCallerText));
    if (AnyIsNoDigit(first | second | third | fourth)) {
      break;
    }
    accumulator = (accumulator << 16) | (first << 12) | (second << 8) | (third << 4) | fourth;
  }
  for (;; ++cursor) {
    const std::uint32_t value =
        DigitValueOf(digitTable, asciiIndex, ReadUnit(cursor, readsCallerText));
    if (value == NoDigit) {
      break;
    }
    accumulator = (accumulator << 4) | value;
  }

  std::free(workingCopy);
  return AsSigned32(accumulator);
}
