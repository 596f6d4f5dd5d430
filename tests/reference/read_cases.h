#ifndef HEXCONV_TESTS_READ_CASES_H
#define HEXCONV_TESTS_READ_CASES_H

// The table of cases that every test of the reader reads: the conversion tests through every form
// and both scan forms, and the header-only test through every C++ overload, at run time and at
// compile time. Each case is the first `length` units of `text` (WholeText: all of them) and what
// a reader must tell of them: the 32-bit family's value and overflow, the 64-bit family's, and the
// digits and the end, which both tell alike. ParseHexNumber, which tells the value alone, reads
// them terminated.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hexconv_cases {

using namespace std::string_view_literals;

constexpr std::size_t WholeText = SIZE_MAX;

struct ReadCase {
  const char* name;
  std::string_view text;
  std::size_t length;
  std::int32_t value;
  bool overflow;
  std::int64_t value64;
  bool overflow64;
  std::size_t digits;
  std::size_t end;
};

// The units a case reads.
constexpr std::size_t LengthOf(const ReadCase& readCase) {
  return readCase.length == WholeText ? readCase.text.size() : readCase.length;
}

constexpr ReadCase ReadCases[] = {
    {"LowerPrefixUpperDigits", "0xFFFF", WholeText, 65535, false, 65535, false, 4, 6},
    {"LowerPrefixLowerDigits", "0xabcd", WholeText, 43981, false, 43981, false, 4, 6},
    {"NoPrefixLowerCase", "ffff", WholeText, 65535, false, 65535, false, 4, 4},
    {"NoPrefixUpperCase", "ABCD", WholeText, 43981, false, 43981, false, 4, 4},
    {"UpperPrefixMixedCase", "0X1f", WholeText, 31, false, 31, false, 2, 4},
    {"EveryDigitOnce", "0123456789abcdef", WholeText, static_cast<std::int32_t>(0x89ABCDEF), true,
     0x123456789ABCDEF, false, 16, 16},
    {"Empty", "", WholeText, 0, false, 0, false, 0, 0},
    {"BarePrefix", "0x", WholeText, 0, false, 0, false, 0, 2},
    {"BareUpperPrefix", "0X", WholeText, 0, false, 0, false, 0, 2},
    {"SingleZero", "0", WholeText, 0, false, 0, false, 1, 1},
    {"SingleDigit", "7", WholeText, 7, false, 7, false, 1, 1},
    {"ZeroThenDigit", "01", WholeText, 1, false, 1, false, 2, 2},
    {"XWithoutZero", "x1", WholeText, 0, false, 0, false, 0, 0},
    {"PrefixOnlyOnce", "0x0x10", WholeText, 0, false, 0, false, 1, 3},
    {"StopsAtG", "12G4", WholeText, 18, false, 18, false, 2, 2},
    {"StopsAtLowerG", "12g4", WholeText, 18, false, 18, false, 2, 2},
    {"StopsAtSpaceAfterDigits", "1F 2", WholeText, 31, false, 31, false, 2, 2},
    {"StopsAtCharacterAfterF", "FG", WholeText, 15, false, 15, false, 1, 1},
    {"StopsAtCharacterBeforeZero", "1/", WholeText, 1, false, 1, false, 1, 1},
    {"StopsAtCharacterAfterNine", "9:", WholeText, 9, false, 9, false, 1, 1},
    {"StopsAtCharacterBeforeA", "A@", WholeText, 10, false, 10, false, 1, 1},
    {"StopsAtCharacterBeforeLowerA", "a`", WholeText, 10, false, 10, false, 1, 1},
    {"LeadingSpaceNotSkipped", " 1F", WholeText, 0, false, 0, false, 0, 0},
    {"LeadingTabNotSkipped", "\t1F", WholeText, 0, false, 0, false, 0, 0},
    {"MinusNotRead", "-1", WholeText, 0, false, 0, false, 0, 0},
    {"PlusNotRead", "+1", WholeText, 0, false, 0, false, 0, 0},
    {"SpaceAfterPrefix", "0x 1", WholeText, 0, false, 0, false, 0, 2},
    {"LargestPositive", "7FFFFFFF", WholeText, 2147483647, false, 2147483647, false, 8, 8},
    {"SmallestNegative", "80000000", WholeText, INT32_MIN, false, 0x80000000, false, 8, 8},
    {"AllBitsSet", "FFFFFFFF", WholeText, -1, false, 0xFFFFFFFF, false, 8, 8},
    {"AllBitsSetWithPrefix", "0xffffffff", WholeText, -1, false, 0xFFFFFFFF, false, 8, 10},
    {"NineDigitsHighOneDropped", "1FFFFFFFF", WholeText, -1, true, 0x1FFFFFFFF, false, 9, 9},
    {"NineDigitsOnlySetBitDropped", "100000000", WholeText, 0, true, 0x100000000, false, 9, 9},
    {"SixteenDigitsKeepLowEight", "0x123456789ABCDEF0", WholeText,
     static_cast<std::int32_t>(0x9ABCDEF0), true, 0x123456789ABCDEF0, false, 16, 18},
    {"ManyLeadingZeros", "00000000000000FF", WholeText, 255, false, 255, false, 16, 16},
    {"LeadingZerosDoNotOverflow", "000000001", WholeText, 1, false, 1, false, 9, 9},
    {"ManyZerosThenEightDigits", "0x0000000000000000FFFFFFFF", WholeText, -1, false, 0xFFFFFFFF,
     false, 24, 26},
    {"ManyZerosThenNineDigits", "0000000000000000100000000", WholeText, 0, true, 0x100000000, false,
     25, 25},
    // All zeros to the length: the leading-zero count must stop at the run's end.
    {"NineZeros", "000000000", WholeText, 0, false, 0, false, 9, 9},
    {"SixteenZeros", "0000000000000000", WholeText, 0, false, 0, false, 16, 16},
    {"SeventeenZerosAfterPrefix", "0x00000000000000000", WholeText, 0, false, 0, false, 17, 19},
    {"ThirtyThreeZeros", "000000000000000000000000000000000", WholeText, 0, false, 0, false, 33,
     33},
    // A zero unit is a non-digit like any other; ParseHexNumber stops there as at its terminator.
    {"ZeroUnitEndsTheScan", "ffff\0ff"sv, WholeText, 65535, false, 65535, false, 4, 4},
    {"LengthEndsAfterThePrefix", "0x1", 2, 0, false, 0, false, 0, 2},
    {"LengthEndsBeforeTheX", "0x1", 1, 0, false, 0, false, 1, 1},
    {"LengthEndsInsideTheDigits", "12345678", 4, 0x1234, false, 4660, false, 4, 4},
    {"LengthEndsInsideAVector", "0x0123456789abcdef0123456789", 20,
     static_cast<std::int32_t>(0xABCDEF01), true, 0x23456789ABCDEF01, true, 18, 20},
    {"LongRunStopsInsideAVector", "0123456789abcdef0123G5", WholeText,
     static_cast<std::int32_t>(0xCDEF0123), true, 0x456789ABCDEF0123, true, 20, 20},
    // A repeated digit with a unit just outside a digit range inside a full vector: the vector's
    // tests must reject it although every other unit there is one digit.
    {"SlashInAVectorOfSevens", "7777/77777777777777777777", WholeText, 0x7777, false, 30583, false,
     4, 4},
    {"ColonInAVectorOfNines", "0x99999:999999999999999999", WholeText, 0x99999, false, 629145,
     false, 5, 7},
    {"AtInAVectorOfAs", "AAAAAA@AAAAAAAAAAAAAAAAAAA", WholeText, 0xAAAAAA, false, 11184810, false,
     6, 6},
    {"BacktickInAVectorOfLowerAs", "aaaaaaa`aaaaaaaaaaaaaaaaaa", WholeText, 0xAAAAAAA, false,
     178956970, false, 7, 7},
    {"GInAVectorOfFs", "FFFFFFFFFFFFFFFG", WholeText, -1, true, 0xFFFFFFFFFFFFFFF, false, 15, 15},
    {"LowerGInAVectorOfLowerFs", "0xfgffffffffffffffffff", WholeText, 15, false, 15, false, 1, 3},
    {"NoDigit", "G", WholeText, 0, false, 0, false, 0, 0},
    // A number inside a longer text, as a log or a list holds it: the length covers what follows
    // the stop, more digits among it, and none of it is read.
    {"NewlineThenMoreDigits", "12\n3456789abcdef0123", WholeText, 0x12, false, 18, false, 2, 2},
    {"CommaThenTheNextNumber", "0xFFFFFFFF,0x1", WholeText, -1, false, 0xFFFFFFFF, false, 8, 10},
    // The stop in a vector's last unit, with a whole vector of digits after it.
    {"StopEndsAVectorThenAVectorOfDigits", "0123456789abcde\n0123456789abcdef0", WholeText,
     0x789ABCDE, true, 0x123456789ABCDE, false, 15, 15},
    // 0xB0 is '0' with the high bit set: a stop that a reader which drops that bit takes for a
    // zero.
    {"ByteB0AfterEightDigitsThenDigits",
     "89abcdef\xB0"
     "00000000ffffffff",
     WholeText, static_cast<std::int32_t>(0x89ABCDEF), false, 0x89ABCDEF, false, 8, 8},
    // The same high bit on the prefix's units: 0xB0 before an x, and 0xF8, an x with it, after a
    // zero; read as wide units too, they are the units 0xB0 and 0xF8. A prefix test that drops the
    // bit skips them as the prefix. With sixteen digits after them, the text fills a whole block.
    {"ByteB0BeforeX",
     "\xB0"
     "x1",
     WholeText, 0, false, 0, false, 0, 0},
    {"ByteB0BeforeXThenSixteenDigits",
     "\xB0"
     "x0123456789abcdef",
     WholeText, 0, false, 0, false, 0, 0},
    {"ZeroThenByteF8",
     "0\xF8"
     "1",
     WholeText, 0, false, 0, false, 1, 1},
    // A vector of digits, then the stop in the next vector's first unit and a vector of digits.
    {"VectorOfDigitsThenSpaceThenAVector", "0000000000000001 00000000ffffffff", WholeText, 1, false,
     1, false, 16, 16},
    // Fifteen, sixteen and seventeen digits, with and without the prefix: the 64-bit value fills
    // with sixteen and overflows with seventeen, leading zeros aside.
    {"FifteenDigits", "123456789abcdef", WholeText, static_cast<std::int32_t>(0x89ABCDEFu), true,
     0x123456789ABCDEF, false, 15, 15},
    {"FifteenDigitsWithPrefix", "0x123456789ABCDEF", WholeText,
     static_cast<std::int32_t>(0x89ABCDEFu), true, 0x123456789ABCDEF, false, 15, 17},
    {"FourteenDigitsWithPrefixThenAStop", "0x123456789abcde\n1", WholeText, 2023406814, true,
     0x123456789ABCDE, false, 14, 16},
    {"SixteenDigits", "FEDCBA9876543210", WholeText, 0x76543210, true,
     static_cast<std::int64_t>(0xFEDCBA9876543210u), false, 16, 16},
    {"SixteenDigitsWithPrefix", "0xfedcba9876543210", WholeText, 0x76543210, true,
     static_cast<std::int64_t>(0xFEDCBA9876543210u), false, 16, 18},
    {"SeventeenDigits", "1FEDCBA9876543210", WholeText, 0x76543210, true,
     static_cast<std::int64_t>(0xFEDCBA9876543210u), true, 17, 17},
    {"SeventeenDigitsWithPrefix", "0X1fedcba9876543210", WholeText, 0x76543210, true,
     static_cast<std::int64_t>(0xFEDCBA9876543210u), true, 17, 19},
    {"LeadingZerosThenSixteenDigits", "0000000000000000FFFFFFFFFFFFFFFF", WholeText, -1, true, -1,
     false, 32, 32},
    {"LeadingZerosThenSeventeenDigits", "0x000000100000000000000000", WholeText, 0, true, 0, true,
     24, 26},
    {"AllSixtyFourBitsSet", "FFFFFFFFFFFFFFFF", WholeText, -1, true, -1, false, 16, 16},
    {"SmallestNegative64", "8000000000000000", WholeText, 0, true, INT64_MIN, false, 16, 16},
    {"LargestPositive64", "7FFFFFFFFFFFFFFF", WholeText, -1, true, 0x7FFFFFFFFFFFFFFF, false, 16,
     16},
    {"SixteenDigitsThenTheNextNumber", "0xFFFFFFFFFFFFFFFF,0x1", WholeText, -1, true, -1, false, 16,
     18},
};

}  // namespace hexconv_cases

#endif
