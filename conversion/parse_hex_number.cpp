#include <hexconv/parse_hex_number.h>

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <type_traits>

// The scan skips runs of digits sixteen units at a time with SSE2 where the target has it, unless
// the build asks for the portable form (HEXCONV_PORTABLE_SCAN), which every other target uses.
#if !defined(HEXCONV_PORTABLE_SCAN) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define HEXCONV_SCAN_WITH_SSE2 1
#include <emmintrin.h>
#endif

namespace {

struct HexDigitEntry {
  char16_t character;
  std::int32_t value;
};

constexpr std::size_t HexDigitCount = 16;
using HexDigitTable = HexDigitEntry[HexDigitCount];

// A unit's whole value, never truncated; negative units (wchar_t is signed on Linux) become large.
constexpr std::uint32_t UnitValue(wchar_t unit) {
  return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(unit));
}

// Maps 'a'-'z' (0x61-0x7A) to 'A'-'Z' and returns every other unit unchanged, non-ASCII letters
// included. The C library's towupper is not used: its answer depends on the locale and platform.
// It subtracts 0 or 0x20 in the unit's own width, which the compilers turn into vector code that
// holds as many units as it can when it runs in a loop.
constexpr wchar_t UpperCaseAscii(wchar_t unit) {
  using UnsignedUnit = std::make_unsigned_t<wchar_t>;
  constexpr UnsignedUnit caseDifference = 'a' - 'A';
  const auto value = static_cast<UnsignedUnit>(unit);
  const bool isLowerCase =
      static_cast<UnsignedUnit>(value - UnsignedUnit{'a'}) <= UnsignedUnit{'z' - 'a'};
  return static_cast<wchar_t>(value - (isLowerCase ? caseDifference : UnsignedUnit{0}));
}

// The digit table's own search: from the first entry on, the index of the first entry whose
// character equals `unit` as a whole value, or HexDigitCount when none does.
constexpr std::size_t SearchDigitTable(const HexDigitTable& table, wchar_t unit) {
  std::size_t entry = 0;
  while (entry < HexDigitCount && UnitValue(unit) != std::uint32_t{table[entry].character}) {
    ++entry;
  }
  return entry;
}

// The scan's two forms of the table, both worked out or checked when the library is compiled:
//
// - An index of the search's answer on the upper-cased unit for each unit below 0x80: the digit's
//   value, or NoDigit. The table's characters are all below 0x80, and upper-casing leaves every
//   larger unit as it is, so no larger unit is a digit. NoDigit has a bit of its own above every
//   digit's value, so the answers for several units ORed together show whether any is no digit.
// - For sixteen units at once, range tests on bytes: '0'-'9', or with the case bit set, 'a'-'f'
//   (setting it maps 'A'-'F' there). Every unit outside 0-0x7F reaches them as a byte of 0x7F or
//   above, which they must reject.
//
// DerivedFormsMatchTheTable checks all of that against the table, so that changing an entry
// fails the build.
constexpr std::uint32_t NoDigit = 16;
constexpr std::uint32_t IndexedUnitCount = 0x80;

struct DigitIndex {
  unsigned char value[IndexedUnitCount];
};
static_assert(NoDigit <= UCHAR_MAX, "every answer, NoDigit included, fits the index");

constexpr std::uint32_t SearchedValue(const HexDigitTable& table, wchar_t unit) {
  const std::size_t entry = SearchDigitTable(table, UpperCaseAscii(unit));
  return entry == HexDigitCount ? NoDigit : static_cast<std::uint32_t>(table[entry].value);
}

constexpr DigitIndex IndexDigits(const HexDigitTable& table) {
  DigitIndex index{};
  for (std::uint32_t unit = 0; unit < IndexedUnitCount; ++unit) {
    index.value[unit] =
        static_cast<unsigned char>(SearchedValue(table, static_cast<wchar_t>(unit)));
  }
  return index;
}

constexpr std::uint32_t DecimalFirst = '0';
constexpr std::uint32_t DecimalCount = 10;
constexpr std::uint32_t LetterFirst = 'a';
constexpr std::uint32_t LetterCount = 6;
constexpr std::uint32_t CaseBit = 'a' - 'A';

