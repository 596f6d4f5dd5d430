// The public functions, each a step over the reader, whose functions have internal linkage here as
// in every unit (see <hexconv/detail/begin.h>): the library gives no name but these.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

#include "scan_proofs.h"

namespace {

template <typename Unit>
HexParseResult ReadHexText(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<hexconv::detail::DefaultScan, HexParseResult>(text, length);
}

template <typename Unit>
HexParseResult64 ReadHexText64(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<hexconv::detail::DefaultScan, HexParseResult64>(text, length);
}

// Returns a copy of the first `length` units of `text`, each upper-cased, and a terminator, in a
// block from std::malloc that the caller releases with std::free; nullptr when the block cannot be
// allocated. Copying and upper-casing are one plain loop over the counted units.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy != nullptr) {
    for (std::size_t position = 0; position < length; ++position) {
      copy[position] = hexconv::detail::UpperCaseAscii(text[position]);
    }
    copy[length] = L'\0';
  }
  return copy;
}

}  // namespace

std::int32_t ParseHexNumber(const wchar_t* text) {
  const std::size_t length = std::wcslen(text);
  wchar_t* const workingCopy = DuplicateUpperCased(text, length);
  // Without a working copy the caller's text is read in place: the reader reads both letter
  // cases, so it finds the same digits there.
  const HexParseResult read = ReadHexText(workingCopy != nullptr ? workingCopy : text, length);
  std::free(workingCopy);
  return read.value;
}

HexParseResult ParseHexNumberEx(const wchar_t* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx8(const char* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx16(const char16_t* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult ParseHexNumberEx32(const char32_t* text, std::size_t length) {
  return ReadHexText(text, length);
}

HexParseResult64 ParseHexNumber64Ex(const wchar_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex8(const char* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex16(const char16_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}

HexParseResult64 ParseHexNumber64Ex32(const char32_t* text, std::size_t length) {
  return ReadHexText64(text, length);
}
