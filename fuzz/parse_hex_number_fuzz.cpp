// Differential fuzzing of every form of the reader (ParseHexNumber, ParseHexNumberEx,
// ParseHexNumberEx8, Ex16 and Ex32, ParseHexNumber64Ex and its family, the hexconv::ParseHex and
// ParseHex64 overloads, and both forms of the scan, portable and SSE2 where the target has it,
// whichever the public functions use, at both widths) against the
// reference of their contract that the unit tests use too (tests/reference/reference_read.h), and
// so with each other: the same value,
// digits, end and overflow for every text, the caller's text left as it was, each of several calls
// in a row giving its own text's answer, and no read past the units that a form is given. The list
// readers (ParseHexListEx and its kin, the overloads and the list reader with each scan form) are
// checked against the reference loop of single reads the same way, with a separator and a capacity
// that the input chooses, and no write past the values they are given.
//
// The input bytes become codes: a byte below 0xF0 is a code of that value (so ASCII digits,
// letters and the prefix are common), and a byte of 0xF0 or above takes the next four bytes, the
// least significant first on every machine, as one code of any value. So a seed in corpus/ holds
// the same codes on big-endian s390x as on x86. Each form reads the codes converted to its unit
// type, which keeps their low bits (so a code above 0xFF gives the 8-bit forms a byte, and the
// reference reads the same byte). ParseHexNumber reads its units without their zero units,
// terminated; every other form reads them as they are.
#include <hexconv/parse_hex_number.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reference_read.h"
#include "view_readers.h"

namespace {

using Codes = std::vector<std::uint32_t>;

// The codes of the input, zero codes included.
Codes CodesFrom(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t CodeBytes = 4;
  Codes codes;
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t byte = data[at++];
    std::uint32_t code = byte;
    if (byte >= 0xF0 && size - at >= CodeBytes) {
      code = 0;
      for (std::size_t place = 0; place < CodeBytes; ++place) {
        code |= std::uint32_t{data[at + place]} << (8 * place);
      }
      at += CodeBytes;
    }
    codes.push_back(code);
  }
  return codes;
}

template <typename Unit>
std::vector<Unit> UnitsOf(const Codes& codes, std::size_t length) {
  std::vector<Unit> units;
  for (std::size_t position = 0; position < length; ++position) {
    units.push_back(static_cast<Unit>(codes[position]));
  }
  return units;
}

template <typename Result>
bool SameRead(const Result& read, const Result& expected) {
  return read.value == expected.value && read.overflow == expected.overflow &&
         read.digits == expected.digits && read.end == expected.end;
}

// The reference's answer at the width of Result.
template <typename Unit>
void ReadWithReference(const Unit* text, std::size_t length, HexParseResult& read) {
  read = hexconv_reference::ReadHex(text, length);
}

template <typename Unit>
void ReadWithReference(const Unit* text, std::size_t length, HexParseResult64& read) {
  read = hexconv_reference::ReadHex64(text, length);
}

using hexconv_readers::ParseView;
using hexconv_readers::ParseView64;
using hexconv_readers::ParseWithScan;

// Reads the first `length` codes as Unit with Parse from a heap block of exactly that size, so
// that AddressSanitizer reports a read past them, and aborts, as a finding, unless it gives the
// reference's answers and leaves the units as they were.
template <typename Unit, auto Parse>
void CheckBounded(const Codes& codes, std::size_t length) {
  const std::vector<Unit> units = UnitsOf<Unit>(codes, length);
  std::unique_ptr<Unit[]> block;
  if (length > 0) {
    block.reset(new Unit[length]);
    std::copy(units.begin(), units.end(), block.get());
  }
  const auto read = Parse(block.get(), length);
  auto expected = read;
  ReadWithReference(units.data(), length, expected);
  if (!SameRead(read, expected) || !std::equal(units.begin(), units.end(), block.get())) {
    std::abort();
  }
}

