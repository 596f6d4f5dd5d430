#ifndef HEXCONV_DETAIL_READ_HEX_TEXT_H
#define HEXCONV_DETAIL_READ_HEX_TEXT_H

// The reader behind every public function, as templates over the unit type and over the form of
// the scan (PortableScan, and Sse2Scan where the target has SSE2): the library's C functions are
// compiled from it, and <hexconv/parse_hex_number.h> includes it so that the C++ overloads read
// inline, in the caller. Nothing in hexconv::detail is part of the library's API: its names, forms
// and behaviour may change in any release. Include <hexconv/parse_hex_number.h>, not this header.
#ifndef HEXCONV_PARSE_HEX_NUMBER_H
#error "include <hexconv/parse_hex_number.h>, which includes this header"
#endif

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The scan has two forms: a portable one, which reads sixteen units as two 64-bit words, and one
// that reads them as one SSE2 vector, built where the target has SSE2. This is the one place that
// tells whether it does.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define HEXCONV_SCAN_WITH_SSE2 1
#include <emmintrin.h>
#endif

// Counting trailing zeros: C++20's <bit> where the library has it, else the compiler's own
// instruction, else a plain loop. This is the one place that chooses.
#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif
#if defined(__cpp_lib_bitops)
#include <bit>
#define HEXCONV_CTZ_WITH_BIT 1
#elif defined(__GNUC__) || defined(__clang__)
#define HEXCONV_CTZ_WITH_BUILTIN 1
#elif defined(_MSC_VER)
#include <intrin.h>
#define HEXCONV_CTZ_WITH_BITSCAN 1
#endif

// The reader is built into the code that calls it, as the C++ overloads' callers want it (a call
// and its result through memory cost a short text more than the reading): forced, since compilers
// otherwise keep it out of line where the calls are many.
#if defined(__GNUC__) || defined(__clang__)
#define HEXCONV_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define HEXCONV_ALWAYS_INLINE __forceinline
#else
#define HEXCONV_ALWAYS_INLINE inline
#endif

