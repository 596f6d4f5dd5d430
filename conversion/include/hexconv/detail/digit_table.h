#ifndef HEXCONV_DETAIL_DIGIT_TABLE_H
#define HEXCONV_DETAIL_DIGIT_TABLE_H

// The definition of a hex digit, and the byte forms that the scan forms derive from it. The
// library's build proves every derived form against the table (conversion/scan_proofs.h), so that
// changing the table or a constant here breaks the build instead of the answers. Nothing in
// hexconv::detail is part of the library's API: include <hexconv/parse_hex_number.h>.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

HEXCONV_BEGIN_DETAIL_NAMESPACE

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
constexpr std::uint32_t CodeOf(Unit unit) noexcept {
  return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
}

// Maps 'a'-'z' (0x61-0x7A) to 'A'-'Z' and returns every other unit unchanged, non-ASCII letters
// included. The C library's towupper is not used: its answer depends on the locale and platform.
// It subtracts 0 or 0x20 in the unit's own width, which the compilers turn into vector code that
// holds as many units as it can when it runs in a loop.
template <typename Unit>
constexpr Unit UpperCaseAscii(Unit unit) noexcept {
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
constexpr std::uint32_t SearchDigitTable(std::uint32_t code) noexcept {
  const std::uint32_t folded = UpperCaseAscii(code);
  for (const HexDigitEntry& entry : DigitTable) {
    if (folded == std::uint32_t{entry.character}) {
      return static_cast<std::uint32_t>(entry.value);
    }
  }
  return NoDigit;
}

// What the scan forms derive from the table:
//
// - Every unit is read as one byte: a unit from 0 to 0x7F as itself, and every other unit as a
//   byte from 0x7F to 0xFF, which no digit is (ByteOf below is one such mapping). The table's
//   characters all lie below 0x7F, and folding leaves every code above 0x7A as it is, so no code
//   from 0x7F on is a digit.
// - A byte is a digit (IsDigitByte) when it lies in '0'-'9' or, with the case bit set, in 'a'-'f'
//   (setting it maps 'A'-'F' there).
// - A digit byte's value is what is left of it with only the bits 0x4F kept: 0-9 for '0'-'9', and
//   for both cases of the letters 0x41-0x46, from which 'A' - 10 is taken (NibbleOfDigitByte, the
//   portable form's); or its low four bits, to which a letter (IsLetterByte) adds 9
//   (NibbleOfLowBits, the SSE2 form's, which tells the letters apart already).
constexpr std::uint32_t LastAscii = 0x7F;
constexpr std::uint32_t LastByte = 0xFF;
constexpr std::uint32_t DecimalFirst = '0';
constexpr std::uint32_t DecimalCount = 10;
constexpr std::uint32_t LetterFirst = 'a';
constexpr std::uint32_t LetterCount = 6;
constexpr std::uint32_t CaseBit = 'a' - 'A';
constexpr std::uint32_t DigitBitsKept = 0x4F;
constexpr std::uint32_t LetterValueOffset = 'A' - 10;

// A letter's low four bits are 1 to 6 in either case: the offset from them to its value.
constexpr std::uint32_t LowBits = 0x0F;
constexpr std::uint32_t LetterLowBitsOffset = 10 - (LetterFirst & LowBits);

constexpr bool IsLetterByte(std::uint32_t byte) noexcept {
  return (byte | CaseBit) - LetterFirst < LetterCount;
}

constexpr bool IsDigitByte(std::uint32_t byte) noexcept {
  return byte - DecimalFirst < DecimalCount || IsLetterByte(byte);
}

constexpr std::uint32_t NibbleOfDigitByte(std::uint32_t byte) noexcept {
  const std::uint32_t kept = byte & DigitBitsKept;
  return kept >= DecimalCount ? kept - LetterValueOffset : kept;
}

constexpr std::uint32_t NibbleOfLowBits(std::uint32_t byte) noexcept {
  return (byte & LowBits) + (IsLetterByte(byte) ? LetterLowBitsOffset : 0);
}

// A unit as the byte that the scan tests: itself up to the last byte, and the last byte, which is
// no digit, above it.
template <typename Unit>
constexpr std::uint32_t ByteOf(Unit unit) noexcept {
  const std::uint32_t code = CodeOf(unit);
  return code <= LastByte ? code : LastByte;
}

HEXCONV_END_DETAIL_NAMESPACE

#endif
