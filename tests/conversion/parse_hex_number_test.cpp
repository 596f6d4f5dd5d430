#include "test_heap.h"

#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Names each parameterised test after its case, so that a failure says which case broke.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct ConversionCase {
  const char* name;
  const wchar_t* text;
  std::int32_t expected;
};

void PrintTo(const ConversionCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class ParseHexNumberTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(ParseHexNumberTable, GivesTheValueOfTheLeadingDigits) {
  EXPECT_EQ(ParseWithTestHeap(GetParam().text), GetParam().expected);
}

const ConversionCase kConversionCases[] = {
    {"LowerPrefixUpperDigits", L"0xFFFF", 65535},
    {"LowerPrefixLowerDigits", L"0xabcd", 43981},
    {"NoPrefixLowerCase", L"ffff", 65535},
    {"NoPrefixUpperCase", L"ABCD", 43981},
    {"UpperPrefixMixedCase", L"0X1f", 31},
    {"EveryDigitOnce", L"0123456789abcdef", static_cast<std::int32_t>(0x89ABCDEF)},
    {"Empty", L"", 0},
    {"BarePrefix", L"0x", 0},
    {"BareUpperPrefix", L"0X", 0},
    {"SingleZero", L"0", 0},
    {"SingleDigit", L"7", 7},
    {"ZeroThenDigit", L"01", 1},
    {"XWithoutZero", L"x1", 0},
    {"PrefixOnlyOnce", L"0x0x10", 0},
    {"StopsAtG", L"12G4", 18},
    {"StopsAtLowerG", L"12g4", 18},
    {"StopsAtSpaceAfterDigits", L"1F 2", 31},
    {"StopsAtCharacterAfterF", L"FG", 15},
    {"StopsAtCharacterBeforeZero", L"1/", 1},
    {"StopsAtCharacterAfterNine", L"9:", 9},
    {"StopsAtCharacterBeforeA", L"A@", 10},
    {"StopsAtCharacterBeforeLowerA", L"a`", 10},
    {"LeadingSpaceNotSkipped", L" 1F", 0},
    {"LeadingTabNotSkipped", L"\t1F", 0},
    {"MinusNotRead", L"-1", 0},
    {"PlusNotRead", L"+1", 0},
    {"SpaceAfterPrefix", L"0x 1", 0},
    {"LargestPositive", L"7FFFFFFF", 2147483647},
    {"SmallestNegative", L"80000000", INT32_MIN},
    {"AllBitsSet", L"FFFFFFFF", -1},
    {"AllBitsSetWithPrefix", L"0xffffffff", -1},
    {"NineDigitsHighOneDropped", L"1FFFFFFFF", -1},
    {"NineDigitsOnlySetBitDropped", L"100000000", 0},
    {"SixteenDigitsKeepLowEight", L"0x123456789ABCDEF0", static_cast<std::int32_t>(0x9ABCDEF0)},
    {"ManyLeadingZeros", L"00000000000000FF", 255},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseHexNumberTable, testing::ValuesIn(kConversionCases),
                         CaseName<ConversionCase>);

TEST(ParseHexNumber, LeavesTheCallersTextUnchanged) {
  wchar_t text[] = L"0xabCDef";
  const std::wstring before = text;
  EXPECT_EQ(ParseWithTestHeap(text), 0xABCDEF);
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

TEST(ParseHexNumber, LongTextKeepsTheLastEightDigits) {
  std::wstring text(10000, L'0');
  text += L"DEADBEEF";
  EXPECT_EQ(ParseWithTestHeap(text.c_str()), static_cast<std::int32_t>(0xDEADBEEF));
}

// An independent reference for which units are digits: the sixteen digit characters searched in
// order, after the ASCII letters a-z are folded. Returns the digit's value, or -1 for a non-digit.
std::int32_t ReferenceDigitValue(std::uint32_t unit) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  if (unit >= u'a' && unit <= u'z') {
    unit -= u'a' - u'A';
  }
  for (std::int32_t value = 0; value < 16; ++value) {
    if (kDigits[value] == unit) {
      return value;
    }
  }
  return -1;
}

// The low 32 bits of the value of `digits`, worked out apart from the routine.
std::int32_t ReferenceValue(const std::wstring& digits) {
  std::uint32_t bits = 0;
  for (const wchar_t digit : digits) {
    bits = (bits << 4) |
           static_cast<std::uint32_t>(ReferenceDigitValue(static_cast<std::uint32_t>(digit)));
  }
  return static_cast<std::int32_t>(bits);
}

// Every unit is tried alone after a digit, where the routine reads it unit by unit, and inside a
// run of sixteen digits and more, where it may test many units at once.
TEST(ParseHexNumber, ReadsAUnitAsADigitExactlyWhenTheDigitTableHasIt) {
  std::vector<std::uint32_t> units;
  for (std::uint32_t unit = 1; unit <= 0xFFFF; ++unit) {
    units.push_back(unit);
  }
  if (sizeof(wchar_t) > 2) {
    units.insert(units.end(), {0x10000, 0x10030, 0x10041, 0x10061, 0x1FF46, 0x7FFFFFFF, 0x80000030,
                               0xFFFFFF41, 0xFFFFFFFF});
  }
  const std::wstring runAfter = L"23456789abcdef0123456789";
  int mismatches = 0;
  for (const std::uint32_t unit : units) {
    const bool isDigit = ReferenceDigitValue(unit) >= 0;
    const wchar_t afterOneDigit[] = {L'1', static_cast<wchar_t>(unit), L'\0'};
    const std::wstring inARun = L"1" + std::wstring(1, static_cast<wchar_t>(unit)) + runAfter;
    const std::int32_t expectedAfterOne = isDigit ? ReferenceValue(afterOneDigit) : 1;
    const std::int32_t expectedInARun = isDigit ? ReferenceValue(inARun) : 1;
    const std::int32_t afterOne = ParseWithTestHeap(afterOneDigit);
    const std::int32_t inRun = ParseWithTestHeap(inARun.c_str());
    const std::size_t digitsInRun = ParseHexNumberEx(inARun.c_str(), inARun.size()).digits;
    if (afterOne != expectedAfterOne || inRun != expectedInARun ||
        digitsInRun != (isDigit ? inARun.size() : 1)) {
      ADD_FAILURE() << "unit 0x" << std::hex << unit << ": got 0x" << afterOne << " and 0x" << inRun
                    << ", expected 0x" << expectedAfterOne << " and 0x" << expectedInARun
                    << "; ParseHexNumberEx read " << std::dec << digitsInRun << " digits";
      if (++mismatches == 10) {
        break;
      }
    }
  }
}

// Calls ParseHexNumberEx on a copy of `units` in a heap block of exactly their size, with no
// terminator after them, so that AddressSanitizer reports any read past the last of them.
HexParseResult ParseInExactBlock(const std::wstring& units) {
  if (units.empty()) {
    return ParseHexNumberEx(nullptr, 0);
  }
  const std::unique_ptr<wchar_t[]> block(new wchar_t[units.size()]);
  std::copy(units.begin(), units.end(), block.get());
  return ParseHexNumberEx(block.get(), units.size());
}

// Runs of every length up to a few vectors of sixteen units, so that the first unit that is not a
// digit falls on every position of a block of four and of a vector, with or without the prefix,
// and with the text starting at each of four alignments. Digits follow the stop, so a stop that is
// missed changes the value. ParseHexNumberEx must read the same run, and, where the run fills
// its whole length, read no unit beyond it.
class RunOfDigits : public testing::TestWithParam<std::size_t> {};

TEST_P(RunOfDigits, EndsAtTheFirstNonDigit) {
  const std::size_t runLength = GetParam();
  const std::wstring pattern = L"0123456789abcdefABCDEF";
  std::wstring run;
  for (std::size_t index = 0; index < runLength; ++index) {
    // Each length starts its run at another place of the pattern, so the digits differ.
    run += pattern[(index + runLength) % pattern.size()];
  }
  const std::int32_t expected = ReferenceValue(run);
  const std::size_t leadingZeros = std::min(run.find_first_not_of(L'0'), run.size());
  const bool expectedOverflow = run.size() - leadingZeros > 8;
  for (const std::wstring prefix : {L"", L"0x"}) {
    const auto expectRun = [&](const HexParseResult& read, const std::string& where) {
      EXPECT_EQ(read.value, expected) << where;
      EXPECT_EQ(read.overflow, expectedOverflow) << where;
      EXPECT_EQ(read.digits, runLength) << where;
      EXPECT_EQ(read.end, prefix.size() + runLength) << where;
    };
    // 'G' follows 'F'; '/' and ':' lie on each side of the decimal digits; U+0130 has the low
    // byte of '0'.
    for (const wchar_t stop : {L'G', L'/', L':', static_cast<wchar_t>(0x0130)}) {
      const std::wstring text = prefix + run + stop + L"1234";
      for (std::size_t alignment = 0; alignment < 4; ++alignment) {
        const std::wstring placed = std::wstring(alignment, L'#') + text;
        const std::string where = "prefix " + testing::PrintToString(prefix) + ", stop unit " +
                                  std::to_string(static_cast<std::uint32_t>(stop)) +
                                  ", alignment " + std::to_string(alignment);
        EXPECT_EQ(ParseWithTestHeap(placed.c_str() + alignment), expected) << where;
        expectRun(ParseHexNumberEx(placed.c_str() + alignment, text.size()), where);
      }
    }
    // The run at the very end of the text, with nothing after it but the terminator, and for
    // ParseHexNumberEx with nothing after it at all.
    EXPECT_EQ(ParseWithTestHeap((prefix + run).c_str()), expected) << "at the end of the text";
    expectRun(ParseInExactBlock(prefix + run), "at the end of an exact block");
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, RunOfDigits, testing::Range(std::size_t{0}, std::size_t{53}));

// Units whose low bits look like a digit, letters outside ASCII, and units next to the ASCII
// letter range must all end the scan: only the 26 ASCII lower-case letters are folded.
struct NonDigitCase {
  const char* name;
  wchar_t unit;
};

void PrintTo(const NonDigitCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class NonDigitUnit : public testing::TestWithParam<NonDigitCase> {};

TEST_P(NonDigitUnit, EndsTheScan) {
  const wchar_t alone[] = {GetParam().unit, L'\0'};
  const wchar_t afterDigit[] = {L'5', GetParam().unit, L'1', L'\0'};
  const wchar_t afterZero[] = {L'0', GetParam().unit, L'1', L'\0'};
  const wchar_t afterPrefix[] = {L'0', L'x', GetParam().unit, L'1', L'\0'};
  EXPECT_EQ(ParseWithTestHeap(alone), 0);
  EXPECT_EQ(ParseWithTestHeap(afterDigit), 5);
  EXPECT_EQ(ParseWithTestHeap(afterZero), 0) << "read as a prefix or a digit";
  EXPECT_EQ(ParseWithTestHeap(afterPrefix), 0);
}

std::vector<NonDigitCase> NonDigitCases() {
  std::vector<NonDigitCase> cases = {
      {"LowByteIsZero", static_cast<wchar_t>(0x0130)},
      {"LowByteIsCapitalA", static_cast<wchar_t>(0x0141)},
      {"LowByteIsLowerA", static_cast<wchar_t>(0x0161)},
      {"LowByteIsCapitalX", static_cast<wchar_t>(0x0158)},
      {"LowByteIsLowerX", static_cast<wchar_t>(0x0178)},
      {"HighBitSetLowByteIsF", static_cast<wchar_t>(0xFF46)},
      {"FullwidthLowerA", static_cast<wchar_t>(0xFF41)},
      {"LatinSmallAWithAcute", static_cast<wchar_t>(0x00E1)},
      {"LatinCapitalAWithAcute", static_cast<wchar_t>(0x00C1)},
      {"LowerG", L'g'},
      {"BraceAfterLowerZ", L'{'},
  };
  if (sizeof(wchar_t) > 2) {
    const auto wide = [](std::uint32_t value) { return static_cast<wchar_t>(value); };
    cases.push_back({"AboveSixteenBitsLowIsCapitalA", wide(0x10041)});
    cases.push_back({"AboveSixteenBitsLowIsZero", wide(0x10030)});
    cases.push_back({"AboveSixteenBitsLowIsLowerA", wide(0x10061)});
    cases.push_back({"AboveSixteenBitsLowIsCapitalX", wide(0x10058)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Units, NonDigitUnit, testing::ValuesIn(NonDigitCases()),
                         CaseName<NonDigitCase>);

// ParseHexNumberEx on exactly `length` units of `text`: a range that may end before the text's
// terminator or hold zero units of its own.
struct BoundedCase {
  const char* name;
  const wchar_t* text;
  std::size_t length;
  std::int32_t value;
  bool overflow;
  std::size_t digits;
  std::size_t end;
};

void PrintTo(const BoundedCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class ParseHexNumberExTable : public testing::TestWithParam<BoundedCase> {};

TEST_P(ParseHexNumberExTable, TellsWhatItRead) {
  const BoundedCase& testCase = GetParam();
  const HexParseResult read = ParseInExactBlock(std::wstring(testCase.text, testCase.length));
  EXPECT_EQ(read.value, testCase.value);
  EXPECT_EQ(read.overflow, testCase.overflow);
  EXPECT_EQ(read.digits, testCase.digits);
  EXPECT_EQ(read.end, testCase.end);
}

const BoundedCase kBoundedCases[] = {
    {"UpperPrefixMixedCase", L"0X1f", 4, 31, false, 2, 4},
    {"StopsAtG", L"12G4", 4, 18, false, 2, 2},
    {"LengthEndsAfterThePrefix", L"0x1", 2, 0, false, 0, 2},
    {"PrefixOnlyOnce", L"0x0x10", 6, 0, false, 1, 3},
    {"ZeroUnitEndsTheScan", L"ffff\0ff", 7, 65535, false, 4, 4},
    {"NineDigitsOverflow", L"1FFFFFFFF", 9, -1, true, 9, 9},
    {"OnlySetBitShiftedOut", L"100000000", 9, 0, true, 9, 9},
    {"LeadingZerosDoNotOverflow", L"000000001", 9, 1, false, 9, 9},
    {"EightDigitsFit", L"FFFFFFFF", 8, -1, false, 8, 8},
    {"ManyZerosThenEightDigits", L"0x0000000000000000FFFFFFFF", 26, -1, false, 24, 26},
    {"ManyZerosThenNineDigits", L"0000000000000000100000000", 25, 0, true, 25, 25},
    {"LengthEndsInsideTheDigits", L"12345678", 4, 0x1234, false, 4, 4},
    {"LongRunStopsInsideAVector", L"0123456789abcdef0123G5", 22,
     static_cast<std::int32_t>(0xCDEF0123), true, 20, 20},
    {"Empty", L"", 0, 0, false, 0, 0},
    {"BarePrefix", L"0x", 2, 0, false, 0, 2},
    {"BareUpperPrefix", L"0X", 2, 0, false, 0, 2},
    {"LoneZero", L"0", 1, 0, false, 1, 1},
    {"ZeroWhenTheLengthEndsBeforeX", L"0x1", 1, 0, false, 1, 1},
    {"NoDigit", L"G", 1, 0, false, 0, 0},
    {"XWithoutZero", L"x1", 2, 0, false, 0, 0},
    {"LeadingSpaceNotSkipped", L" 1F", 3, 0, false, 0, 0},
    {"MinusNotRead", L"-1", 2, 0, false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseHexNumberExTable, testing::ValuesIn(kBoundedCases),
                         CaseName<BoundedCase>);

TEST(ParseHexNumberEx, IgnoresANullTextOfLengthZero) {
  const HexParseResult read = ParseHexNumberEx(nullptr, 0);
  EXPECT_EQ(read.value, 0);
  EXPECT_FALSE(read.overflow);
  EXPECT_EQ(read.digits, 0u);
  EXPECT_EQ(read.end, 0u);
}

// Over its whole length, a terminated text gives ParseHexNumberEx the value ParseHexNumber gives.
TEST(ParseHexNumberEx, GivesParseHexNumbersValueForEveryCase) {
  for (const ConversionCase& testCase : kConversionCases) {
    EXPECT_EQ(ParseHexNumberEx(testCase.text, std::wcslen(testCase.text)).value,
              ParseWithTestHeap(testCase.text))
        << testCase.name;
  }
}

TEST(ParseHexNumberEx, LeavesTheCallersTextUnchanged) {
  wchar_t text[] = L"0xabCDef";
  const std::wstring before = text;
  EXPECT_EQ(ParseHexNumberEx(text, before.size()).value, 0xABCDEF);
  EXPECT_EQ(std::wstring(text), before);
}

}  // namespace
