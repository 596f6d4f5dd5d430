#ifndef HEXCONV_DETAIL_READ_HEX_TEXT_H
#define HEXCONV_DETAIL_READ_HEX_TEXT_H

// The reader behind every public function, a template over the unit type and over the scan form
// (scan_form.h says what a form is): the library's C functions are compiled from it, and
// <hexconv/parse_hex_number.h> includes it so that the C++ overloads read inline, in the caller.
// Nothing in hexconv::detail is part of the library's API: its names, forms and behaviour may
// change in any release. Include <hexconv/parse_hex_number.h>, not this header.
#ifndef HEXCONV_PARSE_HEX_NUMBER_H
#error "include <hexconv/parse_hex_number.h>, which includes this header"
#endif

#include <climits>
#include <cstddef>
#include <cstdint>

#include <hexconv/detail/count_trailing_zeros.h>
#include <hexconv/detail/digit_table.h>
#include <hexconv/detail/portable_scan.h>
#include <hexconv/detail/scan_form.h>
#include <hexconv/detail/sse2_scan.h>

namespace hexconv::detail {

// The form that the C functions and the C++ overloads read with: SSE2 where the target has it,
// else the portable form. This is the one place that chooses.
#ifdef HEXCONV_SCAN_WITH_SSE2
using DefaultScan = Sse2Scan;
#else
using DefaultScan = PortableScan;
#endif

// Each digit shifts the value four bits up, so a digit followed by eight more has left the 32 bits.
constexpr std::size_t DigitsThatFit = 8;

// "0x" or "0X" is skipped once, at the start only, and only with a second unit there to read: the
// block's first byte is '0' and its second 'x' once the case bit is set. A unit above 0x7F became a
// byte of 0x7F or above, which is neither, and a text of one unit has a zero byte second.
template <typename Scan>
constexpr std::size_t PrefixLength(const typename Scan::Block& block) noexcept {
  constexpr std::uint32_t Prefix = '0' | ('x' << 8);
  return (Scan::FirstTwoBytes(block) | (CaseBit << 8)) == Prefix ? 2 : 0;
}

// The leading zeros of the digits from `first` to `end`, which add nothing to the number's size.
template <typename Unit>
constexpr std::size_t LeadingZeroCount(const Unit* text, std::size_t first,
                                       std::size_t end) noexcept {
  std::size_t position = first;
  while (position < end && CodeOf(text[position]) == '0') {
    ++position;
  }
  return position - first;
}

// Reads a 32-bit pattern as two's complement without relying on implementation-defined
// conversions.
constexpr std::int32_t AsSigned32(std::uint32_t bits) noexcept {
  constexpr std::uint32_t SignBit = 0x80000000u;
  if (bits < SignBit) {
    return static_cast<std::int32_t>(bits);
  }
  return static_cast<std::int32_t>(bits - SignBit) + INT32_MIN;
}

// A run of digits from `first` (after the prefix, if any) that fills the text's first block:
// whole blocks of digits are skipped, the run's end is found in the next block, or in the text's
// last sixteen units when fewer are left (their stops before the units not yet tested are
// ignored: those are digits, or the prefix), and the value is the last eight digits of the sixteen
// units before the end. Out of line, so that a short number, the common case, pays nothing for it.
template <typename Scan, typename Unit>
HEXCONV_OUT_OF_LINE constexpr HexParseResult ReadLongRun(const Unit* text, std::size_t length,
                                                         std::size_t first) noexcept {
  std::size_t position = BlockUnits;
  while (length - position >= BlockUnits && Scan::Stops(Scan::Load(text + position)) == NoStops) {
    position += BlockUnits;
  }
  const std::size_t lastBlock = length - position >= BlockUnits ? position : length - BlockUnits;
  const std::uint32_t untested = 0xFFFFu << (position - lastBlock);
  const std::uint32_t stops = Scan::Stops(Scan::Load(text + lastBlock)) & untested;
  const std::size_t end = lastBlock + CountTrailingZeros(stops | (1u << BlockUnits));
  const ValueBits bits = Scan::ValueOfAll(Scan::ValueOf(Scan::Load(text + end - BlockUnits)));
  const std::size_t digits = end - first;
  const bool overflow = digits - LeadingZeroCount(text, first, end) > DigitsThatFit;
  return {AsSigned32(bits.low), overflow, digits, end};
}

// The one reader of every public function, over any unit type. One block of the text's first
// units (sixteen, or all there are) tells everything of a short number with no branch on its
// digits: whether it starts with the prefix, where the run of digits after it stops, and the
// run's value; a run that fills the block goes on as a long run. It is built into each caller.
template <typename Scan, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr HexParseResult ReadHexText(const Unit* text,
                                                           std::size_t length) noexcept {
  const typename Scan::Block block =
      length >= BlockUnits ? Scan::Load(text) : Scan::LoadShortText(text, length);
  const std::size_t digitsStart = PrefixLength<Scan>(block);
  const std::uint32_t stops = Scan::Stops(block) >> digitsStart;
  if (stops == NoStops) {
    return ReadLongRun<Scan>(text, length, digitsStart);
  }
  const std::size_t run = CountTrailingZeros(stops);
  const ValueBits bits = Scan::ValueOfRun(Scan::ValueOf(block), digitsStart + run);
  return {AsSigned32(bits.low), bits.high != 0, run, digitsStart + run};
}

}  // namespace hexconv::detail

#endif
