#ifndef HEXCONV_DETAIL_READ_HEX_TEXT_H
#define HEXCONV_DETAIL_READ_HEX_TEXT_H

// The reader behind every public function, a template over the unit type and over the scan form
// (scan_form.h says what a form is): the library's C functions are compiled from it, and
// <hexconv/parse_hex_number.h> includes it so that the C++ overloads read inline, in the caller.
// Nothing in hexconv::detail is part of the library's API: its names, forms and behaviour may
// change in any release. Include <hexconv/parse_hex_number.h>, not this header.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <hexconv/detail/count_trailing_zeros.h>
#include <hexconv/detail/digit_table.h>
#include <hexconv/detail/portable_scan.h>
#include <hexconv/detail/scan_form.h>
#include <hexconv/detail/sse2_scan.h>

HEXCONV_BEGIN_DETAIL_NAMESPACE

// The form that the C functions and the C++ overloads read with: SSE2 where the target has it and
// HEXCONV_PORTABLE_SCAN does not ask for the portable form (begin.h), else the portable form. This
// is the one place that chooses.
#ifdef HEXCONV_SCAN_WITH_SSE2
using DefaultScan = Sse2Scan;
#else
using DefaultScan = PortableScan;
#endif

// The width of a result: HexParseResult's value has 32 bits, HexParseResult64's 64. Each digit
// shifts the value four bits up, so a digit followed by as many more as fill the width (8 or 16)
// has left it.
template <typename Result>
constexpr std::size_t DigitsThatFit = 2 * sizeof(Result::value);

