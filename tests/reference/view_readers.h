#ifndef HEXCONV_TESTS_VIEW_READERS_H
#define HEXCONV_TESTS_VIEW_READERS_H

// The readers that take no (text, length) of their own, called on one, so that the unit tests, the
// fuzz target and the benchmark read them as they read the C functions: the C++ overloads, inline
// in the caller's code as a C++ caller gets them, and the reader with one scan form directly.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hexconv_readers {

// hexconv::ParseHex and ParseHex64 on a view of the units.
template <typename Unit>
HexParseResult ParseView(const Unit* text, std::size_t length) {
  return hexconv::ParseHex(std::basic_string_view<Unit>(text, length));
}

template <typename Unit>
HexParseResult64 ParseView64(const Unit* text, std::size_t length) {
  return hexconv::ParseHex64(std::basic_string_view<Unit>(text, length));
}

// The reader with the scan form Scan into Result (the width of the 32-bit or the 64-bit family),
// as the public functions call it with theirs.
template <typename Scan, typename Result, typename Unit>
Result ParseWithScan(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<Scan, Result>(text, length);
}

// The list readers the same way: the C++ overloads on a view, and the list reader with one scan
// form directly, each with the C functions' (text, length, separator, values, capacity).
template <typename Unit>
HexListResult ParseListView(const Unit* text, std::size_t length, Unit separator,
                            std::int32_t* values, std::size_t capacity) {
  return hexconv::ParseHexList(std::basic_string_view<Unit>(text, length), separator, values,
                               capacity);
}

template <typename Unit>
HexListResult ParseListView64(const Unit* text, std::size_t length, Unit separator,
                              std::int64_t* values, std::size_t capacity) {
  return hexconv::ParseHexList64(std::basic_string_view<Unit>(text, length), separator, values,
                                 capacity);
}

template <typename Scan, typename Result, typename Unit, typename Value>
HexListResult ParseListWithScan(const Unit* text, std::size_t length, Unit separator, Value* values,
                                std::size_t capacity) {
  const hexconv::detail::ListProgress list =
      hexconv::detail::ReadHexList<Scan, Result>(text, length, separator, values, capacity);
  return {list.count, list.position, list.overflows};
}

}  // namespace hexconv_readers

#endif