namespace hexconv::detail {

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

// The answer of the table's search for a code that is no digit.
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

// What the scan derives from the table, worked out or checked when the library is compiled.
//
// - Every unit is read as one byte: a unit from 0 to 0x7F as itself, and every other unit as a
//   byte from 0x7F to 0xFF, which no digit is. The table's characters all lie below 0x7F, and
//   folding leaves every code above 0x7A as it is, so no code from 0x7F on is a digit.
// - A byte is a digit when it lies in '0'-'9' or, with the case bit set, in 'a'-'f' (setting it
//   maps 'A'-'F' there); the scan tests sixteen bytes at once against these ranges.
// - A digit byte's value is what is left of it with only the bits 0x4F kept: 0-9 for '0'-'9',
//   and for both cases of the letters 0x41-0x46, from which 'A' - 10 is taken. The scan works it
//   out for sixteen bytes at once, with the bytes that are no digits cleared first, and joins the
//   values by shifts and masks.
constexpr std::uint32_t LastAscii = 0x7F;
constexpr std::uint32_t LastByte = 0xFF;
constexpr std::uint32_t DecimalFirst = '0';
constexpr std::uint32_t DecimalCount = 10;
constexpr std::uint32_t LetterFirst = 'a';
constexpr std::uint32_t LetterCount = 6;
constexpr std::uint32_t CaseBit = 'a' - 'A';
constexpr std::uint32_t DigitBitsKept = 0x4F;
constexpr std::uint32_t LetterValueOffset = 'A' - 10;

constexpr bool ByteInDigitRanges(std::uint32_t byte) {
  return byte - DecimalFirst < DecimalCount || (byte | CaseBit) - LetterFirst < LetterCount;
}

constexpr std::uint32_t NibbleOfDigitByte(std::uint32_t byte) {
  const std::uint32_t kept = byte & DigitBitsKept;
  return kept >= DecimalCount ? kept - LetterValueOffset : kept;
}

// A unit as the byte that the scan tests: itself up to the last byte, and the last byte, which is
// no digit, above it.
template <typename Unit>
constexpr std::uint32_t ByteOf(Unit unit) {
  const std::uint32_t code = CodeOf(unit);
  return code <= LastByte ? code : LastByte;
}

// The proof: every character lies below the last ASCII code, and for every byte the range tests
// and the value arithmetic give the search's answer, and folding leaves the bytes from 0x7B on
// as they are.
constexpr bool DerivedFormsMatchTheTable() {
  for (const HexDigitEntry& entry : DigitTable) {
    if (entry.character >= LastAscii || entry.value < 0 ||
        static_cast<std::uint32_t>(entry.value) >= NoDigit) {
      return false;
    }
  }
  for (std::uint32_t code = 0; code <= LastByte; ++code) {
    const std::uint32_t digit = SearchDigitTable(code);
    if (ByteInDigitRanges(code) != (digit != NoDigit)) {
      return false;
    }
    if (digit != NoDigit && NibbleOfDigitByte(code) != digit) {
      return false;
    }
    if (code > 'z' && UpperCaseAscii(code) != code) {
      return false;
    }
  }
  return true;
}
static_assert(DerivedFormsMatchTheTable(),
              "the range tests and the value arithmetic give the digit table's answers");

// The index of the lowest set bit of `bits`, which is not zero.
#if defined(HEXCONV_CTZ_WITH_BIT)
constexpr std::size_t CountTrailingZeros(std::uint32_t bits) {
  return static_cast<std::size_t>(std::countr_zero(bits));
}
#elif defined(HEXCONV_CTZ_WITH_BUILTIN)
constexpr std::size_t CountTrailingZeros(std::uint32_t bits) {
  static_assert(sizeof(unsigned int) >= sizeof(std::uint32_t), "__builtin_ctz takes 32 bits");
  return static_cast<std::size_t>(__builtin_ctz(bits));
}
#elif defined(HEXCONV_CTZ_WITH_BITSCAN)
inline std::size_t CountTrailingZeros(std::uint32_t bits) {
  unsigned long index = 0;
  _BitScanForward(&index, bits);
  return static_cast<std::size_t>(index);
}
#else
constexpr std::size_t CountTrailingZeros(std::uint32_t bits) {
  std::size_t count = 0;
  for (; (bits & 1u) == 0; bits >>= 1) {
    ++count;
  }
  return count;
}
#endif

// The scan reads a block of sixteen units at once: where the run of digits in it ends, and the
// value of its sixteen digits. A text that has fewer units left is read as a block with zero
// bytes, no digits, after its last unit.
constexpr std::size_t BlockUnits = 16;

// Each digit shifts the value four bits up, so a digit followed by eight more has left the 32 bits.
constexpr std::size_t DigitsThatFit = 8;

// The stops of a block: bit i set when unit i is no digit.
constexpr std::uint32_t NoStops = 0;

// One to three units (`count`) as the low bytes of a word, the first lowest: units 0, count / 2
// and count - 1 are placed where they belong, and where two of them are the same unit they put the
// same byte in the same place.
template <typename Unit>
constexpr std::uint32_t BytesOfOneToThreeUnits(const Unit* units, std::size_t count) {
  const std::size_t middle = count / 2;
  const std::size_t last = count - 1;
  return ByteOf(units[0]) | (ByteOf(units[middle]) << (8 * middle)) |
         (ByteOf(units[last]) << (8 * last));
}

// The value bits of a run of `run` digits (at most fifteen) from the bits of its block, and
// whether its value exceeds 32 bits.
struct RunValue {
  std::uint32_t bits;
  bool overflow;
};

#ifdef HEXCONV_SCAN_WITH_SSE2
// The SSE2 form: a block is sixteen bytes in a vector, the first unit in the lowest byte.
struct Sse2Scan {};

// Sixteen, eight or four units as bytes: bytes are loaded as they are; wider units are packed
// with signed saturation, once for 16 bits and twice for 32, so that a unit from 0 to 0x7F stays
// itself and every other unit becomes a byte from 0x7F to 0xFF. Eight units fill the low half;
// four units fill the low quarter and leave zeros above it.
template <typename Unit>
const __m128i* VectorsOf(const Unit* units) {
  static_assert(sizeof(Unit) == 1 || sizeof(Unit) == 2 || sizeof(Unit) == 4,
                "units have 8, 16 or 32 bits");
  return reinterpret_cast<const __m128i*>(units);
}

template <typename Unit>
__m128i BytesOfSixteenUnits(Sse2Scan /*form*/, const Unit* units) {
  const __m128i* vectors = VectorsOf(units);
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

template <typename Unit>
__m128i BytesOfEightUnits(const Unit* units) {
  const __m128i* vectors = VectorsOf(units);
  if constexpr (sizeof(Unit) == 1) {
    return _mm_loadl_epi64(vectors);
  } else if constexpr (sizeof(Unit) == 2) {
    return _mm_packs_epi16(_mm_loadu_si128(vectors), _mm_setzero_si128());
  } else {
    const __m128i packed = _mm_packs_epi32(_mm_loadu_si128(vectors), _mm_loadu_si128(vectors + 1));
    return _mm_packs_epi16(packed, _mm_setzero_si128());
  }
}

template <typename Unit>
__m128i BytesOfFourUnits(const Unit* units) {
  const __m128i* vectors = VectorsOf(units);
  if constexpr (sizeof(Unit) == 1) {
    std::int32_t bytes = 0;
    std::memcpy(&bytes, units, sizeof bytes);
    return _mm_cvtsi32_si128(bytes);
  } else if constexpr (sizeof(Unit) == 2) {
    return _mm_packs_epi16(_mm_loadl_epi64(vectors), _mm_setzero_si128());
  } else {
    const __m128i packed = _mm_packs_epi32(_mm_loadu_si128(vectors), _mm_setzero_si128());
    return _mm_packs_epi16(packed, _mm_setzero_si128());
  }
}

inline __m128i ShiftCount(std::size_t bits) {
  return _mm_cvtsi32_si128(static_cast<int>(bits));
}

// Fewer than sixteen units, read with loads that stay within them, by their length's class:
// eight to fifteen units as the first eight and the last eight, the last moved down into the high
// half so that they follow the first (the units that both hold are shifted out of it); four to
// seven as the first four and the last four, the last moved up to its place and ORed in (the
// units that both hold put the same bytes in the same places); one to three one by one. The bytes
// after the last unit are zero.
template <typename Unit>
__m128i BytesOfShortText(Sse2Scan /*form*/, const Unit* units, std::size_t count) {
  if (count >= 8) {
    const __m128i last =
        _mm_srl_epi64(BytesOfEightUnits(units + count - 8), ShiftCount(8 * (BlockUnits - count)));
    return _mm_unpacklo_epi64(BytesOfEightUnits(units), last);
  }
  if (count >= 4) {
    const __m128i last =
        _mm_sll_epi64(BytesOfFourUnits(units + count - 4), ShiftCount(8 * (count - 4)));
    return _mm_or_si128(BytesOfFourUnits(units), last);
  }
  if (count > 0) {
    return _mm_cvtsi32_si128(static_cast<int>(BytesOfOneToThreeUnits(units, count)));
  }
  return _mm_setzero_si128();
}

// All ones in the bytes b with first <= b < first + count, taken unsigned. SSE2 compares signed
// bytes only, so both sides are moved down by 0x80: b - first - 0x80 is below count - 0x80,
// signed, exactly when b - first is below count, unsigned.
inline __m128i BytesInRange(__m128i bytes, std::uint32_t first, std::uint32_t count) {
  const auto shiftedFirst = static_cast<char>(static_cast<int>(first) - 0x80);
  const auto shiftedCount = static_cast<char>(static_cast<int>(count) - 0x80);
  return _mm_cmplt_epi8(_mm_sub_epi8(bytes, _mm_set1_epi8(shiftedFirst)),
                        _mm_set1_epi8(shiftedCount));
}

inline __m128i BroadcastByte(std::uint32_t byte) {
  return _mm_set1_epi8(static_cast<char>(byte));
}

// ByteInDigitRanges on sixteen bytes at once: all ones in each byte that is a digit.
inline __m128i DigitBytesOf(__m128i bytes) {
  const __m128i caseSet = _mm_or_si128(bytes, BroadcastByte(CaseBit));
  return _mm_or_si128(BytesInRange(bytes, DecimalFirst, DecimalCount),
                      BytesInRange(caseSet, LetterFirst, LetterCount));
}

inline std::uint32_t StopsOf(__m128i bytes) {
  return ~static_cast<std::uint32_t>(_mm_movemask_epi8(DigitBytesOf(bytes))) & 0xFFFFu;
}

// The value of the sixteen bytes read as digits, the first the most significant, in the low 64
// bits; a byte that is no digit counts as a zero digit. Each byte becomes NibbleOfDigitByte (the
// kept bits are at most 0x4F, so a signed comparison tells the letters); neighbours join into
// pairs in 16-bit lanes, pairs into 16-bit values by one multiply-add, those into a 32-bit value
// in each half, and the halves are swapped into place.
inline __m128i DigitBitsOf(__m128i bytes) {
  const __m128i kept =
      _mm_and_si128(_mm_and_si128(bytes, DigitBytesOf(bytes)), BroadcastByte(DigitBitsKept));
  const __m128i letters = _mm_cmpgt_epi8(kept, BroadcastByte(DecimalCount - 1));
  const __m128i nibbles =
      _mm_sub_epi8(kept, _mm_and_si128(letters, BroadcastByte(LetterValueOffset)));
  const __m128i pairs = _mm_and_si128(
      _mm_or_si128(_mm_slli_epi16(nibbles, 4), _mm_srli_epi16(nibbles, 8)), _mm_set1_epi16(0xFF));
  const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010100));
  const __m128i halves = _mm_or_si128(_mm_slli_epi64(quads, 16), _mm_srli_epi64(quads, 32));
  return _mm_shuffle_epi32(halves, _MM_SHUFFLE(3, 1, 0, 2));
}