constexpr bool ByteInDigitRanges(std::uint32_t byte) {
  return byte - DecimalFirst < DecimalCount || (byte | CaseBit) - LetterFirst < LetterCount;
}

constexpr bool DerivedFormsMatchTheTable(const HexDigitTable& table) {
  if ((NoDigit & (NoDigit - 1)) != 0) {
    return false;
  }
  for (const HexDigitEntry& entry : table) {
    if (entry.character >= IndexedUnitCount || entry.value < 0 ||
        static_cast<std::uint32_t>(entry.value) >= NoDigit) {
      return false;
    }
  }
  for (std::uint32_t byte = 0; byte <= 0xFF; ++byte) {
    if (ByteInDigitRanges(byte) != (SearchedValue(table, static_cast<wchar_t>(byte)) != NoDigit)) {
      return false;
    }
  }
  return true;
}

// The search's answer for any unit, read from the index.
std::uint32_t DigitValueOf(const DigitIndex& index, wchar_t unit) {
  const std::uint32_t value = UnitValue(unit);
  return value < IndexedUnitCount ? index.value[value] : NoDigit;
}

// Returns a copy of the first `length` units of `text`, each upper-cased, and a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated. Copying and upper-casing are one plain loop over the counted units.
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

// "0x" or "0X" is skipped once, at the start only, and only with a second unit there to read.
std::size_t PrefixLength(const wchar_t* units, std::size_t length) {
  const bool hasPrefix = length >= 2 && units[0] == L'0' && (units[1] == L'x' || units[1] == L'X');
  return hasPrefix ? 2 : 0;
}

#ifdef HEXCONV_SCAN_WITH_SSE2
constexpr std::size_t UnitsPerVector = 16;

// Sixteen units as bytes, packed with signed saturation: a unit from 0 to 0x7F stays itself, and
// every other unit becomes a byte from 0x7F to 0xFF.
__m128i LoadSixteenUnitsAsBytes(const wchar_t* units) {
  static_assert(sizeof(wchar_t) == 2 || sizeof(wchar_t) == 4, "wide units have 16 or 32 bits");
  const auto* vectors = reinterpret_cast<const __m128i*>(units);
  if constexpr (sizeof(wchar_t) == 2) {
    return _mm_packs_epi16(_mm_loadu_si128(vectors), _mm_loadu_si128(vectors + 1));
  } else {
    const __m128i first = _mm_packs_epi32(_mm_loadu_si128(vectors), _mm_loadu_si128(vectors + 1));
    const __m128i last =
        _mm_packs_epi32(_mm_loadu_si128(vectors + 2), _mm_loadu_si128(vectors + 3));
    return _mm_packs_epi16(first, last);
  }
}

// All ones in the bytes b with first <= b < first + count, taken unsigned. SSE2 compares signed
// bytes only, so both sides are moved down by 0x80: b - first - 0x80 is below count - 0x80,
// signed, exactly when b - first is below count, unsigned.
__m128i BytesInRange(__m128i bytes, std::uint32_t first, std::uint32_t count) {
  const auto shiftedFirst = static_cast<char>(static_cast<int>(first) - 0x80);
  const auto shiftedCount = static_cast<char>(static_cast<int>(count) - 0x80);
  return _mm_cmplt_epi8(_mm_sub_epi8(bytes, _mm_set1_epi8(shiftedFirst)),
                        _mm_set1_epi8(shiftedCount));
}

// ByteInDigitRanges on sixteen units at once.
bool AllSixteenAreDigits(const wchar_t* units) {
  const __m128i bytes = LoadSixteenUnitsAsBytes(units);
  const __m128i caseSet = _mm_or_si128(bytes, _mm_set1_epi8(static_cast<char>(CaseBit)));
  const __m128i digits = _mm_or_si128(BytesInRange(bytes, DecimalFirst, DecimalCount),
                                      BytesInRange(caseSet, LetterFirst, LetterCount));
  return _mm_movemask_epi8(digits) == 0xFFFF;
}
#endif

