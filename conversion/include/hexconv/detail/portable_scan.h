#ifndef HEXCONV_DETAIL_PORTABLE_SCAN_H
#define HEXCONV_DETAIL_PORTABLE_SCAN_H

// The portable scan form (the operations scan_form.h lists), for every target: a block is two
// 64-bit words of eight bytes each, tested and valued eight bytes at once by plain arithmetic.
// Everything is constexpr, so constant expressions read with this form. Not part of the library's
// API: include <hexconv/parse_hex_number.h>.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>

#include <hexconv/detail/digit_table.h>
#include <hexconv/detail/scan_form.h>

HEXCONV_BEGIN_DETAIL_NAMESPACE

struct PortableScan {
  // The first eight units in `first` and the last eight in `second`, the first unit in the lowest
  // byte of `first`, whatever the machine's byte order.
  struct Block {
    std::uint64_t first;
    std::uint64_t second;
  };

  using Value = std::uint64_t;

  template <typename Unit>
  static constexpr Block Load(const Unit* units) noexcept {
    return {WordOfUnits(units, 8), WordOfUnits(units + 8, 8)};
  }

  // The first eight and the last eight, the last shifted down to follow the first; the first four
  // and the last four, the last shifted up to its place and ORed in (where both hold a unit, they
  // put the same byte in the same place); or one to three one by one.
  template <typename Unit>
  static constexpr Block LoadShortText(const Unit* units, std::size_t count) noexcept {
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

  static constexpr std::uint32_t Stops(const Block& block) noexcept {
    const std::uint32_t digits =
        MaskOfHighBits(DigitBytes(block.first)) | (MaskOfHighBits(DigitBytes(block.second)) << 8);
    return ~digits & 0xFFFFu;
  }

  static constexpr std::uint32_t Matches(const Block& block, std::uint32_t byte) noexcept {
    return MaskOfHighBits(ZeroBytes(block.first ^ EachByte(byte))) |
           (MaskOfHighBits(ZeroBytes(block.second ^ EachByte(byte))) << 8);
  }

  static constexpr std::uint32_t FirstTwoBytes(const Block& block) noexcept {
    return static_cast<std::uint32_t>(block.first & 0xFFFFu);
  }

  static constexpr Value ValueOf(const Block& block) noexcept {
    return (std::uint64_t{ValueOfWord(block.first)} << 32) | ValueOfWord(block.second);
  }

  // The value without the 16 - run digits after the run, in two equal steps so that no shift
  // reaches 64.
  static constexpr ValueBits ValueOfRun(Value value, std::size_t run) noexcept {
    const std::size_t half = 2 * (BlockUnits - run);
    return ValueOfAll((value >> half) >> half);
  }

  static constexpr ValueBits ValueOfAll(Value value) noexcept {
    return {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
  }

  // The form's own steps, on words of eight bytes.

  // Bit 7 of each byte.
  static constexpr std::uint64_t HighBits = 0x8080808080808080u;

  static constexpr std::uint64_t EachByte(std::uint32_t byte) noexcept {
    return 0x0101010101010101u * byte;
  }

  // `count` units as the low bytes of a word, the first lowest. The compilers read eight bytes as
  // one load, and byte-swap it on a big-endian machine.
  template <typename Unit>
  static constexpr std::uint64_t WordOfUnits(const Unit* units, std::size_t count) noexcept {
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < count; ++index) {
      word |= std::uint64_t{ByteOf(units[index])} << (8 * index);
    }
    return word;
  }

  // IsDigitByte on the eight bytes of a word: bit 7 of each byte that is a digit. A byte with bit
  // 7 set is none; the others, at most 0x7F, are compared by adding 0x80 - bound, which sets bit 7
  // when the byte is at least the bound and never carries into the next byte.
  static constexpr std::uint64_t DigitBytes(std::uint64_t word) noexcept {
    const std::uint64_t low = word & ~HighBits;
    const std::uint64_t caseSet = low | EachByte(CaseBit);
    const std::uint64_t decimal = (low + EachByte(0x80 - DecimalFirst)) &
                                  ~(low + EachByte(0x80 - DecimalFirst - DecimalCount));
    const std::uint64_t letter = (caseSet + EachByte(0x80 - LetterFirst)) &
                                 ~(caseSet + EachByte(0x80 - LetterFirst - LetterCount));
    return (decimal | letter) & ~word & HighBits;
  }

  // Bit 7 of each byte of a word that is zero: the low seven bits of a byte that is not carry into
  // bit 7 when 0x7F is added to them, and bit 7 of such a byte is set already, so what is left
  // clear is the zero bytes' alone, with no carry into the next byte.
  static constexpr std::uint64_t ZeroBytes(std::uint64_t word) noexcept {
    return ~(((word & ~HighBits) + EachByte(0x7F)) | word) & HighBits;
  }

  // Bit 7 of each of the eight bytes gathered into bits 0 to 7: the multiply puts bit 7 of byte i
  // at bit 56 + i, and no two of its partial products meet.
  static constexpr std::uint32_t MaskOfHighBits(std::uint64_t highBits) noexcept {
    return static_cast<std::uint32_t>(((highBits >> 7) * 0x0102040810204080u) >> 56);
  }

  // The eight bytes of a word read as digits, the first the most significant; a byte that is no
  // digit counts as a zero digit. Each byte's NibbleOfDigitByte (the kept bits are at most 0x4F,
  // so adding 0x80 - 10 sets bit 7 of the letters without a carry, and taking 'A' - 10 from a
  // letter borrows nothing), then neighbours joined into bytes, bytes into 16 bits and those into
  // 32.
  static constexpr std::uint32_t ValueOfWord(std::uint64_t word) noexcept {
    const std::uint64_t digitBytes = (DigitBytes(word) >> 7) * 0xFF;
    const std::uint64_t kept = word & digitBytes & EachByte(DigitBitsKept);
    const std::uint64_t letters = ((kept + EachByte(0x80 - DecimalCount)) & HighBits) >> 7;
    const std::uint64_t nibbles = kept - letters * LetterValueOffset;
    const std::uint64_t pairs = ((nibbles << 4) | (nibbles >> 8)) & 0x00FF00FF00FF00FFu;
    const std::uint64_t quads = ((pairs << 8) | (pairs >> 16)) & 0x0000FFFF0000FFFFu;
    return static_cast<std::uint32_t>((quads << 16) | (quads >> 32));
  }
};

HEXCONV_END_DETAIL_NAMESPACE

#endif