// The first two bytes of a block, the first lowest.
inline std::uint32_t FirstTwoBytes(__m128i bytes) {
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) & 0xFFFFu;
}

// The run's value: the block's value without the 16 - run digits after the run (a shift by 64
// gives 0).
inline RunValue ValueOfRun(__m128i digitBits, std::size_t run) {
  const __m128i runBits = _mm_srl_epi64(digitBits, ShiftCount(4 * (BlockUnits - run)));
  return {static_cast<std::uint32_t>(_mm_cvtsi128_si32(runBits)),
          _mm_cvtsi128_si32(_mm_srli_si128(runBits, 4)) != 0};
}

// The last eight digits of a block, which all are digits.
inline std::uint32_t LastEightDigits(__m128i digitBits) {
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(digitBits));
}
#endif

// The portable form: a block is two 64-bit words of eight bytes each, the first unit in the lowest
// byte of the first word, whatever the machine's byte order.
struct PortableScan {};

struct WordPair {
  std::uint64_t first;
  std::uint64_t second;
};

// `count` units as the low bytes of a word, the first lowest. The compilers read eight bytes as
// one load, and byte-swap it on a big-endian machine.
template <typename Unit>
constexpr std::uint64_t WordOfUnits(const Unit* units, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t index = 0; index < count; ++index) {
    word |= std::uint64_t{ByteOf(units[index])} << (8 * index);
  }
  return word;
}

