// hexconv::ParseHex and hexconv::ParseHex64 from the headers alone, for every view type: each case
// of the shared table
// read at run time and, where the compiler tells constant expressions apart (as GCC, clang and
// MSVC do in C++17 too, and every compiler in C++20), at compile time too, where the reader takes
// its portable form: the value, the overflow, the digits and where the scan stopped. Exits 1,
// naming the case and the view type, on the first case read otherwise.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "read_cases.h"

namespace {

using hexconv_cases::ReadCase;
using hexconv_cases::ReadCases;

constexpr std::size_t LongestText = 64;

// The case's units as units of type Unit, each byte's value.
template <typename Unit>
struct Units {
  Unit units[LongestText];
  std::size_t length;
};

template <typename Unit>
constexpr Units<Unit> UnitsOf(const ReadCase& readCase) {
  Units<Unit> text = {{}, hexconv_cases::LengthOf(readCase)};
  if (text.length > LongestText) {
    text.length = LongestText;
  }
  for (std::size_t index = 0; index < text.length; ++index) {
    text.units[index] = static_cast<Unit>(static_cast<unsigned char>(readCase.text[index]));
  }
  return text;
}

// What ParseHex (Is64 false) or ParseHex64 reads of the case, with the value widened.
template <typename Unit, bool Is64>
constexpr HexParseResult64 ReadAs(const ReadCase& readCase) {
  const Units<Unit> text = UnitsOf<Unit>(readCase);
  const std::basic_string_view<Unit> view(text.units, text.length);
  if constexpr (Is64) {
    return hexconv::ParseHex64(view);
  } else {
    const HexParseResult read = hexconv::ParseHex(view);
    return {read.value, read.overflow, read.digits, read.end};
  }
}

template <typename Unit, bool Is64>
constexpr bool ReadsTheCaseAt(const ReadCase& readCase) {
  const HexParseResult64 read = ReadAs<Unit, Is64>(readCase);
  const std::int64_t value = Is64 ? readCase.value64 : readCase.value;
  const bool overflow = Is64 ? readCase.overflow64 : readCase.overflow;
  return hexconv_cases::LengthOf(readCase) <= LongestText && read.value == value &&
         read.overflow == overflow && read.digits == readCase.digits && read.end == readCase.end;
}

template <typename Unit>
constexpr bool ReadsTheCase(const ReadCase& readCase) {
  return ReadsTheCaseAt<Unit, false>(readCase) && ReadsTheCaseAt<Unit, true>(readCase);
}

template <typename Unit>
constexpr bool ReadsEveryCase() {
  for (const ReadCase& readCase : ReadCases) {
    if (!ReadsTheCase<Unit>(readCase)) {
      return false;
    }
  }
  return true;
}

#if __cplusplus >= 202002L || defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER)
static_assert(hexconv::ParseHex("0xFF").value == 255);
static_assert(hexconv::ParseHex(u"12G4").end == 2);
static_assert(hexconv::ParseHex(U"0x").digits == 0 && hexconv::ParseHex(U"0x").end == 2);
static_assert(hexconv::ParseHex(L"80000000").value == INT32_MIN);
static_assert(hexconv::ParseHex64("0x8000000000000000").value == INT64_MIN);
static_assert(hexconv::ParseHex64(u"1FFFFFFFFFFFFFFFF").overflow);
static_assert(hexconv::ParseHex64(U"0000000000000000FFFFFFFFFFFFFFFF").value == -1);
static_assert(ReadsEveryCase<char>());
static_assert(ReadsEveryCase<char16_t>());
static_assert(ReadsEveryCase<char32_t>());
static_assert(ReadsEveryCase<wchar_t>());
#endif
#ifdef __cpp_lib_char8_t
static_assert(hexconv::ParseHex(u8"1FFFFFFFF").overflow);
static_assert(ReadsEveryCase<char8_t>());
#endif

template <typename Unit>
bool CheckEveryCase(const char* type) {
  for (const ReadCase& readCase : ReadCases) {
    if (!ReadsTheCase<Unit>(readCase)) {
      const HexParseResult64 read = ReadAs<Unit, false>(readCase);
      const HexParseResult64 read64 = ReadAs<Unit, true>(readCase);
      std::printf(
          "%s, case %s: ParseHex value %lld, overflow %d; ParseHex64 value %lld, "
          "overflow %d; digits %zu and %zu, end %zu and %zu\n",
          type, readCase.name, static_cast<long long>(read.value), static_cast<int>(read.overflow),
          static_cast<long long>(read64.value), static_cast<int>(read64.overflow), read.digits,
          read64.digits, read.end, read64.end);
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  bool right = CheckEveryCase<char>("string_view") && CheckEveryCase<char16_t>("u16string_view") &&
               CheckEveryCase<char32_t>("u32string_view") &&
               CheckEveryCase<wchar_t>("wstring_view");
#ifdef __cpp_lib_char8_t
  right = right && CheckEveryCase<char8_t>("u8string_view");
#endif
  std::printf("%s\n", right ? "every case read right" : "a case was read wrong");
  return right ? 0 : 1;
}
