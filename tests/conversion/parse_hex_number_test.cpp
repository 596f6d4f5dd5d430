// Every public form of the reader (ParseHexNumber, ParseHexNumberEx and its family, and the C++
// overloads) against one table of cases and against the shared reference over every unit of each
// type and every run shape. Each text is converted to the form's unit type and read from a heap
// block that ends where the text ends, so that AddressSanitizer reports any read past it; the
// bounded cases are also read with more digits after `length`, so that an over-read changes the
// answer without a sanitizer too. Numbers are also read inside longer texts, each call given the
// rest of the buffer as a reader of a log or a list gives it, and a whole list one after another.
// Each form of the scan, the portable one and SSE2 where the target has it, is read directly too,
// whichever of them the public functions use.
#include "test_heap.h"

#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "read_cases.h"
#include "reference_read.h"
#include "view_readers.h"

// A case of the table as GoogleTest names it in a failure: by its name. It is in the table's
// namespace, where GoogleTest looks for it.
namespace hexconv_cases {
static void PrintTo(const ReadCase& testCase, std::ostream* out) {
  *out << testCase.name;
}
}  // namespace hexconv_cases

namespace {

using namespace std::string_view_literals;

// A text as the codes of its units, whatever unit type a form reads it as.
using Codes = std::u32string;

// A heap block of `alignment` units and then exactly the units of `text`, each converted to Unit.
template <typename Unit>
std::unique_ptr<Unit[]> CopyToHeap(const Codes& text, std::size_t alignment) {
  std::unique_ptr<Unit[]> block(new Unit[alignment + text.size()]);
  std::transform(text.begin(), text.end(), block.get() + alignment,
                 [](char32_t code) { return static_cast<Unit>(code); });
  return block;
}

// What a form read, in the 64-bit result whatever its width: a 32-bit form's value is widened.
using Read = HexParseResult64;

Read Widened(const HexParseResult& read) {
  return {read.value, read.overflow, read.digits, read.end};
}

Read Widened(const HexParseResult64& read) {
  return read;
}

// Copies `text` to the heap at `alignment` and reads its first `length` units with Parse.
template <typename Unit, auto Parse>
Read ReadFromHeap(const Codes& text, std::size_t length, std::size_t alignment) {
  const std::unique_ptr<Unit[]> block = CopyToHeap<Unit>(text, alignment);
  return Widened(Parse(block.get() + alignment, length));
}

// ParseHexNumber on the first `length` units, terminated, from a block of exactly their size
// (through the heap this binary was linked with): it tells the value only.
Read ReadTerminated(const Codes& text, std::size_t length, std::size_t alignment) {
  const std::unique_ptr<wchar_t[]> block(new wchar_t[alignment + length + 1]);
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length),
                 block.get() + alignment, [](char32_t code) { return static_cast<wchar_t>(code); });
  block[alignment + length] = L'\0';
  Read result{};
  result.value = ParseWithTestHeap(block.get() + alignment);
  return result;
}

using hexconv::detail::DefaultScan;
using hexconv::detail::PortableScan;
using hexconv_readers::ParseView;
using hexconv_readers::ParseView64;
using hexconv_readers::ParseWithScan;

// Whether the public functions read with a form of their own (SSE2), which is then read directly
// beside the portable one.
constexpr bool HasOtherScanForm = !std::is_same_v<DefaultScan, PortableScan>;

// What a form tells: the value alone (ParseHexNumber), or everything, in 32 or 64 bits.
enum class Tells { Value, Everything32, Everything64 };

// A way to read a text: one public function or scan form, the largest code its unit type holds,
// and what it tells.
struct Form {
  std::string name;
  std::uint32_t maxCode;
  Tells tells;
  Read (*read)(const Codes& text, std::size_t length, std::size_t alignment);
};

void PrintTo(const Form& form, std::ostream* out) {
  *out << form.name;
}

constexpr std::uint32_t WideMax = std::numeric_limits<std::make_unsigned_t<wchar_t>>::max();
constexpr Tells Value = Tells::Value;
constexpr Tells All32 = Tells::Everything32;
constexpr Tells All64 = Tells::Everything64;

