#include <hexconv/parse_hex_number.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <type_traits>

// The scan skips runs of digits sixteen units at a time with SSE2 where the target has it, unless
// the build asks for the portable form (HEXCONV_PORTABLE_SCAN), which every other target uses.
// This is the one place that tells them apart.
#if !defined(HEXCONV_PORTABLE_SCAN) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define HEXCONV_SCAN_WITH_SSE2 1
#include <emmintrin.h>
#endif

namespace {

// The digit table: the one definition of a hex digit. Lower-case digits are served by folding
// a-z to A-Z before the table is searched.
struct HexDigitEntry {
  char16_t character;
  std::int32_t value;
};

constexpr std::size_t HexDigitCount = 16;

constexpr HexDigitEntry DigitTable[HexDigitCount] = {
    {u'0', 0}, {u'1', 1}, {u'2', 2},  {u'3', 3},  {u'4', 4},  {u'5', 5},  {u'6', 6},  {u'7', 7},
    {u'8', 8}, {u'9', 9}, {u'A', 10}, {u'B', 11}, {u'C', 12}, {u'D', 13}, {u'E', 14}, {u'F', 15},
};

// A unit's code: its whole value, never truncated; a negative unit (char and wchar_t may be
// signed) becomes a large code, which is no digit.
template <typename Unit>
constexpr std::uint32_t CodeOf(Unit unit) {
  return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
}

// Maps 'a'-'z' (0x61-0x7A) to 'A'-'Z' and returns every other unit unchanged, non-ASCII letters
// included. The C library's towupper is not used: its answer depends on the locale and platform.
// It subtracts 0 or 0x20 in the unit's own width, which the compilers turn into vector code that
// holds as many units as it can when it runs in a loop.
template <typename Unit>
constexpr Unit UpperCaseAscii(Unit unit) {
  using Code = std::make_unsigned_t<Unit>;
  constexpr Code CaseDifference = 'a' - 'A';
  const auto code = static_cast<Code>(unit);
  const bool isLowerCase = static_cast<Code>(code - Code{'a'}) <= Code{'z' - 'a'};
  return static_cast<Unit>(code - (isLowerCase ? CaseDifference : Code{0}));
}

// The answer of a digit: its value, or NoDigit. NoDigit is a bit of its own above every digit's
// value, so the answers for several units ORed together show whether any of them is no digit.
constexpr std::uint32_t NoDigit = 16;

// The table's own search, the definition that every faster form must agree with: from the first
// entry on, the value of the first entry whose character equals the folded code, or NoDigit.
constexpr std::uint32_t SearchDigitTable(std::uint32_t code) {
  const std::uint32_t folded = UpperCaseAscii(code);
  for (const HexDigitEntry& entry : DigitTable) {
    if (folded == std::uint32_t{entry.character}) {
      return static_cast<std::uint32_t>(entry.value);
    }
  }
  return NoDigit;
}

// The scan's two forms of the table, worked out or checked when the library is compiled:
//
// - A lookup of the search's answer for every byte. The table's characters all lie below 0xFF,
//   and folding leaves every code above 0x7A as it is, so no code above 0xFF is a digit either;
//   a byte needs no test before its lookup.
// - For sixteen units at once, range tests on bytes: '0'-'9', or with the case bit set, 'a'-'f'
//   (setting it maps 'A'-'F' there). Every unit outside 0-0x7F reaches them as a byte of 0x7F or
//   above, which they must reject.
constexpr std::uint32_t LastByte = 0xFF;

struct DigitLookupArray {
  unsigned char digitOf[LastByte + 1];
};
static_assert(NoDigit <= UCHAR_MAX, "every answer, NoDigit included, fits the lookup");

constexpr DigitLookupArray MakeDigitLookup() {
  DigitLookupArray lookup{};
  for (std::uint32_t code = 0; code <= LastByte; ++code) {
    lookup.digitOf[code] = static_cast<unsigned char>(SearchDigitTable(code));
  }
  return lookup;
}

constexpr DigitLookupArray DigitLookup = MakeDigitLookup();

constexpr std::uint32_t DecimalFirst = '0';
constexpr std::uint32_t DecimalCount = 10;
constexpr std::uint32_t LetterFirst = 'a';
constexpr std::uint32_t LetterCount = 6;
constexpr std::uint32_t CaseBit = 'a' - 'A';

constexpr bool ByteInDigitRanges(std::uint32_t byte) {
  return byte - DecimalFirst < DecimalCount || (byte | CaseBit) - LetterFirst < LetterCount;
}

// The proof: NoDigit is one bit above every value, every character lies below the last byte
// (which is no digit, as no larger code is), and the lookup and the range tests give the search's
// answer for every byte.
constexpr bool DerivedFormsMatchTheTable() {
  if ((NoDigit & (NoDigit - 1)) != 0) {
    return false;
  }
  for (const HexDigitEntry& entry : DigitTable) {
    if (entry.character >= LastByte || entry.value < 0 ||
        static_cast<std::uint32_t>(entry.value) >= NoDigit) {
      return false;
    }
  }
  for (std::uint32_t code = 0; code <= LastByte; ++code) {
    if (DigitLookup.digitOf[code] != SearchDigitTable(code)) {
      return false;
    }
    if (ByteInDigitRanges(code) != (SearchDigitTable(code) != NoDigit)) {
      return false;
    }
  }
  return true;
}
static_assert(DerivedFormsMatchTheTable(),
              "the lookup and the range tests give the digit table's answers");

// The search's answer for any code: from the lookup, or NoDigit above the last byte.
constexpr std::uint32_t DigitOf(std::uint32_t code) {
  return code <= LastByte ? DigitLookup.digitOf[code] : NoDigit;
}

// Each digit shifts the value four bits up, so a digit followed by eight more has left the 32 bits.
constexpr std::size_t DigitsThatFit = 8;

// "0x" or "0X" is skipped once, at the start only, and only with a second unit there to read.
template <typename Unit>
std::size_t PrefixLength(const Unit* text, std::size_t length) {
  const bool hasPrefix =
      length >= 2 && CodeOf(text[0]) == '0' && (CodeOf(text[1]) == 'x' || CodeOf(text[1]) == 'X');
  return hasPrefix ? 2 : 0;
}

#ifdef HEXCONV_SCAN_WITH_SSE2
constexpr std::size_t VectorUnits = 16;

// Sixteen units as sixteen bytes. Bytes are loaded as they are; wider units are packed with
// signed saturation, once for 16 bits and twice for 32, so that a unit from 0 to 0x7F stays itself
// and every other unit becomes a byte from 0x7F to 0xFF.
template <typename Unit>
__m128i LoadVector(const Unit* units) {
  static_assert(sizeof(Unit) == 1 || sizeof(Unit) == 2 || sizeof(Unit) == 4,
                "units have 8, 16 or 32 bits");
  const auto* vectors = reinterpret_cast<const __m128i*>(units);
  if constexpr (sizeof(Unit) == 1) {
    return _mm_loadu_si128(vectors);
  } else if constexpr (sizeof(Unit) == 2) {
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

// ByteInDigitRanges on sixteen bytes at once.
bool AllAreDigits(__m128i bytes) {
  const __m128i caseSet = _mm_or_si128(bytes, _mm_set1_epi8(static_cast<char>(CaseBit)));
  const __m128i digits = _mm_or_si128(BytesInRange(bytes, DecimalFirst, DecimalCount),
                                      BytesInRange(caseSet, LetterFirst, LetterCount));
  return _mm_movemask_epi8(digits) == 0xFFFF;
}

// The vectors' loop stays out of line. Built into the public functions, its vector registers and
// the stack alignment they ask for (32-bit x86 realigns the stack for them) cost every call, even
// a short text's, which never fills a vector: about 15 per cent of the short mix under 32-bit
// Windows (measured with bench/).
#if defined(__GNUC__) || defined(__clang__)
#define HEXCONV_OUT_OF_LINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define HEXCONV_OUT_OF_LINE __declspec(noinline)
#else
#define HEXCONV_OUT_OF_LINE
#endif

// How many units from `first` on are covered by vectors of digits only that lie wholly within
// `length`, when at least one vector fits.
template <typename Unit>
HEXCONV_OUT_OF_LINE std::size_t SkipFullDigitVectors(const Unit* text, std::size_t first,
                                                     std::size_t length) {
  std::size_t skipped = 0;
  while (length - first - skipped >= VectorUnits &&
         AllAreDigits(LoadVector(text + first + skipped))) {
    skipped += VectorUnits;
  }
  return skipped;
}

// The SSE2 step: how many units from `first` on are covered by vectors of digits only that lie
// wholly within `length`. The portable form takes the run on from there.
template <typename Unit>
std::size_t SkipDigitVectors(const Unit* text, std::size_t first, std::size_t length) {
  return length - first >= VectorUnits ? SkipFullDigitVectors(text, first, length) : 0;
}
#else
// Without SSE2 no vector is skipped: the portable form reads the whole run.
template <typename Unit>
constexpr std::size_t SkipDigitVectors(const Unit* /*text*/, std::size_t /*first*/,
                                       std::size_t /*length*/) {
  return 0;
}
#endif

// Only the last eight digits shape the value, so after `skipped` digits the portable form starts
// eight digits back and builds the value from there.
constexpr std::size_t LastEightStart(std::size_t skipped) {
  return skipped >= DigitsThatFit ? skipped - DigitsThatFit : 0;
}

// Where a run of digits ends, and the low 32 bits of its value.
struct DigitRun {
  std::size_t end;
  std::uint32_t bits;
};

// The portable form: reads digits from `position` until the first non-digit or `length`, two
// units at a time while both are digits, then one at a time; each digit shifts the bits four up
// and puts its own value in the low four. A pair's codes are tested against the lookup's end in
// one comparison, so that a pair of wide units costs no more branches than a pair of bytes. Pairs
// read a short text faster than single units do, and wider blocks cost a short text more than
// they save (measured with bench/: the short mix and eight digits).
template <typename Unit>
DigitRun ReadDigits(const Unit* text, std::size_t position, std::size_t length) {
  std::uint32_t bits = 0;
  for (; length - position >= 2; position += 2) {
    const std::uint32_t firstCode = CodeOf(text[position]);
    const std::uint32_t secondCode = CodeOf(text[position + 1]);
    if ((firstCode | secondCode) > LastByte) {
      break;
    }
    const std::uint32_t first = DigitLookup.digitOf[firstCode];
    const std::uint32_t second = DigitLookup.digitOf[secondCode];
    if (((first | second) & NoDigit) != 0) {
      break;
    }
    bits = (bits << 8) | (first << 4) | second;
  }
  for (; position < length; ++position) {
    const std::uint32_t digit = DigitOf(CodeOf(text[position]));
    if (digit == NoDigit) {
      break;
    }
    bits = (bits << 4) | digit;
  }
  return {position, bits};
}

// The leading zeros of the digits from `first` to `end`, which add nothing to the number's size.
template <typename Unit>
std::size_t LeadingZeroCount(const Unit* text, std::size_t first, std::size_t end) {
  std::size_t position = first;
  while (position < end && CodeOf(text[position]) == '0') {
    ++position;
  }
  return position - first;
}

// Reads a 32-bit pattern as two's complement without relying on implementation-defined
// conversions.
std::int32_t AsSigned32(std::uint32_t bits) {
  constexpr std::uint32_t SignBit = 0x80000000u;
  if (bits < SignBit) {
    return static_cast<std::int32_t>(bits);
  }
  return static_cast<std::int32_t>(bits - SignBit) + INT32_MIN;
}

// The one reader of every public function, over any unit type: the prefix, the vectors of digits
// skipped, the last eight digits read, then what the caller is told. `inline` has the compilers
// build it into each public function, where a call would cost a short text a measurable part of
// its time.
template <typename Unit>
inline HexParseResult ReadHexText(const Unit* text, std::size_t length) {
  const std::size_t digitsStart = PrefixLength(text, length);
  const std::size_t skipped = SkipDigitVectors(text, digitsStart, length);
  const DigitRun run = ReadDigits(text, digitsStart + LastEightStart(skipped), length);
  const std::size_t digits = run.end - digitsStart;
  const bool overflow = digits > DigitsThatFit &&
                        digits - LeadingZeroCount(text, digitsStart, run.end) > DigitsThatFit;
  return {AsSigned32(run.bits), overflow, digits, run.end};
}

// Returns a copy of the first `length` units of `text`, each upper-cased, and a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated. Copying and upper-casing are one plain loop over the counted units.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy != nullptr) {
    for (std::size_t position = 0; position < length; ++position) {
      copy[position] = UpperCaseAscii(text[position]);
    }
    copy[length] = L'\0';
  }
  return copy;
}

}  // namespace

std::int32_t ParseHexNumber(const wchar_t* text) {
  const std::size_t length = std::wcslen(text);
  wchar_t* const workingCopy = DuplicateUpperCased(text, length);
  // Without a working copy the caller's text is read in place: the reader reads both letter
  // cases, so it finds the same digits there.
  const HexParseResult read = ReadHexText(workingCopy != nullptr ? workingCopy : text, length);
  std::free(workingCopy);
  return read.value;
}

HexParseResult ParseHexNumberEx(const wchar_t* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx8(const char* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx16(const char16_t* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx32(const char32_t* text, std::size_t length) {
  return ReadHexText(text, length);
}
