// The list functions, each a step over the list reader. They are compiled apart from the single
// readers: the list reader holds more vectors than 32-bit x86 has registers, so there it keeps
// some on the stack, which this file's build lets GCC align itself (see conversion/CMakeLists.txt),
// once a list.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>

namespace {

// A list into 32-bit values (HexParseResult's) or 64-bit ones (HexParseResult64's).
template <typename Result, typename Unit, typename Value>
HexListResult ReadHexList(const Unit* text, std::size_t length, Unit separator, Value* values,
                          std::size_t capacity) {
  const hexconv::detail::ListProgress list =
      hexconv::detail::ReadHexList<hexconv::detail::DefaultScan, Result>(text, length, separator,
                                                                         values, capacity);
  return {list.count, list.position, list.overflows};
}

}  // namespace

HexListResult ParseHexListEx(const wchar_t* text, std::size_t length, wchar_t separator,
                             std::int32_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult>(text, length, separator, values, capacity);
}

HexListResult ParseHexListEx8(const char* text, std::size_t length, char separator,
                              std::int32_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult>(text, length, separator, values, capacity);
}

HexListResult ParseHexListEx16(const char16_t* text, std::size_t length, char16_t separator,
                               std::int32_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult>(text, length, separator, values, capacity);
}

HexListResult ParseHexListEx32(const char32_t* text, std::size_t length, char32_t separator,
                               std::int32_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult>(text, length, separator, values, capacity);
}

HexListResult ParseHexList64Ex(const wchar_t* text, std::size_t length, wchar_t separator,
                               std::int64_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult64>(text, length, separator, values, capacity);
}

HexListResult ParseHexList64Ex8(const char* text, std::size_t length, char separator,
                                std::int64_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult64>(text, length, separator, values, capacity);
}

HexListResult ParseHexList64Ex16(const char16_t* text, std::size_t length, char16_t separator,
                                 std::int64_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult64>(text, length, separator, values, capacity);
}

HexListResult ParseHexList64Ex32(const char32_t* text, std::size_t length, char32_t separator,
                                 std::int64_t* values, std::size_t capacity) {
  return ReadHexList<HexParseResult64>(text, length, separator, values, capacity);
}