// The reader with Scan into Result in every unit type, named after the form and the width.
template <typename Scan, typename Result>
std::vector<Form> ScanForms(const std::string& name) {
  const Tells tells = std::is_same_v<Result, HexParseResult64> ? All64 : All32;
  return {
      {name + "_wchar_t", WideMax, tells,
       ReadFromHeap<wchar_t, ParseWithScan<Scan, Result, wchar_t>>},
      {name + "_char", 0xFF, tells, ReadFromHeap<char, ParseWithScan<Scan, Result, char>>},
      {name + "_char16_t", 0xFFFF, tells,
       ReadFromHeap<char16_t, ParseWithScan<Scan, Result, char16_t>>},
      {name + "_char32_t", 0xFFFFFFFF, tells,
       ReadFromHeap<char32_t, ParseWithScan<Scan, Result, char32_t>>},
  };
}

// Every public function, then the reader with each scan form and width directly.
std::vector<Form> MakeForms() {
  std::vector<Form> forms = {
      {"ParseHexNumber", WideMax, Value, ReadTerminated},
      {"ParseHexNumberEx", WideMax, All32, ReadFromHeap<wchar_t, ParseHexNumberEx>},
      {"ParseHexNumberEx8", 0xFF, All32, ReadFromHeap<char, ParseHexNumberEx8>},
      {"ParseHexNumberEx16", 0xFFFF, All32, ReadFromHeap<char16_t, ParseHexNumberEx16>},
      {"ParseHexNumberEx32", 0xFFFFFFFF, All32, ReadFromHeap<char32_t, ParseHexNumberEx32>},
      {"ParseHexNumber64Ex", WideMax, All64, ReadFromHeap<wchar_t, ParseHexNumber64Ex>},
      {"ParseHexNumber64Ex8", 0xFF, All64, ReadFromHeap<char, ParseHexNumber64Ex8>},
      {"ParseHexNumber64Ex16", 0xFFFF, All64, ReadFromHeap<char16_t, ParseHexNumber64Ex16>},
      {"ParseHexNumber64Ex32", 0xFFFFFFFF, All64, ReadFromHeap<char32_t, ParseHexNumber64Ex32>},
      {"ParseHex_string_view", 0xFF, All32, ReadFromHeap<char, ParseView<char>>},
      {"ParseHex64_string_view", 0xFF, All64, ReadFromHeap<char, ParseView64<char>>},
#ifdef __cpp_lib_char8_t
      {"ParseHex_u8string_view", 0xFF, All32, ReadFromHeap<char8_t, ParseView<char8_t>>},
      {"ParseHex64_u8string_view", 0xFF, All64, ReadFromHeap<char8_t, ParseView64<char8_t>>},
#endif
      {"ParseHex_u16string_view", 0xFFFF, All32, ReadFromHeap<char16_t, ParseView<char16_t>>},
      {"ParseHex64_u16string_view", 0xFFFF, All64, ReadFromHeap<char16_t, ParseView64<char16_t>>},
      {"ParseHex_u32string_view", 0xFFFFFFFF, All32, ReadFromHeap<char32_t, ParseView<char32_t>>},
      {"ParseHex64_u32string_view", 0xFFFFFFFF, All64,
       ReadFromHeap<char32_t, ParseView64<char32_t>>},
      {"ParseHex_wstring_view", WideMax, All32, ReadFromHeap<wchar_t, ParseView<wchar_t>>},
      {"ParseHex64_wstring_view", WideMax, All64, ReadFromHeap<wchar_t, ParseView64<wchar_t>>},
  };
  const auto add = [&forms](const std::vector<Form>& more) {
    forms.insert(forms.end(), more.begin(), more.end());
  };
  add(ScanForms<PortableScan, HexParseResult>("PortableScan"));
  add(ScanForms<PortableScan, HexParseResult64>("PortableScan64"));
  if (HasOtherScanForm) {
    add(ScanForms<DefaultScan, HexParseResult>("DefaultScan"));
    add(ScanForms<DefaultScan, HexParseResult64>("DefaultScan64"));
  }
  return forms;
}

