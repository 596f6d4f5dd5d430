#ifndef HEXCONV_SCAN_PROOFS_H
#define HEXCONV_SCAN_PROOFS_H

// The proofs that tie every form the reader derives from the digit table back to the table, and
// the checks that each scan form has what the reader uses, all at compile time: changing the table,
// a constant or a form so that an answer changes breaks the build. The library's source includes
// this header, and so does the header-only test, as C++17 and as C++20; a caller's code never
// compiles it, so no caller pays for proofs over every byte.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace hexconv::proofs {

using namespace hexconv::detail;

// Every character lies below the last ASCII code, and for every byte the range test and the
// value arithmetic give the table's search's answer, and folding leaves the bytes after 'z' as
// they are.
constexpr bool ByteFormsMatchTheTable() {
  for (const HexDigitEntry& entry : DigitTable) {
    if (entry.character >= LastAscii || entry.value < 0 ||
        static_cast<std::uint32_t>(entry.value) >= NoDigit) {
      return false;
    }
  }
  for (std::uint32_t code = 0; code <= LastByte; ++code) {
    const std::uint32_t digit = SearchDigitTable(code);
    if (IsDigitByte(code) != (digit != NoDigit)) {
      return false;
    }
    if (digit != NoDigit && (NibbleOfDigitByte(code) != digit || NibbleOfLowBits(code) != digit)) {
      return false;
    }
    if (IsLetterByte(code) != (digit >= DecimalCount && digit != NoDigit)) {
      return false;
    }
    if (code > 'z' && UpperCaseAscii(code) != code) {
      return false;
    }
  }
  return true;
}
static_assert(ByteFormsMatchTheTable(),
              "the range test and the value arithmetic give the digit table's answers");

// The portable form's word steps against the byte forms: every byte at every place of a word,
// among neighbours of each kind, is a digit or not as IsDigitByte says and leaves the neighbours'
// answers alone, and among zeros or non-digits gives its value at its place as a digit, or
// nothing; and it is a zero byte, for Matches, exactly when it is zero.
constexpr bool PortableWordsMatchTheByteForms() {
  using Scan = PortableScan;
  constexpr std::uint32_t Fills[] = {0x00, '0', 'f', 'G', 0x7F, 0xFF};
  for (const std::uint32_t fill : Fills) {
    const std::uint32_t fillDigits = IsDigitByte(fill) ? 0xFFu : 0u;
    for (std::uint32_t byte = 0; byte <= LastByte; ++byte) {
      const bool isDigit = IsDigitByte(byte);
      for (std::size_t place = 0; place < 8; ++place) {
        const std::uint64_t placeMask = std::uint64_t{0xFF} << (8 * place);
        const std::uint64_t word =
            (Scan::EachByte(fill) & ~placeMask) | (std::uint64_t{byte} << (8 * place));
        const std::uint32_t placeBit = 1u << place;
        const std::uint32_t expectedDigits = (fillDigits & ~placeBit) | (isDigit ? placeBit : 0u);
        if (Scan::MaskOfHighBits(Scan::DigitBytes(word)) != expectedDigits) {
          return false;
        }
        const std::uint32_t expectedValue =
            isDigit ? NibbleOfDigitByte(byte) << (4 * (7 - place)) : 0;
        if (fill != 'f' && Scan::ValueOfWord(word) != expectedValue) {
          return false;
        }
        const std::uint32_t fillZero = fill == 0 ? 0xFFu : 0u;
        const std::uint32_t expectedZeros = (fillZero & ~placeBit) | (byte == 0 ? placeBit : 0u);
        if (Scan::MaskOfHighBits(Scan::ZeroBytes(word)) != expectedZeros) {
          return false;
        }
      }
    }
  }
  return true;
}
static_assert(PortableWordsMatchTheByteForms(),
              "the portable form's word steps give the range test's and the value arithmetic's "
              "answers");

// A form of counting trailing zeros against every place of the lowest set bit, under bits above
// it of several patterns. A form that never ends is stopped by the compiler's step limit.
template <std::size_t (*Count)(std::uint32_t)>
constexpr bool CountsTrailingZeros() {
  constexpr std::uint32_t Patterns[] = {0, 0xFFFFFFFFu, 0xAAAAAAAAu, 0x55555555u, 0x80000000u};
  for (std::size_t place = 0; place < 32; ++place) {
    const std::uint32_t lowest = 1u << place;
    const std::uint32_t above = ~(lowest | (lowest - 1));
    for (const std::uint32_t pattern : Patterns) {
      if (Count(lowest | (pattern & above)) != place) {
        return false;
      }
    }
  }
  return true;
}
static_assert(CountsTrailingZeros<CountTrailingZerosByLoop>(),
              "the loop counts the trailing zeros");
#if defined(__GNUC__) || defined(__clang__)
static_assert(CountsTrailingZeros<CountTrailingZerosByBuiltin>(),
              "the builtin counts the trailing zeros");
#endif

// A scan form has every member that scan_form.h lists, of the kind it lists, for every unit type.
// GCC warns that a vector type as a template argument (std::is_same_v<__m128i, ...>) loses its
// alignment attribute, which a comparison of types does not need.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#endif
template <typename Scan, typename Unit>
constexpr bool LoadsUnitsOf() {
  using Block = typename Scan::Block;
  return std::is_same_v<decltype(Scan::Load(std::declval<const Unit*>())), Block> &&
         std::is_same_v<decltype(Scan::LoadShortText(std::declval<const Unit*>(), std::size_t{})),
                        Block>;
}

template <typename Scan>
constexpr bool HasTheScanFormsMembers() {
  using Block = typename Scan::Block;
  using Value = typename Scan::Value;
  return LoadsUnitsOf<Scan, char>() && LoadsUnitsOf<Scan, char16_t>() &&
         LoadsUnitsOf<Scan, char32_t>() && LoadsUnitsOf<Scan, wchar_t>() &&
         std::is_same_v<decltype(Scan::Stops(std::declval<Block>())), std::uint32_t> &&
         std::is_same_v<decltype(Scan::Matches(std::declval<Block>(), std::uint32_t{})),
                        std::uint32_t> &&
         std::is_same_v<decltype(Scan::FirstTwoBytes(std::declval<Block>())), std::uint32_t> &&
         std::is_same_v<decltype(Scan::ValueOf(std::declval<Block>())), Value> &&
         std::is_same_v<decltype(Scan::ValueOfRun(std::declval<Value>(), std::size_t{})),
                        ValueBits> &&
         std::is_same_v<decltype(Scan::ValueOfAll(std::declval<Value>())), ValueBits>;
}
static_assert(HasTheScanFormsMembers<PortableScan>(), "the portable form is a scan form");
static_assert(HasTheScanFormsMembers<DefaultScan>(), "the default form is a scan form");
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace hexconv::proofs

#endif
