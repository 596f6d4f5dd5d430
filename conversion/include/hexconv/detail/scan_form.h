#ifndef HEXCONV_DETAIL_SCAN_FORM_H
#define HEXCONV_DETAIL_SCAN_FORM_H

// What a scan form is. The reader (read_hex_text.h) reads a block of sixteen units at once: where
// the run of digits in it ends, and the value of its digits. A scan form says how, on one kind of
// machine: PortableScan (portable_scan.h) on every target, with two 64-bit words, and Sse2Scan
// (sse2_scan.h) where the target has SSE2, with one vector. Not part of the library's API:
// include <hexconv/parse_hex_number.h>.
//
// A form is a type whose static members are these, and the reader uses nothing else of it (the
// library's build checks that each form has them, conversion/scan_proofs.h):
//
//   Block                         the bytes of sixteen units, the first unit's lowest; a unit from
//                                 0 to 0x7F is itself, every other unit a byte from 0x7F to 0xFF
//   Value                         the value of a block's sixteen bytes read as digits
//   Load(units)                   the block of units[0] to units[15]
//   LoadShortText(units, count)   the block of the `count` units (fewer than sixteen, perhaps
//                                 none), read without touching a unit past them, and zero bytes
//                                 after them
//   Stops(block)                  bit i (of the low sixteen; none above) set when byte i is no
//                                 digit, as IsDigitByte says
//   Matches(block, byte)          bit i (of the low sixteen; none above) set when byte i is
//                                 `byte`, an ASCII code below 0x7F
//   FirstTwoBytes(block)          byte 0 and byte 1 in the low 16 bits, the first lowest; the
//                                 bits above them may hold other bytes
//   ValueOf(block)                the sixteen bytes as digits, the first the most significant,
//                                 each NibbleOfDigitByte, a byte that is no digit a zero digit
//   ValueOfRun(value, run)        the ValueBits of the first `run` digits of the sixteen, where
//                                 `run` is at most sixteen
//   ValueOfAll(value)             the ValueBits of all sixteen digits
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>

#include <hexconv/detail/digit_table.h>

HEXCONV_BEGIN_DETAIL_NAMESPACE

// The units a block holds.
constexpr std::size_t BlockUnits = 16;

// The stops of a block whose every unit is a digit.
constexpr std::uint32_t NoStops = 0;

// The value of some digits, at most sixteen, as its low and high 32 bits.
struct ValueBits {
  std::uint32_t low;
  std::uint32_t high;
};

// One to three units (`count`) as the low bytes of a word, the first lowest, for both forms'
// LoadShortText: units 0, count / 2 and count - 1 are placed where they belong, and where two of
// them are the same unit they put the same byte in the same place.
template <typename Unit>
constexpr std::uint32_t BytesOfOneToThreeUnits(const Unit* units, std::size_t count) noexcept {
  const std::size_t middle = count / 2;
  const std::size_t last = count - 1;
  return ByteOf(units[0]) | (ByteOf(units[middle]) << (8 * middle)) |
         (ByteOf(units[last]) << (8 * last));
}

HEXCONV_END_DETAIL_NAMESPACE

#endif