// "0x" or "0X" is skipped once, at the start only, and only with a second unit there to read: the
// block's first byte is '0' and its second 'x' once the case bit is set. A unit above 0x7F became a
// byte of 0x7F or above, which is neither, and a text of one unit has a zero byte second.
template <typename Scan>
constexpr std::size_t PrefixLength(const typename Scan::Block& block) noexcept {
  constexpr std::uint32_t Prefix = '0' | ('x' << 8);
  constexpr std::uint32_t PrefixBits = 0xFFFFu & ~(CaseBit << 8);
  return ((Scan::FirstTwoBytes(block) ^ Prefix) & PrefixBits) == 0 ? 2 : 0;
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

// The same for a 64-bit pattern, given as its two halves.
constexpr std::int64_t AsSigned64(ValueBits bits) noexcept {
  constexpr std::uint64_t SignBit = 0x8000000000000000u;
  const std::uint64_t pattern = (std::uint64_t{bits.high} << 32) | bits.low;
  if (pattern < SignBit) {
    return static_cast<std::int64_t>(pattern);
  }
  return static_cast<std::int64_t>(pattern - SignBit) + INT64_MIN;
}

// The value of some digits kept to the result's width: the low 32 or 64 bits, as two's complement.
template <typename Result>
constexpr auto ValueOfWidth(ValueBits bits) noexcept {
  static_assert(DigitsThatFit<Result> == 8 || DigitsThatFit<Result> == 16,
                "a result's value has 32 or 64 bits");
  if constexpr (DigitsThatFit<Result> == 8) {
    return AsSigned32(bits.low);
  } else {
    return AsSigned64(bits);
  }
}

// The long run skips its digits four blocks at a time while four are left: one test and one
// branch for each four, so that a pass through the loop has more work than its overhead, and its
// speed depends less on where the code lies (over eight placements 16 bytes apart, 4096 digits
// took 125 to 238 ns with a loop of one block, 130 to 134 with this one).
constexpr std::size_t StrideUnits = 4 * BlockUnits;

template <typename Scan, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr std::uint32_t StopsOfStride(const Unit* units) noexcept {
  return Scan::Stops(Scan::Load(units)) | Scan::Stops(Scan::Load(units + BlockUnits)) |
         Scan::Stops(Scan::Load(units + 2 * BlockUnits)) |
         Scan::Stops(Scan::Load(units + 3 * BlockUnits));
}

// A run of digits from `first` (after the prefix, if any) that fills the text's first block:
// whole blocks of digits are skipped, the run's end is found in the next block, or in the text's
// last sixteen units when fewer are left (their stops before the units not yet tested are
// ignored: those are digits, or the prefix), and the value is that of the sixteen units before the
// end, kept to the result's width. Out of line, so that a short number, the common case, pays
// nothing for it.
template <typename Scan, typename Result, typename Unit>
HEXCONV_OUT_OF_LINE constexpr Result ReadLongRun(const Unit* text, std::size_t length,
                                                 std::size_t first) noexcept {
  std::size_t position = BlockUnits;
  while (length - position >= StrideUnits && StopsOfStride<Scan>(text + position) == NoStops) {
    position += StrideUnits;
  }
  while (length - position >= BlockUnits && Scan::Stops(Scan::Load(text + position)) == NoStops) {
    position += BlockUnits;
  }
  const std::size_t lastBlock = length - position >= BlockUnits ? position : length - BlockUnits;
  const std::uint32_t untested = 0xFFFFu << (position - lastBlock);
  const std::uint32_t stops = Scan::Stops(Scan::Load(text + lastBlock)) & untested;
  const std::size_t end = lastBlock + CountTrailingZeros(stops | (1u << BlockUnits));
  const ValueBits bits = Scan::ValueOfAll(Scan::ValueOf(Scan::Load(text + end - BlockUnits)));
  const std::size_t digits = end - first;
  const bool overflow = digits - LeadingZeroCount(text, first, end) > DigitsThatFit<Result>;
  return {ValueOfWidth<Result>(bits), overflow, digits, end};
}

// A 64-bit read whose first block, a whole one, holds digits only after the prefix: the run goes
// on into the next block, read from the text's sixteenth unit (or, in a text of fewer than 32
// units, its last sixteen, whose units in the first block are digits, or the prefix, and whose
// stops there are ignored). A run of up to sixteen digits ends in the first units of that block,
// sixteen after the prefix at most: its value is that of the sixteen units that end where it ends
// (before it lies at most the prefix, whose '0' is a zero digit and whose 'x' counts as one). A
// longer run, whose leading zeros decide its overflow, goes on as a long run.
template <typename Scan, typename Result, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr Result ReadOnIntoTheSecondBlock(const Unit* text,
                                                                std::size_t length,
                                                                std::size_t digitsStart) noexcept {
  const bool twoWholeBlocks = length >= 2 * BlockUnits;
  const std::size_t secondAt = twoWholeBlocks ? BlockUnits : length - BlockUnits;
  const std::uint32_t textEnd = twoWholeBlocks ? 0u : 1u << length;
  constexpr std::uint32_t SecondBlock = ~0u << BlockUnits;
  const std::uint32_t stops =
      ((Scan::Stops(Scan::Load(text + secondAt)) << secondAt) | textEnd) & SecondBlock;
  // The last unit of the two blocks, when it is no stop, stands for the stops after it: a run that
  // reaches it is longer than sixteen digits either way.
  constexpr std::uint32_t LastUnit = 1u << (2 * BlockUnits - 1);
  const std::size_t run = CountTrailingZeros(stops | LastUnit) - digitsStart;
  if (run > DigitsThatFit<Result>) {
    return ReadLongRun<Scan, Result>(text, length, digitsStart);
  }
  const std::size_t end = digitsStart + run;
  const ValueBits bits = Scan::ValueOfAll(Scan::ValueOf(Scan::Load(text + end - BlockUnits)));
  return {ValueOfWidth<Result>(bits), false, run, end};
}

// The one reader of every public function, over any unit type and either width of result
// (HexParseResult or HexParseResult64). One block of the text's first units (sixteen, or all there
// are) tells everything of a short number with no branch on its digits: whether it starts with the
// prefix, where the run of digits after it stops, and the run's value. A run in the block has at
// most fifteen digits, whose value fits in 64 bits: it exceeds 32 when its high half is not zero,
// and never exceeds 64. A run that fills the block goes on into the next block where a 64-bit
// value may still hold it, and otherwise as a long run. It is built into each caller.
template <typename Scan, typename Result, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr Result ReadHexText(const Unit* text, std::size_t length) noexcept {
  const typename Scan::Block block =
      length >= BlockUnits ? Scan::Load(text) : Scan::LoadShortText(text, length);
  const std::size_t digitsStart = PrefixLength<Scan>(block);
  const std::uint32_t stops = Scan::Stops(block) >> digitsStart;
  if (stops == NoStops) {
    if constexpr (DigitsThatFit<Result> == 16) {
      return ReadOnIntoTheSecondBlock<Scan, Result>(text, length, digitsStart);
    } else {
      return ReadLongRun<Scan, Result>(text, length, digitsStart);
    }
  }
  const std::size_t run = CountTrailingZeros(stops);
  const ValueBits bits = Scan::ValueOfRun(Scan::ValueOf(block), digitsStart + run);
  const bool overflow = DigitsThatFit<Result> == 8 && bits.high != 0;
  return {ValueOfWidth<Result>(bits), overflow, run, digitsStart + run};
}

// A view read into Result (HexParseResult or HexParseResult64) with the default form, or with the
// portable form in a constant expression: what the C++ overloads read with.
template <typename Result, typename Unit>
HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR Result
ReadView(std::basic_string_view<Unit> text) noexcept {
#ifdef HEXCONV_CONSTANT_EVALUATED
  if (HEXCONV_CONSTANT_EVALUATED()) {
    return ReadHexText<PortableScan, Result>(text.data(), text.size());
  }
#endif
  return ReadHexText<DefaultScan, Result>(text.data(), text.size());
}

HEXCONV_END_DETAIL_NAMESPACE

#endif