// ParseHexNumber on the first `length` codes as wide units, without their zero units and
// terminated; aborts unless it gives the reference's value and leaves the text as it was.
void CheckTerminated(const Codes& codes, std::size_t length) {
  std::vector<wchar_t> text;
  for (const wchar_t unit : UnitsOf<wchar_t>(codes, length)) {
    if (unit != L'\0') {
      text.push_back(unit);
    }
  }
  text.push_back(L'\0');
  const std::vector<wchar_t> before = text;
  const std::int32_t value = ParseHexNumber(text.data());
  if (value != hexconv_reference::ReadHex(before.data(), before.size() - 1).value ||
      text != before) {
    std::abort();
  }
}

// The scan form Scan into Result on the first `length` codes in every unit type.
template <typename Scan, typename Result>
void CheckEveryUnitType(const Codes& codes, std::size_t length) {
  CheckBounded<wchar_t, ParseWithScan<Scan, Result, wchar_t>>(codes, length);
  CheckBounded<char, ParseWithScan<Scan, Result, char>>(codes, length);
  CheckBounded<char16_t, ParseWithScan<Scan, Result, char16_t>>(codes, length);
  CheckBounded<char32_t, ParseWithScan<Scan, Result, char32_t>>(codes, length);
}

// The scan form Scan at both widths.
template <typename Scan>
void CheckBothWidths(const Codes& codes, std::size_t length) {
  CheckEveryUnitType<Scan, HexParseResult>(codes, length);
  CheckEveryUnitType<Scan, HexParseResult64>(codes, length);
}

// Every bounded form on the first `length` codes.
void CheckEveryBoundedForm(const Codes& codes, std::size_t length) {
  CheckBounded<wchar_t, ParseHexNumberEx>(codes, length);
  CheckBounded<char, ParseHexNumberEx8>(codes, length);
  CheckBounded<char16_t, ParseHexNumberEx16>(codes, length);
  CheckBounded<char32_t, ParseHexNumberEx32>(codes, length);
  CheckBounded<wchar_t, ParseHexNumber64Ex>(codes, length);
  CheckBounded<char, ParseHexNumber64Ex8>(codes, length);
  CheckBounded<char16_t, ParseHexNumber64Ex16>(codes, length);
  CheckBounded<char32_t, ParseHexNumber64Ex32>(codes, length);
  CheckBounded<char, ParseView<char>>(codes, length);
  CheckBounded<char, ParseView64<char>>(codes, length);
#ifdef __cpp_lib_char8_t
  CheckBounded<char8_t, ParseView<char8_t>>(codes, length);
  CheckBounded<char8_t, ParseView64<char8_t>>(codes, length);
#endif
  CheckBounded<char16_t, ParseView<char16_t>>(codes, length);
  CheckBounded<char16_t, ParseView64<char16_t>>(codes, length);
  CheckBounded<char32_t, ParseView<char32_t>>(codes, length);
  CheckBounded<char32_t, ParseView64<char32_t>>(codes, length);
  CheckBounded<wchar_t, ParseView<wchar_t>>(codes, length);
  CheckBounded<wchar_t, ParseView64<wchar_t>>(codes, length);
  CheckBothWidths<hexconv::detail::PortableScan>(codes, length);
  if (!std::is_same_v<hexconv::detail::DefaultScan, hexconv::detail::PortableScan>) {
    CheckBothWidths<hexconv::detail::DefaultScan>(codes, length);
  }
}

using hexconv_readers::ParseListView;
using hexconv_readers::ParseListView64;
using hexconv_readers::ParseListWithScan;

// The list reader List on the first `length` codes as Unit, from a heap block of exactly that
// size, into exactly `capacity` values on the heap, so that AddressSanitizer reports a read or a
// write outside them; aborts unless it gives the reference loop's answer and values and leaves the
// units as they were.
template <typename Unit, typename Value, auto List>
void CheckList(const Codes& codes, std::size_t length, std::uint32_t separator,
               std::size_t capacity) {
  const std::vector<Unit> units = UnitsOf<Unit>(codes, length);
  std::unique_ptr<Unit[]> block;
  if (length > 0) {
    block.reset(new Unit[length]);
    std::copy(units.begin(), units.end(), block.get());
  }
  std::unique_ptr<Value[]> values;
  if (capacity > 0) {
    values.reset(new Value[capacity]);
  }
  const HexListResult read =
      List(block.get(), length, static_cast<Unit>(separator), values.get(), capacity);
  std::vector<Value> expected(capacity + 1);
  const hexconv_reference::ListRead reference = hexconv_reference::ReadHexList(
      units.data(), length, static_cast<Unit>(separator), expected.data(), capacity);
  if (read.count != reference.count || read.end != reference.end ||
      read.overflows != reference.overflows ||
      !std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(read.count),
                  values.get()) ||
      !std::equal(units.begin(), units.end(), block.get())) {
    std::abort();
  }
}

