// The list readers (ParseHexListEx, ParseHexList64Ex, their families, the hexconv::ParseHexList and
// ParseHexList64 overloads, and the list reader with each scan form directly) against the
// reference loop of the contract (tests/reference/reference_read.h): every unit type, both
// widths, capacities 0 to 33, the separators of a log, a list and a dump and a digit, numbers with
// and without the prefix, runs of up to 40 digits, and units that look like a separator or a digit
// in their low bits but are neither. Each text is read from a heap block of exactly its units, so
// that AddressSanitizer reports any read past it, into values with guards after the capacity, so
// that a write past it shows without a sanitizer too.
#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reference_read.h"
#include "view_readers.h"

namespace {

using Codes = std::u32string;

// What a list reader told and stored.
struct ListAnswer {
  HexListResult result;
  std::vector<std::int64_t> values;  // the values stored, values[0] to values[count - 1]
  bool guardsKept;                   // nothing written past values[capacity - 1]
};

// Values past the capacity that no reader may write.
constexpr std::size_t Guards = 4;
constexpr std::int64_t Guard = 0x5A5A5A5A;

// Reads the first `length` codes of `text`, as units of Unit in a heap block of exactly their
// size, with List into `capacity` values of Value.
template <typename Unit, typename Value, auto List>
ListAnswer ReadList(const Codes& text, std::size_t length, char32_t separator,
                    std::size_t capacity) {
  const std::unique_ptr<Unit[]> units(new Unit[length]);
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), units.get(),
                 [](char32_t code) { return static_cast<Unit>(code); });
  std::vector<Value> values(capacity + Guards, static_cast<Value>(Guard));
  ListAnswer answer{
      List(units.get(), length, static_cast<Unit>(separator), values.data(), capacity), {}, true};
  for (std::size_t index = 0; index < std::min(answer.result.count, capacity); ++index) {
    answer.values.push_back(values[index]);
  }
  for (std::size_t index = capacity; index < values.size(); ++index) {
    answer.guardsKept = answer.guardsKept && values[index] == static_cast<Value>(Guard);
  }
  return answer;
}

// The reference loop's answer on the same units, converted as the form converts them.
template <typename Unit, typename Value>
ListAnswer ReadReference(const Codes& text, std::size_t length, char32_t separator,
                         std::size_t capacity) {
  std::vector<Unit> units(length);
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), units.begin(),
                 [](char32_t code) { return static_cast<Unit>(code); });
  std::vector<Value> values(capacity + 1);
  const hexconv_reference::ListRead read = hexconv_reference::ReadHexList(
      units.data(), length, static_cast<Unit>(separator), values.data(), capacity);
  ListAnswer answer{{read.count, read.end, read.overflows}, {}, true};
  for (std::size_t index = 0; index < read.count; ++index) {
    answer.values.push_back(values[index]);
  }
  return answer;
}

// A list reader: its name, the largest code its unit type holds, and it and the reference on the
// same units and values.
struct ListForm {
  std::string name;
  std::uint32_t maxCode;
  ListAnswer (*read)(const Codes&, std::size_t, char32_t, std::size_t);
  ListAnswer (*reference)(const Codes&, std::size_t, char32_t, std::size_t);
};

void PrintTo(const ListForm& form, std::ostream* out) {
  *out << form.name;
}

template <typename Unit, typename Value, auto List>
ListForm FormOf(std::string name) {
  return {std::move(name), std::numeric_limits<std::make_unsigned_t<Unit>>::max(),
          ReadList<Unit, Value, List>, ReadReference<Unit, Value>};
}

using hexconv::detail::DefaultScan;
using hexconv::detail::PortableScan;
using hexconv_readers::ParseListView;
using hexconv_readers::ParseListView64;
using hexconv_readers::ParseListWithScan;

// The list reader with Scan at both widths, in every unit type.
template <typename Scan>
std::vector<ListForm> ScanForms(const std::string& name) {
  return {
      FormOf<char, std::int32_t, ParseListWithScan<Scan, HexParseResult, char, std::int32_t>>(
          name + "_char"),
      FormOf<char16_t, std::int32_t,
             ParseListWithScan<Scan, HexParseResult, char16_t, std::int32_t>>(name + "_char16_t"),
      FormOf<char32_t, std::int32_t,
             ParseListWithScan<Scan, HexParseResult, char32_t, std::int32_t>>(name + "_char32_t"),
      FormOf<wchar_t, std::int32_t, ParseListWithScan<Scan, HexParseResult, wchar_t, std::int32_t>>(
          name + "_wchar_t"),
      FormOf<char, std::int64_t, ParseListWithScan<Scan, HexParseResult64, char, std::int64_t>>(
          name + "64_char"),
      FormOf<char16_t, std::int64_t,
             ParseListWithScan<Scan, HexParseResult64, char16_t, std::int64_t>>(name +
                                                                                "64_char16_t"),
      FormOf<char32_t, std::int64_t,
             ParseListWithScan<Scan, HexParseResult64, char32_t, std::int64_t>>(name +
                                                                                "64_char32_t"),
      FormOf<wchar_t, std::int64_t,
             ParseListWithScan<Scan, HexParseResult64, wchar_t, std::int64_t>>(name + "64_wchar_t"),
  };
}

