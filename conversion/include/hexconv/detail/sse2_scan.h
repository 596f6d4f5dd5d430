#ifndef HEXCONV_DETAIL_SSE2_SCAN_H
#define HEXCONV_DETAIL_SSE2_SCAN_H

// The SSE2 scan form (the operations scan_form.h lists), built where the target has SSE2
// (HEXCONV_SCAN_WITH_SSE2, which <hexconv/parse_hex_number.h> defines): a block is one vector of
// sixteen bytes, tested and valued at once. Not part of the library's API: include
// <hexconv/parse_hex_number.h>.
#include <hexconv/detail/begin.h>

#ifdef HEXCONV_SCAN_WITH_SSE2
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <hexconv/detail/digit_table.h>
#include <hexconv/detail/scan_form.h>

HEXCONV_BEGIN_DETAIL_NAMESPACE

struct Sse2Scan {
  // Sixteen bytes, the first unit in the lowest.
  using Block = __m128i;
  // The sixteen digits' value in the low 64 bits.
  using Value = __m128i;

  // Bytes are loaded as they are; wider units are packed with signed saturation, once for 16 bits
  // and twice for 32, so that a unit from 0 to 0x7F stays itself and every other unit becomes a
  // byte from 0x7F to 0xFF.
  template <typename Unit>
  static Block Load(const Unit* units) noexcept {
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

  // By the length's class, with loads that stay within the units: eight to fifteen as the first
  // eight and the last eight, the last moved down into the high half so that they follow the
  // first (the units that both hold are shifted out of it); four to seven as the first four and
  // the last four, the last moved up to its place and ORed in (the units that both hold put the
  // same bytes in the same places); one to three one by one.
  template <typename Unit>
  static Block LoadShortText(const Unit* units, std::size_t count) noexcept {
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

  static std::uint32_t Stops(Block block) noexcept {
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(DigitBytes(block))) & 0xFFFFu;
  }

  static std::uint32_t Matches(Block block, std::uint32_t byte) noexcept {
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(block, BroadcastByte(byte))));
  }

  static std::uint32_t FirstTwoBytes(Block block) noexcept {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(block));
  }

  // Each digit byte becomes NibbleOfLowBits (its low four bits, and the letters' offset for a
  // letter), and a byte that is no digit zero. Neighbours join into
  // pairs in the low byte of each 16-bit lane (the first the high digit), the lanes are put in the
  // opposite order and packed into the low eight bytes, so that the last pair is the lowest byte.
  static Value ValueOf(Block block) noexcept {
    const __m128i letters = LetterBytes(block);
    const __m128i digits = _mm_or_si128(DecimalBytes(block), letters);
    const __m128i nibbles =
        _mm_add_epi8(_mm_and_si128(_mm_and_si128(block, digits), BroadcastByte(LowBits)),
                     _mm_and_si128(letters, BroadcastByte(LetterLowBitsOffset)));
    const __m128i pairs =
        _mm_or_si128(_mm_srli_epi16(_mm_slli_epi16(nibbles, 12), 8), _mm_srli_epi16(nibbles, 8));
    const __m128i reversed =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_shuffle_epi32(pairs, _MM_SHUFFLE(0, 1, 2, 3)),
                                                _MM_SHUFFLE(2, 3, 0, 1)),
                            _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_packus_epi16(reversed, reversed);
  }

  // The value without the 16 - run digits after the run.
  static ValueBits ValueOfRun(Value value, std::size_t run) noexcept {
    return ValueOfAll(_mm_srl_epi64(value, ShiftCount(4 * (BlockUnits - run))));
  }

  static ValueBits ValueOfAll(Value value) noexcept {
    return {static_cast<std::uint32_t>(_mm_cvtsi128_si32(value)),
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(value, 4)))};
  }

  // The form's own steps.

  // IsDigitByte on sixteen bytes at once: all ones in each byte that is a digit, a decimal one or
  // a letter.
  static __m128i DigitBytes(__m128i bytes) noexcept {
    return _mm_or_si128(DecimalBytes(bytes), LetterBytes(bytes));
  }

  static __m128i DecimalBytes(__m128i bytes) noexcept {
    return BytesInRange(bytes, DecimalFirst, DecimalCount);
  }

  static __m128i LetterBytes(__m128i bytes) noexcept {
    return BytesInRange(_mm_or_si128(bytes, BroadcastByte(CaseBit)), LetterFirst, LetterCount);
  }

  // All ones in the bytes b with first <= b < first + count, taken unsigned. SSE2 compares signed
  // bytes only, so both sides are moved down by 0x80: b - first - 0x80 is below count - 0x80,
  // signed, exactly when b - first is below count, unsigned.
  static __m128i BytesInRange(__m128i bytes, std::uint32_t first, std::uint32_t count) noexcept {
    const auto shiftedFirst = static_cast<char>(static_cast<int>(first) - 0x80);
    const auto shiftedCount = static_cast<char>(static_cast<int>(count) - 0x80);
    return _mm_cmplt_epi8(_mm_sub_epi8(bytes, _mm_set1_epi8(shiftedFirst)),
                          _mm_set1_epi8(shiftedCount));
  }

  static __m128i BroadcastByte(std::uint32_t byte) noexcept {
    return _mm_set1_epi8(static_cast<char>(byte));
  }

  static __m128i ShiftCount(std::size_t bits) noexcept {
    return _mm_cvtsi32_si128(static_cast<int>(bits));
  }

  // The units as the vectors that the loads read: 8-, 16- and 32-bit units only.
  template <typename Unit>
  static const __m128i* VectorsOf(const Unit* units) noexcept {
    static_assert(sizeof(Unit) == 1 || sizeof(Unit) == 2 || sizeof(Unit) == 4,
                  "units have 8, 16 or 32 bits");
    return reinterpret_cast<const __m128i*>(units);
  }

  // Eight units as bytes in the low half, packed as Load packs them, and zeros above.
  template <typename Unit>
  static __m128i BytesOfEightUnits(const Unit* units) noexcept {
    const __m128i* vectors = VectorsOf(units);
    if constexpr (sizeof(Unit) == 1) {
      return _mm_loadl_epi64(vectors);
    } else if constexpr (sizeof(Unit) == 2) {
      return _mm_packs_epi16(_mm_loadu_si128(vectors), _mm_setzero_si128());
    } else {
      const __m128i packed =
          _mm_packs_epi32(_mm_loadu_si128(vectors), _mm_loadu_si128(vectors + 1));
      return _mm_packs_epi16(packed, _mm_setzero_si128());
    }
  }

  // Four units as bytes in the low quarter, packed as Load packs them, and zeros above.
  template <typename Unit>
  static __m128i BytesOfFourUnits(const Unit* units) noexcept {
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
};

HEXCONV_END_DETAIL_NAMESPACE

#endif
#endif