// The forms, made once, when the first test asks for them.
const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = MakeForms();
  return forms;
}

std::string Describe(const Read& read) {
  return "value " + std::to_string(read.value) + ", overflow " + std::to_string(read.overflow) +
         ", digits " + std::to_string(read.digits) + ", end " + std::to_string(read.end);
}

std::string DescribeText(const Codes& text, std::size_t length) {
  std::string described;
  for (std::size_t position = 0; position < text.size(); ++position) {
    if (position == length) {
      described += "| ";
    }
    described += std::to_string(static_cast<std::uint32_t>(text[position])) + " ";
  }
  return described;
}

bool SameRead(const Form& form, const Read& expected, const Read& read) {
  if (form.tells == Value) {
    return read.value == expected.value;
  }
  return read.value == expected.value && read.overflow == expected.overflow &&
         read.digits == expected.digits && read.end == expected.end;
}

// Reads the first `length` units of `text` with `form` and checks the answer against `expected`;
// returns false, with a failure that says what was read and where, when it differs.
bool ExpectRead(const Form& form, const Read& expected, const Codes& text, std::size_t length,
                std::size_t alignment = 0) {
  const Read read = form.read(text, length, alignment);
  if (SameRead(form, expected, read)) {
    return true;
  }
  const auto describe = [&form](const Read& result) {
    return form.tells == Value ? "value " + std::to_string(result.value) : Describe(result);
  };
  ADD_FAILURE() << form.name << " read " << describe(read) << ", expected " << describe(expected)
                << "; the units (| after the length): " << DescribeText(text, length)
                << "; alignment " << alignment;
  return false;
}

// The reference's answer on the first `length` units, at the form's width.
Read Reference(const Form& form, const Codes& text, std::size_t length) {
  if (form.tells == All64) {
    return hexconv_reference::ReadHex64(text.data(), length);
  }
  return Widened(hexconv_reference::ReadHex(text.data(), length));
}

Codes ToCodes(std::string_view text) {
  Codes codes;
  for (const char unit : text) {
    codes.push_back(static_cast<unsigned char>(unit));
  }
  return codes;
}

// Digits that follow a bounded case beyond its length: zeros, which a leading-zero count that
// runs on would take for more of the number, then letters.
constexpr std::string_view DigitsAfter = "0000ffff";

using hexconv_cases::LengthOf;
using hexconv_cases::ReadCase;
using hexconv_cases::ReadCases;

std::string ReadCaseName(const testing::TestParamInfo<ReadCase>& info) {
  return info.param.name;
}

class ReadCaseTable : public testing::TestWithParam<ReadCase> {};

