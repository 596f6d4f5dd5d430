// Differential fuzzing of ParseHexNumber and ParseHexNumberEx against a reference written from
// their contract alone: the same value, digits, end and overflow for every text, the caller's text
// left as it was, each of several calls in a row giving its own text's answer, and no read past
// the units that ParseHexNumberEx is given.
//
// The input bytes become wide units: a byte below 0xF0 is a unit of that value (so ASCII digits,
// letters and the prefix are common), and a byte of 0xF0 or above takes the next sizeof(wchar_t)
// bytes, the least significant first on every machine, as one unit of any value, above 0xFFFF or,
// where wchar_t is signed, negative. So a seed in corpus/ holds the same units on big-endian s390x
// as on x86. ParseHexNumber reads them without their zero units, terminated; ParseHexNumberEx
// reads them as they are.
#include <hexconv/parse_hex_number.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// The units of the input, zero units included.
std::vector<wchar_t> WideUnitsFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<wchar_t> units;
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t byte = data[at++];
    wchar_t unit = static_cast<wchar_t>(byte);
    if (byte >= 0xF0 && size - at >= sizeof(wchar_t)) {
      using UnitBits = std::make_unsigned_t<wchar_t>;
      UnitBits bits = 0;
      for (std::size_t index = 0; index < sizeof(wchar_t); ++index) {
        bits = static_cast<UnitBits>(bits | (UnitBits{data[at + index]} << (CHAR_BIT * index)));
      }
      // The same bits as a wchar_t, negative where it is signed and the top bit is set.
      std::memcpy(&unit, &bits, sizeof unit);
      at += sizeof(wchar_t);
    }
    units.push_back(unit);
  }
  return units;
}

// The first `length` units without their zero units, and a terminator.
std::vector<wchar_t> TerminatedText(const std::vector<wchar_t>& units, std::size_t length) {
  std::vector<wchar_t> text;
  for (std::size_t index = 0; index < length; ++index) {
    if (units[index] != L'\0') {
      text.push_back(units[index]);
    }
  }
  text.push_back(L'\0');
  return text;
}

struct ReferenceResult {
  std::int32_t value;
  bool overflow;
  std::size_t digits;
  std::size_t end;
};

// The contract, over `text[0]` to `text[length - 1]`: an optional "0x" or "0X" once at the start
// (with two units to read), then the digits 0-9, A-F and a-f up to the first unit that is not one,
// each unit compared by its whole value; the low 32 bits of their value, read as two's complement,
// and whether the digits after the leading zeros are more than eight.
ReferenceResult ReferenceRead(const wchar_t* text, std::size_t length) {
  std::size_t at = 0;
  if (length >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
    at = 2;
  }
  const std::size_t digitsStart = at;
  std::uint32_t bits = 0;
  std::size_t significantDigits = 0;
  for (; at < length; ++at) {
    const wchar_t unit = text[at];
    std::uint32_t digit = 0;
    if (unit >= L'0' && unit <= L'9') {
      digit = static_cast<std::uint32_t>(unit - L'0');
    } else if (unit >= L'A' && unit <= L'F') {
      digit = static_cast<std::uint32_t>(unit - L'A') + 10;
    } else if (unit >= L'a' && unit <= L'f') {
      digit = static_cast<std::uint32_t>(unit - L'a') + 10;
    } else {
      break;
    }
    bits = (bits << 4) | digit;
    if (significantDigits > 0 || digit != 0) {
      ++significantDigits;
    }
  }
  std::int32_t value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return {value, significantDigits > 8, at - digitsStart, at};
}

// Converts the terminated `text` with both functions and aborts, as a finding, unless each gives
// the reference's answers and the text is unchanged.
void CheckTerminated(std::vector<wchar_t>& text) {
  const std::vector<wchar_t> before = text;
  const std::size_t length = text.size() - 1;
  const ReferenceResult expected = ReferenceRead(before.data(), length);
  const std::int32_t value = ParseHexNumber(text.data());
  const HexParseResult read = ParseHexNumberEx(text.data(), length);
  if (value != expected.value || read.value != value || text != before) {
    std::abort();
  }
}

// Reads the first `length` units with ParseHexNumberEx from a heap block of exactly that size, so
// that AddressSanitizer reports a read past them, and aborts unless it gives the reference's
// answers.
void CheckBounded(const std::vector<wchar_t>& units, std::size_t length) {
  std::unique_ptr<wchar_t[]> block;
  if (length > 0) {
    block.reset(new wchar_t[length]);
    std::copy(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(length), block.get());
  }
  const ReferenceResult expected = ReferenceRead(block.get(), length);
  const HexParseResult read = ParseHexNumberEx(block.get(), length);
  if (read.value != expected.value || read.overflow != expected.overflow ||
      read.digits != expected.digits || read.end != expected.end ||
      !std::equal(block.get(), block.get() + length, units.begin())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<wchar_t> units = WideUnitsFrom(data, size);
  const std::size_t halfLength = units.size() / 2;
  // The whole text, its first half, then the whole again: a longer text, a shorter one and the
  // reverse, so that a call that reads what an earlier call left behind is found.
  std::vector<wchar_t> whole = TerminatedText(units, units.size());
  std::vector<wchar_t> firstHalf = TerminatedText(units, halfLength);
  CheckTerminated(whole);
  CheckTerminated(firstHalf);
  CheckTerminated(whole);
  // The units as they came, zero units within the range included, whole and cut short.
  CheckBounded(units, units.size());
  CheckBounded(units, halfLength);
  return 0;
}
