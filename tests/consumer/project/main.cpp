// A C++ consumer, built as C++11, C++17 and C++20 (HEXCONV_CONSUMER_CXX says which): the C
// functions in every standard, the hexconv::ParseHex overloads from C++17 on, and the one for
// std::u8string_view from C++20 on.
#include <hexconv/parse_hex_number.h>

#include <cstdint>
#include <cstdio>

namespace {

int Check(const char* call, std::int32_t value, std::int32_t expected) {
  if (value == expected) {
    return 0;
  }
  std::printf("%s gave %d, expected %d\n", call, static_cast<int>(value),
              static_cast<int>(expected));
  return 1;
}

}  // namespace

int main() {
  int failures = 0;
  failures += Check("ParseHexNumber(L\"0xabcd\")", ParseHexNumber(L"0xabcd"), 43981);
  failures += Check("ParseHexNumberEx8(\"0x1f\", 4)", ParseHexNumberEx8("0x1f", 4).value, 31);
  failures += Check("ParseHexNumberEx16(u\"0x1f\", 4)", ParseHexNumberEx16(u"0x1f", 4).value, 31);
  failures += Check("ParseHexNumberEx32(U\"0x1f\", 4)", ParseHexNumberEx32(U"0x1f", 4).value, 31);
#if HEXCONV_CONSUMER_CXX >= 17
  failures +=
      Check("ParseHex(\"0xabcd\")", hexconv::ParseHex(std::string_view("0xabcd")).value, 43981);
  failures += Check("ParseHex(u\"0xabcd\")",
                    hexconv::ParseHex(std::u16string_view(u"0xabcd")).value, 43981);
  failures += Check("ParseHex(U\"0xabcd\")",
                    hexconv::ParseHex(std::u32string_view(U"0xabcd")).value, 43981);
  failures +=
      Check("ParseHex(L\"0xabcd\")", hexconv::ParseHex(std::wstring_view(L"0xabcd")).value, 43981);
#endif
#if HEXCONV_CONSUMER_CXX >= 20
  failures += Check("ParseHex(u8\"0xabcd\")",
                    hexconv::ParseHex(std::u8string_view(u8"0xabcd")).value, 43981);
#endif
  return failures == 0 ? 0 : 1;
}
