#ifndef HEXCONV_TESTS_VIEW_READERS_H
#define HEXCONV_TESTS_VIEW_READERS_H

// The readers that take no (text, length) of their own, called on one, so that the unit tests, the
// fuzz target and the benchmark read them as they read the C functions: the C++ overloads, inline
// in the caller's code as a C++ caller gets them, and the reader with one scan form directly.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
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

}  // namespace hexconv_readers

#endif