template <typename Unit>
constexpr WordPair BytesOfSixteenUnits(PortableScan /*form*/, const Unit* units) {
  return {WordOfUnits(units, 8), WordOfUnits(units + 8, 8)};
}

// Fewer than sixteen units, read as the vector form reads them: the first eight and the last
// eight, the last shifted down to follow the first; the first four and the last four, the last
// shifted up to its place and ORed in; or one to three one by one. The bytes after the last unit
// are zero.
template <typename Unit>
constexpr WordPair BytesOfShortText(PortableScan /*form*/, const Unit* units, std::size_t count) {
  if (count >= 8) {
    // A shift by 8 * (16 - count) in two steps, since it reaches 64 when count is 8.
    const std::uint64_t last = (WordOfUnits(units + count - 8, 8) >> (8 * (15 - count))) >> 8;
    return {WordOfUnits(units, 8), last};
  }
  if (count >= 4) {
    const std::uint64_t last = WordOfUnits(units + count - 4, 4) << (8 * (count - 4));
    return {WordOfUnits(units, 4) | last, 0};
  }
  if (count > 0) {
    return {BytesOfOneToThreeUnits(units, count), 0};
  }
  return {0, 0};
}

constexpr std::uint64_t EachByte(std::uint32_t byte) {
  return 0x0101010101010101u * byte;
}

constexpr std::uint64_t HighBits = EachByte(0x80);

// ByteInDigitRanges on the eight bytes of a word: bit 7 of each byte that is no digit. A byte
// with bit 7 set is none; the others, at most 0x7F, are compared by adding 0x80 - bound, which
// sets bit 7 when the byte is at least the bound and never carries into the next byte.
constexpr std::uint64_t NonDigitBytes(std::uint64_t word) {
  const std::uint64_t low = word & ~HighBits;
  const std::uint64_t caseSet = low | EachByte(CaseBit);
  const std::uint64_t decimal =
      (low + EachByte(0x80 - DecimalFirst)) & ~(low + EachByte(0x80 - DecimalFirst - DecimalCount));
  const std::uint64_t letter = (caseSet + EachByte(0x80 - LetterFirst)) &
                               ~(caseSet + EachByte(0x80 - LetterFirst - LetterCount));
  return ~((decimal | letter) & ~word) & HighBits;
}