// Every public list function and overload, then the list reader with each scan form directly.
std::vector<ListForm> MakeListForms() {
  std::vector<ListForm> forms = {
      FormOf<wchar_t, std::int32_t, ParseHexListEx>("ParseHexListEx"),
      FormOf<char, std::int32_t, ParseHexListEx8>("ParseHexListEx8"),
      FormOf<char16_t, std::int32_t, ParseHexListEx16>("ParseHexListEx16"),
      FormOf<char32_t, std::int32_t, ParseHexListEx32>("ParseHexListEx32"),
      FormOf<wchar_t, std::int64_t, ParseHexList64Ex>("ParseHexList64Ex"),
      FormOf<char, std::int64_t, ParseHexList64Ex8>("ParseHexList64Ex8"),
      FormOf<char16_t, std::int64_t, ParseHexList64Ex16>("ParseHexList64Ex16"),
      FormOf<char32_t, std::int64_t, ParseHexList64Ex32>("ParseHexList64Ex32"),
      FormOf<char, std::int32_t, ParseListView<char>>("ParseHexList_string_view"),
      FormOf<char16_t, std::int32_t, ParseListView<char16_t>>("ParseHexList_u16string_view"),
      FormOf<char32_t, std::int32_t, ParseListView<char32_t>>("ParseHexList_u32string_view"),
      FormOf<wchar_t, std::int32_t, ParseListView<wchar_t>>("ParseHexList_wstring_view"),
      FormOf<char, std::int64_t, ParseListView64<char>>("ParseHexList64_string_view"),
      FormOf<char16_t, std::int64_t, ParseListView64<char16_t>>("ParseHexList64_u16string_view"),
      FormOf<char32_t, std::int64_t, ParseListView64<char32_t>>("ParseHexList64_u32string_view"),
      FormOf<wchar_t, std::int64_t, ParseListView64<wchar_t>>("ParseHexList64_wstring_view"),
#ifdef __cpp_lib_char8_t
      FormOf<char8_t, std::int32_t, ParseListView<char8_t>>("ParseHexList_u8string_view"),
      FormOf<char8_t, std::int64_t, ParseListView64<char8_t>>("ParseHexList64_u8string_view"),
#endif
  };
  const auto add = [&forms](const std::vector<ListForm>& more) {
    forms.insert(forms.end(), more.begin(), more.end());
  };
  add(ScanForms<PortableScan>("PortableScan"));
  if (!std::is_same_v<DefaultScan, PortableScan>) {
    add(ScanForms<DefaultScan>("DefaultScan"));
  }
  return forms;
}

const std::vector<ListForm>& ListForms() {
  static const std::vector<ListForm> forms = MakeListForms();
  return forms;
}

std::string Describe(const ListAnswer& answer) {
  std::string described = "count " + std::to_string(answer.result.count) + ", end " +
                          std::to_string(answer.result.end) + ", overflows " +
                          std::to_string(answer.result.overflows) + ", values";
  for (const std::int64_t value : answer.values) {
    described += ' ';
    described += std::to_string(value);
  }
  return described + (answer.guardsKept ? "" : ", a value written past the capacity");
}

std::string DescribeText(const Codes& text) {
  std::string described;
  for (const char32_t code : text) {
    if (code >= 0x20 && code < 0x7F) {
      described += static_cast<char>(code);
    } else {
      described += '<';
      described += std::to_string(code);
      described += '>';
    }
  }
  return described;
}

// Reads `text` with `form` at every capacity up to 33 and checks each answer against the
// reference's; false, with a failure that says which, when one differs.
bool ExpectSameList(const ListForm& form, const Codes& text, char32_t separator) {
  for (std::size_t capacity = 0; capacity <= 33; ++capacity) {
    const ListAnswer read = form.read(text, text.size(), separator, capacity);
    const ListAnswer expected = form.reference(text, text.size(), separator, capacity);
    if (Describe(read) != Describe(expected)) {
      ADD_FAILURE() << form.name << " read \"" << DescribeText(text) << "\", separator "
                    << static_cast<std::uint32_t>(separator) << ", capacity " << capacity << ": "
                    << Describe(read) << "; expected " << Describe(expected);
      return false;
    }
  }
  return true;
}

// The separators of a log, a dump and a list, and a digit.
constexpr char32_t Separators[] = {U'\n', U' ', U',', U'5'};

