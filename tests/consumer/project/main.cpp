// A C++ consumer, built as C++11, C++17 and C++20 (HEXCONV_CONSUMER_CXX says which): the C
// functions, 32- and 64-bit, in every standard, the hexconv::ParseHex and ParseHex64 overloads
// from C++17 on, and the ones for std::u8string_view from C++20 on.
#include <hexconv/parse_hex_number.h>

#include <cstdint>
#include <cstdio>

namespace {

// A value, 32 or 64 bits wide, or an overflow flag as 0 or 1.
int Check(const char* call, std::int64_t value, std::int64_t expected) {
  if (value == expected) {
    return 0;
  }
  std::printf("%s gave %lld, expected %lld\n", call, static_cast<long long>(value),
              static_cast<long long>(expected));
  return 1;
}

}  // namespace

int main() {
  int failures = 0;
  failures += Check("ParseHexNumber(L\"0xabcd\")", ParseHexNumber(L"0xabcd"), 43981);
  failures += Check("ParseHexNumberEx8(\"0x1f\", 4)", ParseHexNumberEx8("0x1f", 4).value, 31);
  failures += Check("ParseHexNumberEx16(u\"0x1f\", 4)", ParseHexNumberEx16(u"0x1f", 4).value, 31);
  failures += Check("ParseHexNumberEx32(U\"0x1f\", 4)", ParseHexNumberEx32(U"0x1f", 4).value, 31);
  failures += Check("ParseHexNumber64Ex8(\"0x8000000000000000\", 18)",
                    ParseHexNumber64Ex8("0x8000000000000000", 18).value, INT64_MIN);
  failures += Check("ParseHexNumber64Ex8(\"FFFFFFFFFFFFFFFF\", 16)",
                    ParseHexNumber64Ex8("FFFFFFFFFFFFFFFF", 16).value, -1);
  failures += Check("ParseHexNumber64Ex8(\"1FFFFFFFFFFFFFFFF\", 17) overflow",
                    ParseHexNumber64Ex8("1FFFFFFFFFFFFFFFF", 17).overflow ? 1 : 0, 1);
  failures += Check("ParseHexNumber64Ex16(u\"7fffffffffffffff\", 16)",
                    ParseHexNumber64Ex16(u"7fffffffffffffff", 16).value, INT64_MAX);
#if HEXCONV_CONSUMER_CXX >= 17
  failures +=
      Check("ParseHex(\"0xabcd\")", hexconv::ParseHex(std::string_view("0xabcd")).value, 43981);
  failures += Check("ParseHex(u\"0xabcd\")",
                    hexconv::ParseHex(std::u16string_view(u"0xabcd")).value, 43981);
  failures += Check("ParseHex(U\"0xabcd\")",
                    hexconv::ParseHex(std::u32string_view(U"0xabcd")).value, 43981);
  failures +=
      Check("ParseHex(L\"0xabcd\")", hexconv::ParseHex(std::wstring_view(L"0xabcd")).value, 43981);
  failures += Check("ParseHex64(\"0x8000000000000000\")",
                    hexconv::ParseHex64(std::string_view("0x8000000000000000")).value, INT64_MIN);
  failures += Check("ParseHex64(u\"FFFFFFFFFFFFFFFF\")",
                    hexconv::ParseHex64(std::u16string_view(u"FFFFFFFFFFFFFFFF")).value, -1);
  failures +=
      Check("ParseHex64(U\"1FFFFFFFFFFFFFFFF\") overflow",
            hexconv::ParseHex64(std::u32string_view(U"1FFFFFFFFFFFFFFFF")).overflow ? 1 : 0, 1);
  failures +=
      Check("ParseHex64(L\"0x00000000000000007fffffffffffffff\")",
            hexconv::ParseHex64(std::wstring_view(L"0x00000000000000007fffffffffffffff")).value,
            INT64_MAX);
#endif
#if HEXCONV_CONSUMER_CXX >= 20
  failures += Check("ParseHex(u8\"0xabcd\")",
                    hexconv::ParseHex(std::u8string_view(u8"0xabcd")).value, 43981);
  failures +=
      Check("ParseHex64(u8\"0x8000000000000000\")",
            hexconv::ParseHex64(std::u8string_view(u8"0x8000000000000000")).value, INT64_MIN);
#endif
  return failures == 0 ? 0 : 1;
}
