// hexconv::ParseHex from the headers alone, for every view type: each case read at run time and,
// from C++20 on, at compile time too (where the reader takes its portable form), with the value,
// the overflow, the digits and where the scan stopped. Exits 1, naming the case and the view
// type, on the first case read otherwise.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct ReadCase {
  std::string_view text;
  std::int32_t value;
  bool overflow;
  std::size_t digits;
  std::size_t end;
};

constexpr ReadCase ReadCases[] = {
    {"0xFFFF", 65535, false, 4, 6},
    {"0xabcd", 43981, false, 4, 6},
    {"ffff", 65535, false, 4, 4},
    {"ABCD", 43981, false, 4, 4},
    {"0X1f", 31, false, 2, 4},
    {"", 0, false, 0, 0},
    {"0x", 0, false, 0, 2},
    {"0", 0, false, 1, 1},
    {"x1", 0, false, 0, 0},
    {"0x0x10", 0, false, 1, 3},
    {"12G4", 18, false, 2, 2},
    {" 1F", 0, false, 0, 0},
    {"-1", 0, false, 0, 0},
    {"7FFFFFFF", 2147483647, false, 8, 8},
    {"80000000", INT32_MIN, false, 8, 8},
    {"FFFFFFFF", -1, false, 8, 8},
    {"1FFFFFFFF", -1, true, 9, 9},
    {"100000000", 0, true, 9, 9},
    {"00000000000000FF", 255, false, 16, 16},
    {"0x0000000000000000FFFFFFFF", -1, false, 24, 26},
    {"0123456789abcdef0123G5", static_cast<std::int32_t>(0xCDEF0123), true, 20, 20},
    {"ffff\0ff"sv, 65535, false, 4, 4},
    {"12\n3456789abcdef0123", 18, false, 2, 2},
    {"ff\xB0"
     "1",
     255, false, 2, 2},
};

constexpr std::size_t LongestText = 32;

// The case's text as units of type Unit, each byte's value, and what ParseHex reads of it.
template <typename Unit>
constexpr HexParseResult ReadAs(std::string_view text) {
  Unit units[LongestText] = {};
  const std::size_t length = text.size() < LongestText ? text.size() : LongestText;
  for (std::size_t index = 0; index < length; ++index) {
    units[index] = static_cast<Unit>(static_cast<unsigned char>(text[index]));
  }
  return hexconv::ParseHex(std::basic_string_view<Unit>(units, length));
}

template <typename Unit>
constexpr bool ReadsTheCase(const ReadCase& readCase) {
  const HexParseResult read = ReadAs<Unit>(readCase.text);
  return readCase.text.size() <= LongestText && read.value == readCase.value &&
         read.overflow == readCase.overflow && read.digits == readCase.digits &&
         read.end == readCase.end;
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

#if __cplusplus >= 202002L
static_assert(hexconv::ParseHex("0xFF").value == 255);
static_assert(hexconv::ParseHex(u8"1FFFFFFFF").overflow);
static_assert(hexconv::ParseHex(u"12G4").end == 2);
static_assert(hexconv::ParseHex(U"0x").digits == 0 && hexconv::ParseHex(U"0x").end == 2);
static_assert(hexconv::ParseHex(L"80000000").value == INT32_MIN);
static_assert(ReadsEveryCase<char>());
static_assert(ReadsEveryCase<char8_t>());
static_assert(ReadsEveryCase<char16_t>());
static_assert(ReadsEveryCase<char32_t>());
static_assert(ReadsEveryCase<wchar_t>());
#endif

template <typename Unit>
bool CheckEveryCase(const char* type) {
  for (const ReadCase& readCase : ReadCases) {
    if (!ReadsTheCase<Unit>(readCase)) {
      const HexParseResult read = ReadAs<Unit>(readCase.text);
      std::printf("%s, case \"%.*s\": value %d, overflow %d, digits %zu, end %zu\n", type,
                  static_cast<int>(readCase.text.size()), readCase.text.data(),
                  static_cast<int>(read.value), static_cast<int>(read.overflow), read.digits,
                  read.end);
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
