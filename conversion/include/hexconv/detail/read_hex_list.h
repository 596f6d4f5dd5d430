#ifndef HEXCONV_DETAIL_READ_HEX_LIST_H
#define HEXCONV_DETAIL_READ_HEX_LIST_H

// The reader of a list of numbers behind ParseHexListEx, ParseHexList64Ex, their families and the
// C++ overloads: each number read at its position by the one reader (read_hex_text.h), as a loop
// of single reads would read it, until a number is followed by no separator, a position holds no
// number, or the values are all stored. Not part of the library's API: include
// <hexconv/parse_hex_number.h>.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <hexconv/detail/digit_table.h>
#include <hexconv/detail/portable_scan.h>
#include <hexconv/detail/read_hex_text.h>

HEXCONV_BEGIN_DETAIL_NAMESPACE

// What a list's reading has come to: the values stored, where the next number starts, and the
// overflows; it is the list's answer when the reading stops.
struct ListProgress {
  std::size_t count;
  std::size_t position;
  std::size_t overflows;
};

// Reads the number at the list's position as the one reader reads it and, unless no digit is
// read there, stores it; then steps over the separator after it. Returns whether the list goes
// on: false when the number has no digit, no separator follows it, or the values are full, with
// the position where the list stopped.
template <typename Scan, typename Result, typename Unit, typename Value>
HEXCONV_ALWAYS_INLINE constexpr bool ReadOneNumber(const Unit* text, std::size_t length,
                                                   Unit separator, Value* values,
                                                   std::size_t capacity,
                                                   ListProgress& list) noexcept {
  const Result read = ReadHexText<Scan, Result>(text + list.position, length - list.position);
  if (read.digits == 0) {
    return false;
  }
  values[list.count] = read.value;
  ++list.count;
  list.overflows += read.overflow ? 1 : 0;
  list.position += read.end;
  if (list.position == length || text[list.position] != separator) {
    return false;
  }
  ++list.position;
  return list.count < capacity;
}

// The units a window of the list holds: two blocks.
constexpr std::size_t WindowUnits = 2 * BlockUnits;

// What the list reader knows of a block: masks of its units, a bit each, of those that are no
// digit, of the '0's and of the 'x's and 'X's; and its sixteen units' value read as digits (a
// unit that is no digit a zero digit), the first unit the most significant.
struct BlockDigits {
  std::uint32_t stops;
  std::uint32_t zeros;
  std::uint32_t exes;
  std::uint64_t digits;
};

template <typename Scan, typename Unit>
HEXCONV_ALWAYS_INLINE constexpr BlockDigits ReadBlockDigits(const Unit* units) noexcept {
  const typename Scan::Block block = Scan::Load(units);
  const ValueBits bits = Scan::ValueOfAll(Scan::ValueOf(block));
  return {Scan::Stops(block), Scan::Matches(block, '0'),
          Scan::Matches(block, 'x') | Scan::Matches(block, 'X'),
          (std::uint64_t{bits.high} << 32) | bits.low};
}

// The value of the `run` digits of a window of two blocks that end at its unit `end` (1 to 31),
// those before the run left out: the window's 32 digits as one number of 128 bits, shifted down
// to `end` and cut to the run's.
HEXCONV_ALWAYS_INLINE constexpr ValueBits DigitsEndingAt(const BlockDigits& first,
                                                         const BlockDigits& second, std::size_t end,
                                                         std::size_t run) noexcept {
  const std::uint64_t digits = end <= BlockUnits ? first.digits >> (4 * (BlockUnits - end))
                                                 : (first.digits << (4 * (end - BlockUnits))) |
                                                       (second.digits >> (4 * (WindowUnits - end)));
  const std::uint64_t runBits =
      run >= BlockUnits ? digits : digits & ((std::uint64_t{1} << (4 * run)) - 1);
  return {static_cast<std::uint32_t>(runBits), static_cast<std::uint32_t>(runBits >> 32)};
}

