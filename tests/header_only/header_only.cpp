// hexconv::ParseHex and hexconv::ParseHex64 from the headers alone, for every view type: each case
// of the shared table
// read at run time and, where the compiler tells constant expressions apart (as GCC, clang and
// MSVC do in C++17 too, and every compiler in C++20), at compile time too, where the reader takes
// its portable form: the value, the overflow, the digits and where the scan stopped. Texts longer
// than the table's, whose runs fill several blocks, are read at compile time only. Exits 1,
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

// Texts longer than the table's, whose runs the long run reads block after block at compile time
// too: `lead`, then `zeros` zeros, then `rest`, and what both widths must tell of them.
struct LongCase {
  std::string_view lead;
  std::size_t zeros;
  std::string_view rest;
  std::int32_t value;
  bool overflow;
  std::int64_t value64;
  bool overflow64;
  std::size_t digits;
  std::size_t end;
};

constexpr LongCase LongCases[] = {
    // A hundred zeros after the prefix, then sixteen digits: only the 32-bit value overflows.
    {"0x", 100, "FEDCBA98DEADBEEF", static_cast<std::int32_t>(0xDEADBEEFu), true,
     static_cast<std::int64_t>(0xFEDCBA98DEADBEEFu), false, 116, 118},
    // A hundred zeros, then eight digits and a stop with a digit after it: neither overflows.
    {"", 100, "deadbeef,1", static_cast<std::int32_t>(0xDEADBEEFu), false, 0xDEADBEEF, false, 108,
     108},
    // Runs of 40 digits that stop inside the third block, with more digits after the stop: one
    // overflows both widths, the other, led by 24 zeros after the prefix, only the 32-bit one.
    {"", 0, "123456789abcdef0123456789ABCDEF012345678g9abcdef", 0x12345678, true,
     static_cast<std::int64_t>(0x9ABCDEF012345678u), true, 40, 40},
    {"0X", 24, "123456789ABCDEF0:0123456789", static_cast<std::int32_t>(0x9ABCDEF0u), true,
     0x123456789ABCDEF0, false, 40, 42},
};

constexpr std::size_t LongestLongText = 128;

template <typename Unit>
struct LongUnits {
  Unit units[LongestLongText];
  std::size_t length;
};

template <typename Unit>
constexpr LongUnits<Unit> LongUnitsOf(const LongCase& longCase) {
  LongUnits<Unit> text = {{}, 0};
  for (const char unit : longCase.lead) {
    text.units[text.length++] = static_cast<Unit>(unit);
  }
  for (std::size_t zero = 0; zero < longCase.zeros; ++zero) {
    text.units[text.length++] = static_cast<Unit>('0');
  }
  for (const char unit : longCase.rest) {
    text.units[text.length++] = static_cast<Unit>(unit);
  }
  return text;
}

template <typename Unit>
constexpr bool ReadsEveryLongCase() {
  for (const LongCase& longCase : LongCases) {
    const LongUnits<Unit> text = LongUnitsOf<Unit>(longCase);
    const std::basic_string_view<Unit> view(text.units, text.length);
    const HexParseResult read = hexconv::ParseHex(view);
    const HexParseResult64 read64 = hexconv::ParseHex64(view);
    if (read.value != longCase.value || read.overflow != longCase.overflow ||
        read.digits != longCase.digits || read.end != longCase.end ||
        read64.value != longCase.value64 || read64.overflow != longCase.overflow64 ||
        read64.digits != longCase.digits || read64.end != longCase.end) {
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
static_assert(ReadsEveryLongCase<char>());
static_assert(ReadsEveryLongCase<char16_t>());
static_assert(ReadsEveryLongCase<char32_t>());
static_assert(ReadsEveryLongCase<wchar_t>());
#endif
#ifdef __cpp_lib_char8_t
static_assert(hexconv::ParseHex(u8"1FFFFFFFF").overflow);
static_assert(ReadsEveryCase<char8_t>());
static_assert(ReadsEveryLongCase<char8_t>());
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