// Every form, from exact blocks at four alignments and with digits after the length.
TEST_P(ReadCaseTable, EveryFormTellsWhatItRead) {
  const ReadCase& testCase = GetParam();
  const std::size_t length = LengthOf(testCase);
  const Codes read = ToCodes(testCase.text.substr(0, length));
  const Codes withDigitsAfter = ToCodes(testCase.text) + ToCodes(DigitsAfter);
  const Read expected32{testCase.value, testCase.overflow, testCase.digits, testCase.end};
  const Read expected64{testCase.value64, testCase.overflow64, testCase.digits, testCase.end};
  for (const Form& form : Forms()) {
    const Read& expected = form.tells == All64 ? expected64 : expected32;
    for (std::size_t alignment = 0; alignment < 4; ++alignment) {
      ExpectRead(form, expected, read, length, alignment);
    }
    ExpectRead(form, expected, withDigitsAfter, length);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadCaseTable, testing::ValuesIn(ReadCases), ReadCaseName);

// The case table and the reference agree, so that the sweeps, which trust the reference, check
// what the table checks.
TEST(Reference, GivesTheCaseTablesAnswers) {
  for (const ReadCase& testCase : ReadCases) {
    const std::size_t length = LengthOf(testCase);
    const Codes text = ToCodes(testCase.text);
    const HexParseResult reference = hexconv_reference::ReadHex(text.data(), length);
    EXPECT_EQ(reference.value, testCase.value) << testCase.name;
    EXPECT_EQ(reference.overflow, testCase.overflow) << testCase.name;
    EXPECT_EQ(reference.digits, testCase.digits) << testCase.name;
    EXPECT_EQ(reference.end, testCase.end) << testCase.name;
    const HexParseResult64 reference64 = hexconv_reference::ReadHex64(text.data(), length);
    EXPECT_EQ(reference64.value, testCase.value64) << testCase.name;
    EXPECT_EQ(reference64.overflow, testCase.overflow64) << testCase.name;
    EXPECT_EQ(reference64.digits, testCase.digits) << testCase.name;
    EXPECT_EQ(reference64.end, testCase.end) << testCase.name;
  }
}

std::string FormName(const testing::TestParamInfo<Form>& info) {
  return info.param.name;
}

class EveryForm : public testing::TestWithParam<Form> {};

// Every unit of the form's type: all of them up to 16 bits, and for 32 bits units above 0xFFFF
// whose low 8 or 16 bits look like a digit or the prefix, the last code point, what lies beyond
// it, and negative units where the type is signed.
std::vector<std::uint32_t> UnitsToTry(std::uint32_t maxCode) {
  std::vector<std::uint32_t> codes;
  for (std::uint32_t code = 0; code <= std::min<std::uint32_t>(maxCode, 0xFFFF); ++code) {
    codes.push_back(code);
  }
  if (maxCode > 0xFFFF) {
    for (std::uint32_t low = 0; low <= 0xFF; ++low) {
      codes.insert(codes.end(), {0x10000 + low, 0x10FF00 + low, 0x110000 + low, 0x7FFFFF00 + low,
                                 0x80000000 + low, 0xFFFFFF00 + low});
    }
  }
  return codes;
}

Codes Around(std::u32string_view before, char32_t unit, std::u32string_view after) {
  Codes text(before);
  text.push_back(unit);
  text.append(after);
  return text;
}

// Each unit alone, after a digit, after a zero (where it would be read as the prefix's x), before
// an x (where it would be read as the prefix's zero), in a short text and in one that fills a
// block, after the prefix, and inside a full vector of one repeated digit, where many units are
// tested at once.
TEST_P(EveryForm, ReadsAUnitAsADigitExactlyWhenItIsOne) {
  const Form& form = GetParam();
  int mismatches = 0;
  for (const std::uint32_t code : UnitsToTry(form.maxCode)) {
    const char32_t unit = static_cast<char32_t>(code);
    const Codes texts[] = {
        Codes{unit},
        Around(U"5", unit, U"1"),
        Around(U"0", unit, U"1"),
        Around(U"", unit, U"x1"),
        Around(U"", unit, U"x0123456789abcdef"),
        Around(U"0x", unit, U"1"),
        Around(U"5555555", unit, U"555555555555555555555555"),
    };
    for (const Codes& text : texts) {
      if (!ExpectRead(form, Reference(form, text, text.size()), text, text.size()) &&
          ++mismatches == 10) {
        return;
      }
    }
  }
}

// Stops that end a run: units just outside each digit range, the lower-case g, and units whose low
// bits look like a digit when they are truncated to the width of the vectors' bytes or to 16 bits.
std::vector<char32_t> StopsToTry(std::uint32_t maxCode) {
  std::vector<char32_t> stops = {U'G', U'g', U'/', U':', U'@', U'`', 0xB0, 0xFF};
  if (maxCode > 0xFF) {
    stops.insert(stops.end(), {0x130, 0xFF41});
  }
  if (maxCode > 0xFFFF) {
    stops.insert(stops.end(), {0x10030, 0x80000041});
  }
  return stops;
}

// The contents of a run of `length` digits: each hex digit repeated, and the digits in turn from a
// place that depends on the length.
std::vector<Codes> RunsOfLength(std::size_t length) {
  const Codes digits = U"0123456789abcdefABCDEF";
  std::vector<Codes> runs;
  for (const char32_t digit : digits) {
    runs.emplace_back(length, digit);
  }
  Codes cycling;
  for (std::size_t position = 0; position < length; ++position) {
    cycling += digits[(position + length) % digits.size()];
  }
  runs.push_back(cycling);
  return runs;
}

// Runs of every length up to a few vectors of sixteen units, so that the stop falls on every
// position of a block of four and of a vector, with or without the prefix and at four alignments,
// with digits after the stop; and each run at the very end of its block, and followed by digits
// beyond the length.
TEST_P(EveryForm, ReadsRunsOfEveryLengthToTheirStop) {
  const Form& form = GetParam();
  const std::vector<char32_t> stops = StopsToTry(form.maxCode);
  int mismatches = 0;
  for (std::size_t runLength = 0; runLength <= 52; ++runLength) {
    for (const Codes& run : RunsOfLength(runLength)) {
      for (const Codes& prefix : {Codes(), Codes(U"0x")}) {
        std::vector<std::pair<Codes, std::size_t>> texts;
        for (const char32_t stop : stops) {
          const Codes text = prefix + run + stop + U"1234";
          texts.emplace_back(text, text.size());
        }
        texts.emplace_back(prefix + run, prefix.size() + runLength);
        texts.emplace_back(prefix + run + ToCodes(DigitsAfter), prefix.size() + runLength);
        for (const auto& [text, length] : texts) {
          for (std::size_t alignment = 0; alignment < 4; ++alignment) {
            if (!ExpectRead(form, Reference(form, text, length), text, length, alignment) &&
                ++mismatches == 10) {
              return;
            }
          }
        }
      }
    }
  }
}

// The separators of a log or a list: a newline, a comma, a space and a zero unit.
constexpr std::string_view Separators = "\n, \0"sv;

// What follows a number's stop in a longer text: more digits than two vectors hold, so that a
// whole vector fits after any stop. Zeros come first, which a leading-zero count that runs past
// the stop would take for the number's own, then digits of both cases.
constexpr std::u32string_view DigitsAfterTheStop = U"0000000089abcdefABCDEF0123456789";

// A number inside a longer text, read as a reader of a log or a list reads it: the call is given
// the rest of the buffer, whose length reaches far past the number. Runs of up to two and a half
// vectors (past sixteen digits, the 64-bit width, after a full vector), with or without the prefix,
// end at each separator and each stop that ends a run, with 32 digits after it, read at the whole
// text's length. The digits in turn (the last of RunsOfLength) that end at a separator are also
// read at every length from the separator to the text's end, each from a block that ends there, so
// that every short remainder after a number is read with nothing readable past it.
TEST_P(EveryForm, ReadsANumberInsideALongerText) {
  const Form& form = GetParam();
  const Codes separators = ToCodes(Separators);
  Codes stops = separators;
  for (const char32_t stop : StopsToTry(form.maxCode)) {
    stops.push_back(stop);
  }
  int mismatches = 0;
  for (std::size_t runLength = 0; runLength <= 40; ++runLength) {
    const std::vector<Codes> runs = RunsOfLength(runLength);
    for (const Codes& prefix : {Codes(), Codes(U"0x")}) {
      for (const char32_t stop : stops) {
        const bool isSeparator = separators.find(stop) != Codes::npos;
        for (const Codes& run : runs) {
          Codes text = prefix + run + stop;
          text.append(DigitsAfterTheStop);
          const std::size_t stopAt = prefix.size() + runLength;
          const bool atEveryLength = isSeparator && &run == &runs.back();
          for (std::size_t length = atEveryLength ? stopAt : text.size(); length <= text.size();
               ++length) {
            const Codes block = text.substr(0, length);
            const Read expected = Reference(form, block, length);
            for (std::size_t alignment = 0; alignment < 4; ++alignment) {
              if (!ExpectRead(form, expected, block, length, alignment) && ++mismatches == 10) {
                return;
              }
            }
          }
        }
      }
    }
  }
}

// Runs long enough that the long run skips blocks four at a time: every length from a little
// under one stride of four blocks to past two, so that the stop falls on every unit of a stride and
// of the blocks after it, with or without the prefix and leading zeros, ended by a stop or by the
// text.
TEST_P(EveryForm, ReadsRunsThatSkipBlocksFourAtATime) {
  const Form& form = GetParam();
  int mismatches = 0;
  for (std::size_t runLength = 60; runLength <= 170; ++runLength) {
    const Codes digits = RunsOfLength(runLength).back();
    const Codes zerosFirst = Codes(runLength - 5, U'0') + U"fEdCb";
    for (const Codes& run : {digits, zerosFirst}) {
      for (const Codes& prefix : {Codes(), Codes(U"0x")}) {
        for (const Codes& after : {Codes(U"g0123456789abcdef"), Codes()}) {
          Codes text = prefix;
          text.append(run).append(after);
          if (!ExpectRead(form, Reference(form, text, text.size()), text, text.size()) &&
              ++mismatches == 10) {
            return;
          }
        }
      }
    }
  }
}

// Only the last eight (or sixteen) digits of a long text shape its value; the leading zeros do not
// make it overflow.
TEST_P(EveryForm, LongTextKeepsTheLastDigitsThatFit) {
  const Codes text = Codes(10000, U'0') + U"FEDCBA98DEADBEEF";
  const bool is64 = GetParam().tells == All64;
  Read expected{};
  expected.value = is64 ? static_cast<std::int64_t>(0xFEDCBA98DEADBEEFu)
                        : static_cast<std::int32_t>(0xDEADBEEFu);
  expected.overflow = !is64;
  expected.digits = text.size();
  expected.end = text.size();
  ExpectRead(GetParam(), expected, text, text.size());
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, testing::ValuesIn(Forms()), FormName);

// A buffer of numbers as a log or a list holds them, and where each number starts and what a
// reader must tell of it.
struct NumberList {
  std::string text;
  struct Number {
    std::size_t start;
    Read as32;
    Read as64;
  };
  std::vector<Number> numbers;
};

// Writes `count` numbers of 1 to 20 digits, each with no prefix, "0x" or "0X", each digit in
// either case, often led by zeros, and separated by a newline, a comma, a space or a zero unit.
// What a reader must tell comes from the value each was written from, not from its text.
NumberList MakeNumberList(std::size_t count) {
  // A linear congruential generator from a fixed state, as the benchmark's texts use: every run
  // reads the same list.
  std::uint32_t state = 12345;
  const auto pick = [&state](std::size_t choices) {
    state = state * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state >> 16) % choices);
  };
  constexpr std::string_view Prefixes[] = {"", "0x", "0X"};
  constexpr std::string_view Digits[] = {"0123456789abcdef", "0123456789ABCDEF"};
  constexpr std::size_t MostDigits = 20;
  NumberList list;
  for (std::size_t number = 0; number < count; ++number) {
    if (number > 0) {
      list.text += Separators[pick(Separators.size())];
    }
    const std::size_t start = list.text.size();
    list.text += Prefixes[pick(std::size(Prefixes))];
    const std::size_t digits = 1 + pick(MostDigits);
    // The places below `significantDigits` hold digits, the first of them not zero, and the
    // places above it zeros; the value keeps the low 64 bits of the digits.
    const std::size_t significantDigits = pick(digits + 1);
    std::uint64_t value = 0;
    for (std::size_t place = digits; place-- > 0;) {
      std::size_t digit = 0;
      if (place + 1 == significantDigits) {
        digit = 1 + pick(15);
      } else if (place < significantDigits) {
        digit = pick(16);
      }
      value = value << 4 | digit;
      list.text += Digits[pick(std::size(Digits))][digit];
    }
    const std::size_t end = list.text.size() - start;
    const auto low32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    list.numbers.push_back(
        {start,
         {low32, significantDigits > 8, digits, end},
         {static_cast<std::int64_t>(value), significantDigits > 16, digits, end}});
  }
  return list;
}

