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

// What a list's reading has come to: the values stored, where it is, and the overflows; it is the
// list's answer when the reading stops.
struct ListProgress {
  std::size_t count;
  std::size_t position;
  std::size_t overflows;
};

// The list from `text`, into Result's width: each number read by ReadHexText at its position,
// stored with its overflow counted, and, when the unit after it is the separator, the separator
// stepped over and the next read.
template <typename Scan, typename Result, typename Unit, typename Value>
HEXCONV_ALWAYS_INLINE constexpr ListProgress ReadHexList(const Unit* text, std::size_t length,
                                                         Unit separator, Value* values,
                                                         std::size_t capacity) noexcept {
  ListProgress list{0, 0, 0};
  while (list.count < capacity) {
    const Result read = ReadHexText<Scan, Result>(text + list.position, length - list.position);
    if (read.digits == 0) {
      break;
    }
    values[list.count] = read.value;
    ++list.count;
    list.overflows += read.overflow ? 1 : 0;
    list.position += read.end;
    if (list.position == length || text[list.position] != separator) {
      break;
    }
    ++list.position;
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