// Bit 7 of each of the eight bytes gathered into bits 0 to 7: the multiply puts bit 7 of byte i
// at bit 56 + i, and no two of its partial products meet.
constexpr std::uint32_t MaskOfHighBits(std::uint64_t highBits) {
  return static_cast<std::uint32_t>(((highBits >> 7) * 0x0102040810204080u) >> 56);
}

// The value of the eight bytes of a word read as digits, the first the most significant; a byte
// that is no digit counts as a zero digit. Each byte's NibbleOfDigitByte (the kept bits are at
// most 0x4F, so adding 0x80 - 10 sets bit 7 of the letters without a carry, and taking 'A' - 10
// from a letter borrows nothing), then neighbours joined into bytes, bytes into 16 bits and those
// into 32.
constexpr std::uint32_t ValueOfDigitBytes(std::uint64_t word) {
  const std::uint64_t digitBytes = ((~NonDigitBytes(word) & HighBits) >> 7) * 0xFF;
  const std::uint64_t kept = word & digitBytes & EachByte(DigitBitsKept);
  const std::uint64_t letters = ((kept + EachByte(0x80 - DecimalCount)) & HighBits) >> 7;
  const std::uint64_t nibbles = kept - letters * LetterValueOffset;
  const std::uint64_t pairs = ((nibbles << 4) | (nibbles >> 8)) & 0x00FF00FF00FF00FFu;
  const std::uint64_t quads = ((pairs << 8) | (pairs >> 16)) & 0x0000FFFF0000FFFFu;
  return static_cast<std::uint32_t>((quads << 16) | (quads >> 32));
}

// The word forms checked against the byte forms above: every byte at every place of a word, among
// neighbours of each kind, is a stop or not as ByteInDigitRanges says and leaves the neighbours'
// answers alone, and among zeros or non-digits gives its value at its place as a digit, or
// nothing.
constexpr bool WordFormsMatchTheByteForms() {
  constexpr std::uint32_t Fills[] = {0x00, '0', 'f', 'G', 0x7F, 0xFF};
  for (const std::uint32_t fill : Fills) {
    const std::uint32_t fillStops = ByteInDigitRanges(fill) ? 0u : 0xFFu;
    for (std::uint32_t byte = 0; byte <= LastByte; ++byte) {
      const bool isDigit = ByteInDigitRanges(byte);
      for (std::size_t place = 0; place < 8; ++place) {
        const std::uint64_t placeMask = std::uint64_t{0xFF} << (8 * place);
        const std::uint64_t word =
            (EachByte(fill) & ~placeMask) | (std::uint64_t{byte} << (8 * place));
        const std::uint32_t placeBit = 1u << place;
        const std::uint32_t expectedStops = (fillStops & ~placeBit) | (isDigit ? 0u : placeBit);
        if (MaskOfHighBits(NonDigitBytes(word)) != expectedStops) {
          return false;
        }
        const std::uint32_t expectedValue =
            isDigit ? NibbleOfDigitByte(byte) << (4 * (7 - place)) : 0;
        if (fill != 'f' && ValueOfDigitBytes(word) != expectedValue) {
          return false;
        }
      }
    }
  }
  return true;
}
static_assert(WordFormsMatchTheByteForms(),
              "the word forms give the range tests' and the value arithmetic's answers");

constexpr std::uint32_t StopsOf(const WordPair& bytes) {
  return MaskOfHighBits(NonDigitBytes(bytes.first)) |
         (MaskOfHighBits(NonDigitBytes(bytes.second)) << 8);
}

constexpr std::uint64_t DigitBitsOf(const WordPair& bytes) {
  return (std::uint64_t{ValueOfDigitBytes(bytes.first)} << 32) | ValueOfDigitBytes(bytes.second);
}

constexpr std::uint32_t FirstTwoBytes(const WordPair& bytes) {
  return static_cast<std::uint32_t>(bytes.first & 0xFFFFu);
}

// The run's value: the block's value without the 16 - run digits after the run, in two steps so
// that no shift reaches 64.
constexpr RunValue ValueOfRun(std::uint64_t digitBits, std::size_t run) {
  const std::uint64_t runBits = (digitBits >> (4 * (BlockUnits - 1 - run))) >> 4;
  return {static_cast<std::uint32_t>(runBits), (runBits >> 32) != 0};
}

constexpr std::uint32_t LastEightDigits(std::uint64_t digitBits) {
  return static_cast<std::uint32_t>(digitBits);
}