// What a reader of a list read, and where it stopped.
struct ListRead {
  std::vector<Read> numbers;
  std::size_t end;
};

// Reads every number of `text` from one heap block of exactly its units at `alignment`, as a
// reader of a list does: each call is given the rest of the buffer, and the next call starts past
// the number's end and one separator.
template <typename Unit, auto Parse>
ListRead ReadEveryNumber(const Codes& text, std::size_t alignment) {
  const std::unique_ptr<Unit[]> block = CopyToHeap<Unit>(text, alignment);
  const Unit* const units = block.get() + alignment;
  ListRead read{{}, 0};
  while (read.end < text.size()) {
    const Read number = Widened(Parse(units + read.end, text.size() - read.end));
    read.numbers.push_back(number);
    read.end += number.end;
    if (read.end < text.size()) {
      ++read.end;
    }
  }
  return read;
}

// A reader of a list through a function that tells where it stopped, one for each unit type and
// width.
struct ListForm {
  const char* name;
  bool is64;
  ListRead (*read)(const Codes& text, std::size_t alignment);
};

void PrintTo(const ListForm& form, std::ostream* out) {
  *out << form.name;
}

std::vector<ListForm> MakeListForms() {
  std::vector<ListForm> forms = {
      {"ParseHexNumberEx", false, ReadEveryNumber<wchar_t, ParseHexNumberEx>},
      {"ParseHexNumberEx8", false, ReadEveryNumber<char, ParseHexNumberEx8>},
      {"ParseHexNumberEx16", false, ReadEveryNumber<char16_t, ParseHexNumberEx16>},
      {"ParseHexNumberEx32", false, ReadEveryNumber<char32_t, ParseHexNumberEx32>},
      {"ParseHexNumber64Ex", true, ReadEveryNumber<wchar_t, ParseHexNumber64Ex>},
      {"ParseHexNumber64Ex8", true, ReadEveryNumber<char, ParseHexNumber64Ex8>},
      {"ParseHexNumber64Ex16", true, ReadEveryNumber<char16_t, ParseHexNumber64Ex16>},
      {"ParseHexNumber64Ex32", true, ReadEveryNumber<char32_t, ParseHexNumber64Ex32>},
      {"PortableScan_char", false,
       ReadEveryNumber<char, ParseWithScan<PortableScan, HexParseResult, char>>},
      {"PortableScan_char16_t", false,
       ReadEveryNumber<char16_t, ParseWithScan<PortableScan, HexParseResult, char16_t>>},
      {"PortableScan64_char", true,
       ReadEveryNumber<char, ParseWithScan<PortableScan, HexParseResult64, char>>},
      {"PortableScan64_char16_t", true,
       ReadEveryNumber<char16_t, ParseWithScan<PortableScan, HexParseResult64, char16_t>>},
  };
  if (HasOtherScanForm) {
    forms.insert(
        forms.end(),
        {
            {"DefaultScan_char", false,
             ReadEveryNumber<char, ParseWithScan<DefaultScan, HexParseResult, char>>},
            {"DefaultScan_char16_t", false,
             ReadEveryNumber<char16_t, ParseWithScan<DefaultScan, HexParseResult, char16_t>>},
            {"DefaultScan64_char", true,
             ReadEveryNumber<char, ParseWithScan<DefaultScan, HexParseResult64, char>>},
            {"DefaultScan64_char16_t", true,
             ReadEveryNumber<char16_t, ParseWithScan<DefaultScan, HexParseResult64, char16_t>>},
        });
  }
  return forms;
}