// Lists written from a fixed seed: numbers of 0 to 40 digits of both cases, often led by zeros,
// with no prefix, "0x" or "0X", each followed by the list's separator, another unit that ends the
// list (one of the separators, a letter past f, or a unit above the form's bytes whose low bits are
// a separator's or a digit's), or nothing.
std::vector<Codes> MakeLists(std::uint32_t maxCode) {
  std::uint32_t state = 2718;
  const auto pick = [&state](std::size_t choices) {
    state = state * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state >> 16) % choices);
  };
  const Codes digits = U"0123456789abcdefABCDEF";
  std::vector<char32_t> others = {U'\n', U' ', U',', U'5', U'g', U'x'};
  if (maxCode > 0xFF) {
    others.insert(others.end(), {0x12C, 0x120, 0x135, 0xFF0A});
  }
  if (maxCode > 0xFFFF) {
    others.insert(others.end(), {0x1002C, 0x10035});
  }
  std::vector<Codes> lists;
  for (std::size_t list = 0; list < 60; ++list) {
    const char32_t separator = Separators[pick(std::size(Separators))];
    Codes text;
    const std::size_t numbers = pick(12);
    for (std::size_t number = 0; number < numbers; ++number) {
      const std::size_t prefix = pick(4);
      text += prefix == 1 ? U"0x" : prefix == 2 ? U"0X" : U"";
      const std::size_t length = pick(5) == 0 ? pick(41) : pick(9);
      for (std::size_t digit = 0; digit < length; ++digit) {
        text += pick(3) == 0 ? U'0' : digits[pick(digits.size())];
      }
      text += pick(6) == 0 ? others[pick(others.size())] : separator;
    }
    if (pick(2) == 0 && !text.empty()) {
      text.pop_back();
    }
    lists.push_back(text);
  }
  return lists;
}

// Texts where a list's end is decided: no number, empty numbers, a bare prefix, the separator at
// either end, two in a row, a prefix after a separator, units above 0x7F next to numbers, the
// overflow of each width, and a separator that is a digit.
const std::vector<Codes>& EdgeTexts() {
  static const std::vector<Codes> texts = {
      U"",
      U",",
      U"1",
      U"1,",
      U",1",
      U"1,,2",
      U"0x",
      U"0x,1",
      U"1,0x",
      U"1,0x,2",
      U"0x0x1",
      U"1,0X1f,0xg",
      U"\u00B0,1",
      U"1\u00B0,2",
      U"1,\u00B0x1",
      U"FFFFFFFF,100000000,1FFFFFFFFFFFFFFFF,0000000000000000000000000000000000000001",
      U"12345,6789",
      U"1 2 3 4 5 6 7 8 9 a b c d e f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23",
      U"48 89 e5 00 0f 1f 44 00 00\n48 83 ec 08",
  };
  return texts;
}

std::string ListFormName(const testing::TestParamInfo<ListForm>& info) {
  return info.param.name;
}

class EveryListReader : public testing::TestWithParam<ListForm> {};

// Each list at every capacity, with the separator it was written with and the others.
TEST_P(EveryListReader, ReadsAsTheLoopOfSingleReadsReads) {
  const ListForm& form = GetParam();
  int mismatches = 0;
  for (const Codes& text : MakeLists(form.maxCode)) {
    for (const char32_t separator : Separators) {
      if (!ExpectSameList(form, text, separator) && ++mismatches == 10) {
        return;
      }
    }
  }
}

TEST_P(EveryListReader, EndsWhereTheContractSays) {
  const ListForm& form = GetParam();
  for (const Codes& text : EdgeTexts()) {
    for (const char32_t separator : Separators) {
      ExpectSameList(form, text, separator);
    }
  }
}

// A text of more numbers than the values hold, read in pieces: each call given the text from the
// end of the one before, until a call stores none, gives every number once, in order.
TEST_P(EveryListReader, ReadsALongListInPieces) {
  const ListForm& form = GetParam();
  Codes text;
  std::vector<std::int64_t> expected;
  constexpr char32_t Digits[] = U"0123456789abcdef";
  for (std::int64_t number = 0; number < 100; ++number) {
    if (number > 0) {
      text += U',';
    }
    text += U"0x";
    text += Digits[number % 16];
    text += Digits[number / 16];
    expected.push_back((number % 16) * 16 + number / 16);
  }
  std::vector<std::int64_t> read;
  std::size_t position = 0;
  for (int call = 0; call < 100; ++call) {
    const Codes rest = text.substr(position);
    const ListAnswer piece = form.read(rest, rest.size(), U',', 7);
    if (piece.result.count == 0) {
      break;
    }
    read.insert(read.end(), piece.values.begin(), piece.values.end());
    position += piece.result.end;
  }
  EXPECT_EQ(read, expected);
  EXPECT_EQ(position, text.size());
}

INSTANTIATE_TEST_SUITE_P(ListReaders, EveryListReader, testing::ValuesIn(ListForms()),
                         ListFormName);

// An empty text, or no room for a value, reads nothing, and null pointers go with them.
TEST(ParseHexListEx, ReadsNothingFromAnEmptyTextOrIntoNoValues) {
  std::int32_t value = 7;
  const HexListResult empty = ParseHexListEx8(nullptr, 0, ',', &value, 1);
  const HexListResult noRoom = ParseHexList64Ex8("1,2", 3, ',', nullptr, 0);
  EXPECT_EQ(empty.count + empty.end + empty.overflows, 0u);
  EXPECT_EQ(noRoom.count + noRoom.end + noRoom.overflows, 0u);
  EXPECT_EQ(value, 7);
}

}  // namespace