// The list reader with Scan, both widths, every unit type.
template <typename Scan>
void CheckListsWithScan(const Codes& codes, std::size_t length, std::uint32_t separator,
                        std::size_t capacity) {
  CheckList<char, std::int32_t, ParseListWithScan<Scan, HexParseResult, char, std::int32_t>>(
      codes, length, separator, capacity);
  CheckList<char16_t, std::int32_t,
            ParseListWithScan<Scan, HexParseResult, char16_t, std::int32_t>>(codes, length,
                                                                             separator, capacity);
  CheckList<char32_t, std::int64_t,
            ParseListWithScan<Scan, HexParseResult64, char32_t, std::int64_t>>(codes, length,
                                                                               separator, capacity);
  CheckList<wchar_t, std::int64_t,
            ParseListWithScan<Scan, HexParseResult64, wchar_t, std::int64_t>>(codes, length,
                                                                              separator, capacity);
}

// Every list reader on the first `length` codes. The separator and the capacity come from the
// input too: the separator is one of a log's, a dump's and a list's, or a digit, or the first code
// itself, and the capacity 0 to 33.
void CheckEveryList(const Codes& codes, std::size_t length) {
  constexpr std::uint32_t Separators[] = {'\n', ' ', ',', '5'};
  const std::uint32_t first = codes.empty() ? 0 : codes.front();
  const std::uint32_t separator = first % 5 == 4 ? first : Separators[first % 5];
  const std::size_t capacity = codes.size() % 34;
  CheckList<wchar_t, std::int32_t, ParseHexListEx>(codes, length, separator, capacity);
  CheckList<char, std::int32_t, ParseHexListEx8>(codes, length, separator, capacity);
  CheckList<char16_t, std::int32_t, ParseHexListEx16>(codes, length, separator, capacity);
  CheckList<char32_t, std::int32_t, ParseHexListEx32>(codes, length, separator, capacity);
  CheckList<wchar_t, std::int64_t, ParseHexList64Ex>(codes, length, separator, capacity);
  CheckList<char, std::int64_t, ParseHexList64Ex8>(codes, length, separator, capacity);
  CheckList<char16_t, std::int64_t, ParseHexList64Ex16>(codes, length, separator, capacity);
  CheckList<char32_t, std::int64_t, ParseHexList64Ex32>(codes, length, separator, capacity);
  CheckList<char, std::int32_t, ParseListView<char>>(codes, length, separator, capacity);
  CheckList<char16_t, std::int64_t, ParseListView64<char16_t>>(codes, length, separator, capacity);
  CheckListsWithScan<hexconv::detail::PortableScan>(codes, length, separator, capacity);
  if (!std::is_same_v<hexconv::detail::DefaultScan, hexconv::detail::PortableScan>) {
    CheckListsWithScan<hexconv::detail::DefaultScan>(codes, length, separator, capacity);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Codes codes = CodesFrom(data, size);
  const std::size_t halfLength = codes.size() / 2;
  // The whole text, its first half, then the whole again: a longer text, a shorter one and the
  // reverse, so that a call that reads what an earlier call left behind is found.
  CheckTerminated(codes, codes.size());
  CheckTerminated(codes, halfLength);
  CheckTerminated(codes, codes.size());
  // The codes as they came, zero codes within the range included, whole and cut short.
  CheckEveryBoundedForm(codes, codes.size());
  CheckEveryBoundedForm(codes, halfLength);
  // Lists, whole and cut short.
  CheckEveryList(codes, codes.size());
  CheckEveryList(codes, halfLength);
  return 0;
}