// "0x" or "0X" is skipped once, at the start only, and only with a second unit there to read: the
// block's first byte is '0' and its second 'x' once the case bit is set. A unit above 0x7F became a
// byte of 0x7F or above, which is neither, and a text of one unit has a zero byte second.
template <typename Block>
constexpr std::size_t PrefixLength(const Block& bytes) {
  constexpr std::uint32_t Prefix = '0' | ('x' << 8);
  return (FirstTwoBytes(bytes) | (CaseBit << 8)) == Prefix ? 2 : 0;
}

// The leading zeros of the digits from `first` to `end`, which add nothing to the number's size.
template <typename Unit>
constexpr std::size_t LeadingZeroCount(const Unit* text, std::size_t first, std::size_t end) {
  std::size_t position = first;
  while (position < end && CodeOf(text[position]) == '0') {
    ++position;
  }
  return position - first;
}

// Reads a 32-bit pattern as two's complement without relying on implementation-defined
// conversions.
constexpr std::int32_t AsSigned32(std::uint32_t bits) {
  constexpr std::uint32_t SignBit = 0x80000000u;
  if (bits < SignBit) {
    return static_cast<std::int32_t>(bits);
  }
  return static_cast<std::int32_t>(bits - SignBit) + INT32_MIN;
}

#if defined(__GNUC__) || defined(__clang__)
#define HEXCONV_OUT_OF_LINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define HEXCONV_OUT_OF_LINE __declspec(noinline)
#else
#define HEXCONV_OUT_OF_LINE
#endif

// A run of digits from `first` (after the prefix, if any) that fills the text's first block:
// whole blocks of digits are skipped, the run's end is found in the next block, or in the text's
// last sixteen units when fewer are left (their stops before the units not yet tested are
// ignored: those are digits, or the prefix), and the value is the last eight digits of the sixteen
// units before the end. Out of line, so that a short number, the common case, pays nothing for it.
template <typename Scan, typename Unit>
HEXCONV_OUT_OF_LINE constexpr HexParseResult ReadLongRun(const Unit* text, std::size_t length,
                                                         std::size_t first) {
  std::size_t position = BlockUnits;
  while (length - position >= BlockUnits &&
         StopsOf(BytesOfSixteenUnits(Scan{}, text + position)) == NoStops) {
    position += BlockUnits;
  }
  const std::size_t lastBlock = length - position >= BlockUnits ? position : length - BlockUnits;
  const std::uint32_t untested = 0xFFFFu << (position - lastBlock);
  const std::uint32_t stops = StopsOf(BytesOfSixteenUnits(Scan{}, text + lastBlock)) & untested;
  const std::size_t end = lastBlock + CountTrailingZeros(stops | (1u << BlockUnits));
  const std::uint32_t bits =
      LastEightDigits(DigitBitsOf(BytesOfSixteenUnits(Scan{}, text + end - BlockUnits)));
  const std::size_t digits = end - first;
  const bool overflow = digits - LeadingZeroCount(text, first, end) > DigitsThatFit;
  return {AsSigned32(bits), overflow, digits, end};
}

// The one reader of every public function, over any unit type. One block of the text's first
// units (sixteen, or all there are) tells everything of a short number with no branch on its
// digits: whether it starts with the prefix, where the run of digits after it stops, and the
// run's value; a run that fills the block goes on as a long run. It is built into each caller.
template <typename Scan, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr HexParseResult ReadHexText(const Unit* text, std::size_t length) {
  const auto bytes = length >= BlockUnits ? BytesOfSixteenUnits(Scan{}, text)
                                          : BytesOfShortText(Scan{}, text, length);
  const std::size_t digitsStart = PrefixLength(bytes);
  const std::uint32_t stops = StopsOf(bytes) >> digitsStart;
  if (stops == NoStops) {
    return ReadLongRun<Scan>(text, length, digitsStart);
  }
  const std::size_t run = CountTrailingZeros(stops);
  const RunValue value = ValueOfRun(DigitBitsOf(bytes), digitsStart + run);
  return {AsSigned32(value.bits), value.overflow, run, digitsStart + run};
}

}  // namespace hexconv::detail

#undef HEXCONV_OUT_OF_LINE
#undef HEXCONV_CTZ_WITH_BIT
#undef HEXCONV_CTZ_WITH_BUILTIN
#undef HEXCONV_CTZ_WITH_BITSCAN

#endif
