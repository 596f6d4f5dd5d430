// A C++ program that calls the library's functions as a caller built by another compiler does:
// every case of the shared table read through each C function (ParseHexNumber, the
// ParseHexNumberEx family and the ParseHexNumber64Ex family, for wchar_t, char, char16_t and
// char32_t units) and through the hexconv::ParseHex and ParseHex64 overloads of the same unit
// types, each answer compared field by field with the table's; and each case's text made a list
// of three, read through the ParseHexListEx and ParseHexList64Ex families and the
// hexconv::ParseHexList and ParseHexList64 overloads, compared with the tests' reference reading.
// Built against a DLL, each C call crosses from the caller's conventions to the library's: the
// arguments, the structure returned through the caller's memory, its layout, the units' width,
// the bool and the caller's array. Prints each call that gave another answer and exits 1; prints
// how many calls it checked and exits 0 otherwise.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "read_cases.h"
#include "reference_read.h"

namespace {

using hexconv_cases::ReadCase;
using hexconv_cases::ReadCases;

constexpr std::size_t LongestCase() {
  std::size_t longest = 0;
  for (const ReadCase& readCase : ReadCases) {
    if (hexconv_cases::LengthOf(readCase) > longest) {
      longest = hexconv_cases::LengthOf(readCase);
    }
  }
  return longest;
}

// The case's units as units of type Unit, each byte's value, and a zero unit after them, which
// ParseHexNumber reads as the terminator.
template <typename Unit>
struct Units {
  Unit units[LongestCase() + 1];
  std::size_t length;
};

template <typename Unit>
Units<Unit> UnitsOf(const ReadCase& readCase) {
  Units<Unit> text = {{}, hexconv_cases::LengthOf(readCase)};
  for (std::size_t index = 0; index < text.length; ++index) {
    text.units[index] = static_cast<Unit>(static_cast<unsigned char>(readCase.text[index]));
  }
  return text;
}

// The C functions of each unit type, by the name a message gives them.
HexParseResult ReadWithC(const wchar_t* text, std::size_t length) {
  return ParseHexNumberEx(text, length);
}
HexParseResult ReadWithC(const char* text, std::size_t length) {
  return ParseHexNumberEx8(text, length);
}
HexParseResult ReadWithC(const char16_t* text, std::size_t length) {
  return ParseHexNumberEx16(text, length);
}
HexParseResult ReadWithC(const char32_t* text, std::size_t length) {
  return ParseHexNumberEx32(text, length);
}
HexParseResult64 ReadWithC64(const wchar_t* text, std::size_t length) {
  return ParseHexNumber64Ex(text, length);
}
HexParseResult64 ReadWithC64(const char* text, std::size_t length) {
  return ParseHexNumber64Ex8(text, length);
}
HexParseResult64 ReadWithC64(const char16_t* text, std::size_t length) {
  return ParseHexNumber64Ex16(text, length);
}
HexParseResult64 ReadWithC64(const char32_t* text, std::size_t length) {
  return ParseHexNumber64Ex32(text, length);
}

// The list functions of each unit type, into 32-bit and into 64-bit values.
HexListResult ListWithC(const wchar_t* text, std::size_t length, wchar_t separator,
                        std::int32_t* values, std::size_t capacity) {
  return ParseHexListEx(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char* text, std::size_t length, char separator, std::int32_t* values,
                        std::size_t capacity) {
  return ParseHexListEx8(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char16_t* text, std::size_t length, char16_t separator,
                        std::int32_t* values, std::size_t capacity) {
  return ParseHexListEx16(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char32_t* text, std::size_t length, char32_t separator,
                        std::int32_t* values, std::size_t capacity) {
  return ParseHexListEx32(text, length, separator, values, capacity);
}
HexListResult ListWithC(const wchar_t* text, std::size_t length, wchar_t separator,
                        std::int64_t* values, std::size_t capacity) {
  return ParseHexList64Ex(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char* text, std::size_t length, char separator, std::int64_t* values,
                        std::size_t capacity) {
  return ParseHexList64Ex8(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char16_t* text, std::size_t length, char16_t separator,
                        std::int64_t* values, std::size_t capacity) {
  return ParseHexList64Ex16(text, length, separator, values, capacity);
}
HexListResult ListWithC(const char32_t* text, std::size_t length, char32_t separator,
                        std::int64_t* values, std::size_t capacity) {
  return ParseHexList64Ex32(text, length, separator, values, capacity);
}

template <typename Unit>
HexListResult ListWithCxx(std::basic_string_view<Unit> text, Unit separator, std::int32_t* values,
                          std::size_t capacity) {
  return hexconv::ParseHexList(text, separator, values, capacity);
}
template <typename Unit>
HexListResult ListWithCxx(std::basic_string_view<Unit> text, Unit separator, std::int64_t* values,
                          std::size_t capacity) {
  return hexconv::ParseHexList64(text, separator, values, capacity);
}

struct Tally {
  long checked;
  long wrong;
};

// Compares one call's answer with the case's, in the width of Result's value.
template <typename Result>
void Check(Tally& tally, const ReadCase& readCase, const char* call, const char* unit,
           const Result& read) {
  constexpr bool is64 = std::is_same_v<Result, HexParseResult64>;
  const std::int64_t value = is64 ? readCase.value64 : readCase.value;
  const bool overflow = is64 ? readCase.overflow64 : readCase.overflow;
  ++tally.checked;
  if (read.value == value && read.overflow == overflow && read.digits == readCase.digits &&
      read.end == readCase.end) {
    return;
  }
  ++tally.wrong;
  std::printf(
      "%s (%s units), case %s: value %lld, overflow %d, digits %lu, end %lu; expected value "
      "%lld, overflow %d, digits %lu, end %lu\n",
      call, unit, readCase.name, static_cast<long long>(read.value),
      static_cast<int>(read.overflow), static_cast<unsigned long>(read.digits),
      static_cast<unsigned long>(read.end), static_cast<long long>(value),
      static_cast<int>(overflow), static_cast<unsigned long>(readCase.digits),
      static_cast<unsigned long>(readCase.end));
}

// The case's text three times over, a comma after the first two: a list whose every number is the
// case's own text, read on past each comma while the text before it ends in digits.
template <typename Unit>
struct ListText {
  Unit units[3 * (LongestCase() + 1)];
  std::size_t length;
};

template <typename Unit>
ListText<Unit> ListOf(const ReadCase& readCase) {
  const Units<Unit> one = UnitsOf<Unit>(readCase);
  ListText<Unit> list = {{}, 0};
  for (int copy = 0; copy < 3; ++copy) {
    for (std::size_t index = 0; index < one.length; ++index) {
      list.units[list.length++] = one.units[index];
    }
    if (copy < 2) {
      list.units[list.length++] = static_cast<Unit>(',');
    }
  }
  return list;
}

// Room for four values and a guard after them, each slot marked before the call, so that a store
// past `count`, or one that the reference does not make, shows.
template <typename Value>
struct ListValues {
  Value slots[5];
};

template <typename Value>
ListValues<Value> UnwrittenValues() {
  ListValues<Value> values = {};
  for (Value& slot : values.slots) {
    slot = static_cast<Value>(0x5EEDF00D);
  }
  return values;
}

// Compares one list call's answer and array with the reference reading of the same list.
template <typename Unit, typename Value>
void CheckList(Tally& tally, const ReadCase& readCase, const char* call, const char* unit,
               const ListText<Unit>& list, const HexListResult& read,
               const ListValues<Value>& values) {
  ListValues<Value> expected = UnwrittenValues<Value>();
  const hexconv_reference::ListRead reference = hexconv_reference::ReadHexList(
      list.units, list.length, static_cast<Unit>(','), expected.slots, 4);
  ++tally.checked;
  bool same = read.count == reference.count && read.end == reference.end &&
              read.overflows == reference.overflows;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    same = same && values.slots[slot] == expected.slots[slot];
  }
  if (same) {
    return;
  }
  ++tally.wrong;
  std::printf(
      "%s (%s units), list of case %s: count %lu, end %lu, overflows %lu; expected count %lu, "
      "end %lu, overflows %lu, or other values\n",
      call, unit, readCase.name, static_cast<unsigned long>(read.count),
      static_cast<unsigned long>(read.end), static_cast<unsigned long>(read.overflows),
      static_cast<unsigned long>(reference.count), static_cast<unsigned long>(reference.end),
      static_cast<unsigned long>(reference.overflows));
}

// Every case's list through the list functions of one unit type and value width, C and C++.
template <typename Unit, typename Value>
void CheckEveryList(Tally& tally, const char* unit, const char* c, const char* cxx) {
  for (const ReadCase& readCase : ReadCases) {
    const ListText<Unit> list = ListOf<Unit>(readCase);
    const Unit separator = static_cast<Unit>(',');
    ListValues<Value> values = UnwrittenValues<Value>();
    CheckList(tally, readCase, c, unit, list,
              ListWithC(list.units, list.length, separator, values.slots, 4), values);
    values = UnwrittenValues<Value>();
    const std::basic_string_view<Unit> view(list.units, list.length);
    CheckList(tally, readCase, cxx, unit, list, ListWithCxx(view, separator, values.slots, 4),
              values);
  }
}

template <typename Unit>
void CheckEveryListWidth(Tally& tally, const char* unit, const char* c, const char* c64) {
  CheckEveryList<Unit, std::int32_t>(tally, unit, c, "hexconv::ParseHexList");
  CheckEveryList<Unit, std::int64_t>(tally, unit, c64, "hexconv::ParseHexList64");
}

// Every case through the C functions of one unit type, which `c` and `c64` name, and through the
// overloads for its view.
template <typename Unit>
void CheckEveryCase(Tally& tally, const char* unit, const char* c, const char* c64) {
  for (const ReadCase& readCase : ReadCases) {
    const Units<Unit> text = UnitsOf<Unit>(readCase);
    const std::basic_string_view<Unit> view(text.units, text.length);
    Check(tally, readCase, c, unit, ReadWithC(text.units, text.length));
    Check(tally, readCase, c64, unit, ReadWithC64(text.units, text.length));
    Check(tally, readCase, "hexconv::ParseHex", unit, hexconv::ParseHex(view));
    Check(tally, readCase, "hexconv::ParseHex64", unit, hexconv::ParseHex64(view));
  }
}

// ParseHexNumber reads each case's wide units up to the zero unit after them, and tells the value
// alone.
void CheckParseHexNumber(Tally& tally) {
  for (const ReadCase& readCase : ReadCases) {
    const Units<wchar_t> text = UnitsOf<wchar_t>(readCase);
    const std::int32_t value = ParseHexNumber(text.units);
    ++tally.checked;
    if (value != readCase.value) {
      ++tally.wrong;
      std::printf("ParseHexNumber, case %s: %ld, expected %ld\n", readCase.name,
                  static_cast<long>(value), static_cast<long>(readCase.value));
    }
  }
}

}  // namespace

int main() {
  Tally tally = {0, 0};
  CheckParseHexNumber(tally);
  CheckEveryCase<wchar_t>(tally, "wchar_t", "ParseHexNumberEx", "ParseHexNumber64Ex");
  CheckEveryCase<char>(tally, "char", "ParseHexNumberEx8", "ParseHexNumber64Ex8");
  CheckEveryCase<char16_t>(tally, "char16_t", "ParseHexNumberEx16", "ParseHexNumber64Ex16");
  CheckEveryCase<char32_t>(tally, "char32_t", "ParseHexNumberEx32", "ParseHexNumber64Ex32");
  CheckEveryListWidth<wchar_t>(tally, "wchar_t", "ParseHexListEx", "ParseHexList64Ex");
  CheckEveryListWidth<char>(tally, "char", "ParseHexListEx8", "ParseHexList64Ex8");
  CheckEveryListWidth<char16_t>(tally, "char16_t", "ParseHexListEx16", "ParseHexList64Ex16");
  CheckEveryListWidth<char32_t>(tally, "char32_t", "ParseHexListEx32", "ParseHexList64Ex32");
  if (tally.wrong != 0) {
    std::printf("%ld of %ld calls gave another answer than the table's\n", tally.wrong,
                tally.checked);
    return 1;
  }
  std::printf("%ld calls, each the table's answer\n", tally.checked);
  return 0;
}