// Each digit shifts the value four bits up, so a digit followed by eight more has left the 32 bits.
constexpr std::size_t DigitsThatFit = 8;

// A run of hex digits: how many there are, and the low 32 bits of their value.
struct DigitRun {
  std::size_t count;
  std::uint32_t value;
};

// Reads the run of hex digits, in either letter case, at the start of `units`, reading no more
// than `length` units; each digit shifts the value four bits up and puts its own in the low bits.
//
// With SSE2, vectors of digits only that lie wholly within `length` are skipped first, and the
// value is then taken from the last DigitsThatFit digits skipped on. The portable form, which
// finishes the run on every target, takes four units at a time while all four are digits, then one
// at a time. Both functions call it; `inline` has the compilers build it into each, where a call
// would cost a short text a measurable part of its time.
inline DigitRun ReadDigitRun(const wchar_t* units, std::size_t length) {
  static constexpr HexDigitTable digitTable = {
      {u'0', 0}, {u'1', 1}, {u'2', 2},  {u'3', 3},  {u'4', 4},  {u'5', 5},  {u'6', 6},  {u'7', 7},
      {u'8', 8}, {u'9', 9}, {u'A', 10}, {u'B', 11}, {u'C', 12}, {u'D', 13}, {u'E', 14}, {u'F', 15},
  };
  static_assert(DerivedFormsMatchTheTable(digitTable),
                "the index and the range tests give the digit table's answers");
  static constexpr DigitIndex digitIndex = IndexDigits(digitTable);

  std::size_t index = 0;
#ifdef HEXCONV_SCAN_WITH_SSE2
  while (length - index >= UnitsPerVector && AllSixteenAreDigits(units + index)) {
    index += UnitsPerVector;
  }
  index = index >= DigitsThatFit ? index - DigitsThatFit : 0;
#endif
  std::uint32_t value = 0;
  for (; length - index >= 4; index += 4) {
    const std::uint32_t first = DigitValueOf(digitIndex, units[index]);
    const std::uint32_t second = DigitValueOf(digitIndex, units[index + 1]);
    const std::uint32_t third = DigitValueOf(digitIndex, units[index + 2]);
    const std::uint32_t fourth = DigitValueOf(digitIndex, units[index + 3]);
    if (((first | second | third | fourth) & NoDigit) != 0) {
      break;
    }
    value = (value << 16) | (first << 12) | (second << 8) | (third << 4) | fourth;
  }
  for (; index < length; ++index) {
    const std::uint32_t digit = DigitValueOf(digitIndex, units[index]);
    if (digit == NoDigit) {
      break;
    }
    value = (value << 4) | digit;
  }
  return {index, value};
}

// The digits of a run that give its size as a number: those after its leading zeros.
std::size_t SignificantDigitCount(const wchar_t* digits, std::size_t count) {
  std::size_t zeros = 0;
  while (zeros < count && digits[zeros] == L'0') {
    ++zeros;
  }
  return count - zeros;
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
  const std::size_t length = std::wcslen(text);
  wchar_t* const workingCopy = DuplicateUpperCased(text, length);
  // Without a working copy the caller's text is read in place: the scan reads both letter cases,
  // so it finds the same digits there.
  const wchar_t* const units = workingCopy != nullptr ? workingCopy : text;
  const std::size_t digitsStart = PrefixLength(units, length);
  const DigitRun digits = ReadDigitRun(units + digitsStart, length - digitsStart);
  std::free(workingCopy);
  return AsSigned32(digits.value);
}

HexParseResult ParseHexNumberEx(const wchar_t* text, std::size_t length) {
  HexParseResult result{};
  if (length == 0) {
    return result;
  }
  const std::size_t digitsStart = PrefixLength(text, length);
  const DigitRun digits = ReadDigitRun(text + digitsStart, length - digitsStart);
  result.value = AsSigned32(digits.value);
  result.overflow = digits.count > DigitsThatFit &&
                    SignificantDigitCount(text + digitsStart, digits.count) > DigitsThatFit;
  result.digits = digits.count;
  result.end = digitsStart + digits.count;
  return result;
}
