// The public functions, each a step over the reader, whose functions have internal linkage here as
// in every unit (see <hexconv/detail/begin.h>): the library gives no name but these.
#include <hexconv/parse_hex_number.h>
// The reader's configuration again, which the header closed: this file chooses as the reader does.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "scan_proofs.h"

namespace {

template <typename Unit>
HexParseResult ReadHexText(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<hexconv::detail::DefaultScan, HexParseResult>(text, length);
}

template <typename Unit>
HexParseResult64 ReadHexText64(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<hexconv::detail::DefaultScan, HexParseResult64>(text, length);
}

// The working copy is read as soon as it is written, before its stores have reached the cache, so
// every load from it must be served by one of them (store-to-load forwarding): a load that spans
// two stores waits until both have reached the cache. The reader's loads of a short text overlap
// (sixteen bytes at the start and at the end), which the copy's stores cannot all serve. So where
// wchar_t has four bytes, as on Linux, and the reader uses SSE2, the copy is written in pieces,
// whole vectors of four units from the start, then two units and one as the rest holds them, and
// its reader loads a short copy in the same pieces. (Windows's two-byte units are read as they
// are: there ParseHexNumber costs about what it did before the reader loaded whole blocks.)
#if defined(HEXCONV_SCAN_WITH_SSE2) && WCHAR_MAX > 0xFFFF
#define HEXCONV_COPY_IN_PIECES 1
static_assert(sizeof(wchar_t) == 4, "a wchar_t above 16 bits has four bytes");
constexpr std::size_t VectorUnits = 4;

// `units` upper-cased, as UpperCaseAscii does each: 'a'-'z' less the case difference, compared
// unsigned by moving both sides down by the sign bit.
__m128i UpperCased(__m128i units) {
  const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000u));
  const __m128i fromA = _mm_xor_si128(_mm_sub_epi32(units, _mm_set1_epi32('a')), sign);
  const __m128i lower = _mm_cmplt_epi32(fromA, _mm_xor_si128(_mm_set1_epi32('z' - 'a' + 1), sign));
  return _mm_sub_epi32(units, _mm_and_si128(lower, _mm_set1_epi32('a' - 'A')));
}

const __m128i* VectorsOf(const wchar_t* units) {
  return reinterpret_cast<const __m128i*>(units);
}

__m128i* VectorsOf(wchar_t* units) {
  return reinterpret_cast<__m128i*>(units);
}

// The copy of the first `length` units of `text`, upper-cased, in vectors of four units and then
// a piece of two units and one of one, as the rest holds them.
void WriteUpperCasedInPieces(const wchar_t* text, wchar_t* copy, std::size_t length) {
  std::size_t position = 0;
  for (; length - position >= VectorUnits; position += VectorUnits) {
    _mm_storeu_si128(VectorsOf(copy + position),
                     UpperCased(_mm_loadu_si128(VectorsOf(text + position))));
  }
  if (length - position >= 2) {
    _mm_storel_epi64(VectorsOf(copy + position),
                     UpperCased(_mm_loadl_epi64(VectorsOf(text + position))));
    position += 2;
  }
  if (length - position == 1) {
    copy[position] = hexconv::detail::UpperCaseAscii(text[position]);
  }
}

// The SSE2 form, reading a copy shorter than a block in the pieces it was written in: each
// vector's four units packed to bytes as Load packs them, then the last two units and one.
struct WorkingCopyScan : hexconv::detail::Sse2Scan {
  template <typename Unit>
  static Block LoadShortText(const Unit* units, std::size_t count) noexcept {
    const std::size_t vectors = count / VectorUnits;
    const std::size_t restAt = vectors * VectorUnits;
    const std::size_t rest = count - restAt;
    std::uint32_t restBytes = 0;
    if (rest >= 2) {
      restBytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(
                      BytesOf(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(units + restAt))))) &
                  0xFFFFu;
    }
    if (rest % 2 == 1) {
      restBytes |= hexconv::detail::ByteOf(units[count - 1]) << (8 * (rest - 1));
    }
    const __m128i last = _mm_cvtsi32_si128(static_cast<int>(restBytes));
    switch (vectors) {
      case 0:
        return last;
      case 1:
        return _mm_unpacklo_epi32(BytesOfVector(units), last);
      case 2:
        return _mm_unpacklo_epi64(
            _mm_unpacklo_epi32(BytesOfVector(units), BytesOfVector(units + VectorUnits)), last);
      default:
        return _mm_unpacklo_epi64(
            _mm_unpacklo_epi32(BytesOfVector(units), BytesOfVector(units + VectorUnits)),
            _mm_unpacklo_epi32(BytesOfVector(units + 2 * VectorUnits), last));
    }
  }

  // Four-byte units as bytes, packed twice with signed saturation as Load packs them, in the low
  // bytes.
  static __m128i BytesOf(__m128i units) noexcept {
    const __m128i halves = _mm_packs_epi32(units, units);
    return _mm_packs_epi16(halves, halves);
  }

  template <typename Unit>
  static __m128i BytesOfVector(const Unit* units) noexcept {
    return BytesOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units)));
  }
};
#endif

// Returns a copy of the first `length` units of `text`, each upper-cased, and a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy != nullptr) {
#ifdef HEXCONV_COPY_IN_PIECES
    WriteUpperCasedInPieces(text, copy, length);
#else
    for (std::size_t position = 0; position < length; ++position) {
      copy[position] = hexconv::detail::UpperCaseAscii(text[position]);
    }
#endif
    copy[length] = L'\0';
  }
  return copy;
}

// The value of the working copy, read with the form that reads it in the pieces it was written in.
std::int32_t ReadWorkingCopy(const wchar_t* copy, std::size_t length) {
#ifdef HEXCONV_COPY_IN_PIECES
  return hexconv::detail::ReadHexText<WorkingCopyScan, HexParseResult>(copy, length).value;
#else
  return ReadHexText(copy, length).value;
#endif
}

}  // namespace

std::int32_t ParseHexNumber(const wchar_t* text) {
  const std::size_t length = std::wcslen(text);
  wchar_t* const workingCopy = DuplicateUpperCased(text, length);
  // Without a working copy the caller's text is read in place: the reader reads both letter
  // cases, so it finds the same digits there.
  const std::int32_t value = workingCopy != nullptr ? ReadWorkingCopy(workingCopy, length)
                                                    : ReadHexText(text, length).value;
  std::free(workingCopy);
  return value;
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

HexParseResult64 ParseHexNumber64Ex(const wchar_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex8(const char* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex16(const char16_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex32(const char32_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}

#undef HEXCONV_COPY_IN_PIECES
#include <hexconv/detail/end.h>