// The list from `text`, into Result's width: what ReadOneNumber in a loop reads. While two blocks
// are left from where a number starts, they are read at once as a window, whose masks tell where
// each of its numbers starts (after its prefix) and stops, and whose digits' value gives each
// number's by a shift, so that the next number starts past the separator with no wait for a
// value. A number that goes on past the window starts the next window; one of more than sixteen
// digits (whose leading zeros decide its overflow), one that fills a window, and the numbers of
// the text's last 31 units are read one by one.
template <typename Scan, typename Result, typename Unit, typename Value>
HEXCONV_ALWAYS_INLINE constexpr ListProgress ReadHexList(const Unit* text, std::size_t length,
                                                         Unit separator, Value* values,
                                                         std::size_t capacity) noexcept {
  ListProgress list{0, 0, 0};
  bool goesOn = capacity > 0;
  while (goesOn && length - list.position >= WindowUnits) {
    const Unit* const window = text + list.position;
    const BlockDigits first = ReadBlockDigits<Scan>(window);
    const BlockDigits second = ReadBlockDigits<Scan>(window + BlockUnits);
    const std::uint32_t stops = first.stops | (second.stops << BlockUnits);
    const std::uint32_t prefixes = (first.zeros | (second.zeros << BlockUnits)) &
                                   ((first.exes | (second.exes << BlockUnits)) >> 1);
    std::size_t at = 0;
    bool readAlone = false;
    while (at < WindowUnits) {
      const std::size_t digitsAt = at + (((prefixes >> at) & 1u) != 0 ? 2 : 0);
      const std::uint32_t stopsAfter = digitsAt < WindowUnits ? stops >> digitsAt : NoStops;
      if (stopsAfter == NoStops) {
        // The number goes on past the window: the next window starts with it, or, when it
        // starts this one, it is read alone.
        readAlone = at == 0;
        break;
      }
      const std::size_t end = digitsAt + CountTrailingZeros(stopsAfter);
      const std::size_t run = end - digitsAt;
      if (run == 0) {
        list.position += at;
        return list;
      }
      if (run > DigitsThatFit<Result>) {
        readAlone = true;
        break;
      }
      const ValueBits bits = DigitsEndingAt(first, second, end, run);
      values[list.count] = ValueOfWidth<Result>(bits);
      ++list.count;
      list.overflows += DigitsThatFit<Result> == 8 && bits.high != 0 ? 1 : 0;
      if (window[end] != separator) {
        list.position += end;
        return list;
      }
      at = end + 1;
      if (list.count == capacity) {
        list.position += at;
        return list;
      }
    }
    list.position += at;
    if (readAlone) {
      goesOn = ReadOneNumber<Scan, Result>(text, length, separator, values, capacity, list);
    }
  }
  while (goesOn) {
    goesOn = ReadOneNumber<Scan, Result>(text, length, separator, values, capacity, list);
  }
  return list;
}

// A view's list read with the default form, or with the portable form in a constant expression:
// what the C++ overloads read with. The answer has the C functions' type, given as Answer.
template <typename Answer, typename Result, typename Unit, typename Value>
HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR Answer ReadListView(std::basic_string_view<Unit> text,
                                                            Unit separator, Value* values,
                                                            std::size_t capacity) noexcept {
#ifdef HEXCONV_CONSTANT_EVALUATED
  if (HEXCONV_CONSTANT_EVALUATED()) {
    const ListProgress list =
        ReadHexList<PortableScan, Result>(text.data(), text.size(), separator, values, capacity);
    return {list.count, list.position, list.overflows};
  }
#endif
  const ListProgress list =
      ReadHexList<DefaultScan, Result>(text.data(), text.size(), separator, values, capacity);
  return {list.count, list.position, list.overflows};
}

HEXCONV_END_DETAIL_NAMESPACE

#endif