const std::vector<ListForm>& ListForms() {
  static const std::vector<ListForm> forms = MakeListForms();
  return forms;
}

std::string ListFormName(const testing::TestParamInfo<ListForm>& info) {
  return info.param.name;
}

class EveryListForm : public testing::TestWithParam<ListForm> {};

// Every number of a list, each read on the rest of the buffer, is told as it was written, and the
// reader of the list ends exactly at the buffer's end.
TEST_P(EveryListForm, ReadsEveryNumberOfAList) {
  const NumberList list = MakeNumberList(400);
  const Codes text = ToCodes(list.text);
  for (std::size_t alignment = 0; alignment < 4; ++alignment) {
    const ListRead read = GetParam().read(text, alignment);
    EXPECT_EQ(read.end, text.size()) << "alignment " << alignment;
    EXPECT_EQ(read.numbers.size(), list.numbers.size()) << "alignment " << alignment;
    const std::size_t compared = std::min(read.numbers.size(), list.numbers.size());
    for (std::size_t number = 0; number < compared; ++number) {
      const NumberList::Number& written = list.numbers[number];
      const Read& expected = GetParam().is64 ? written.as64 : written.as32;
      if (Describe(read.numbers[number]) != Describe(expected)) {
        ADD_FAILURE() << "number " << number << ", \""
                      << list.text.substr(written.start, expected.end) << "\" at unit "
                      << written.start << ": read " << Describe(read.numbers[number])
                      << ", expected " << Describe(expected) << "; alignment " << alignment;
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ListForms, EveryListForm, testing::ValuesIn(ListForms()), ListFormName);

// A caller whose text is empty may pass a null pointer, as an empty view holds.
TEST(ParseHexNumberEx, IgnoresANullTextOfLengthZero) {
  const Read reads[] = {
      Widened(ParseHexNumberEx(nullptr, 0)),
      Widened(ParseHexNumberEx8(nullptr, 0)),
      Widened(ParseHexNumberEx16(nullptr, 0)),
      Widened(ParseHexNumberEx32(nullptr, 0)),
      ParseHexNumber64Ex(nullptr, 0),
      ParseHexNumber64Ex8(nullptr, 0),
      ParseHexNumber64Ex16(nullptr, 0),
      ParseHexNumber64Ex32(nullptr, 0),
      Widened(hexconv::ParseHex(std::string_view())),
      hexconv::ParseHex64(std::string_view()),
#ifdef __cpp_lib_char8_t
      Widened(hexconv::ParseHex(std::u8string_view())),
      hexconv::ParseHex64(std::u8string_view()),
#endif
      Widened(hexconv::ParseHex(std::u16string_view())),
      hexconv::ParseHex64(std::u16string_view()),
      Widened(hexconv::ParseHex(std::u32string_view())),
      hexconv::ParseHex64(std::u32string_view()),
      Widened(hexconv::ParseHex(std::wstring_view())),
      hexconv::ParseHex64(std::wstring_view()),
  };
  for (const Read& read : reads) {
    EXPECT_EQ(Describe(read), Describe(Read{}));
  }
}

TEST(ParseHexNumber, LeavesTheCallersTextUnchanged) {
  wchar_t text[] = L"0xabCDef";
  const std::wstring before = text;
  EXPECT_EQ(ParseWithTestHeap(text), 0xABCDEF);
  EXPECT_EQ(std::wstring(text), before);
}

TEST(ParseHexNumberEx, LeavesTheCallersTextUnchanged) {
  wchar_t text[] = L"0xabCDef";
  const std::wstring before = text;
  EXPECT_EQ(ParseHexNumberEx(text, before.size()).value, 0xABCDEF);
  EXPECT_EQ(std::wstring(text), before);
}

TEST(ParseHexNumber, DigitsAfterTheTerminatorAreNotRead) {
  const wchar_t text[] = {L'1', L'2', L'\0', L'3', L'4', L'\0'};
  EXPECT_EQ(ParseWithTestHeap(text), 0x12);
}

// Each call reads its own text only. The C library's heap tends to hand a call the block that the
// call before it released, so a copy that a shorter text fails to terminate would go on into the
// stale digits of a longer one.
TEST(ParseHexNumber, EachCallReadsOnlyItsOwnText) {
  const struct {
    const wchar_t* text;
    std::int32_t expected;
  } calls[] = {
      {L"123456789", 0x23456789},
      {L"123456", 0x123456},
      {L"1234567", 0x1234567},
      {L"0x12345678", 0x12345678},
      {L"0x1234", 0x1234},
      {L"12345678", 0x12345678},
      {L"1", 1},
      {L"123456789", 0x23456789},
  };
  for (const auto& call : calls) {
    EXPECT_EQ(ParseWithTestHeap(call.text), call.expected) << "after the calls before it";
  }
}

}  // namespace
