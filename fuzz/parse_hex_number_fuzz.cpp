// Differential fuzzing of ParseHexNumber against a reference written from its contract alone: the
// same value for every text, the caller's text left as it was, and each of several calls in a row
// giving its own text's value.
//
// The input bytes become a terminated wide text: a byte below 0xF0 is a unit of that value (so
// ASCII digits, letters and the prefix are common), and a byte of 0xF0 or above takes the next
// sizeof(wchar_t) bytes, the least significant first on every machine, as one unit of any value,
// above 0xFFFF or, where wchar_t is signed, negative. So a seed in corpus/ holds the same units on
// big-endian s390x as on x86.
#include <hexconv/parse_hex_number.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

std::vector<wchar_t> WideTextFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<wchar_t> text;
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
    if (unit != L'\0') {
      text.push_back(unit);
    }
  }
  text.push_back(L'\0');
  return text;
}

// The contract: an optional "0x" or "0X" once at the start, then the digits 0-9, A-F and a-f up
// to the first unit that is not one, each unit compared by its whole value; the low 32 bits of
// their value, read as two's complement.
std::int32_t ReferenceParse(const wchar_t* text) {
  std::size_t at = 0;
  if (text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
    at = 2;
  }
  std::uint32_t bits = 0;
  for (;; ++at) {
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
  }
  std::int32_t value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Converts `text` and aborts, as a finding, unless the value is the reference's and the text is
// unchanged.
void CheckOneCall(std::vector<wchar_t>& text) {
  const std::vector<wchar_t> before = text;
  const std::int32_t value = ParseHexNumber(text.data());
  if (value != ReferenceParse(before.data()) || text != before) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<wchar_t> whole = WideTextFrom(data, size);
  // The first half of the same text, then the whole again: a longer text, a shorter one and the
  // reverse, so that a call that reads what an earlier call left behind is found.
  const std::size_t halfLength = (whole.size() - 1) / 2;
  std::vector<wchar_t> firstHalf(whole.data(), whole.data() + halfLength);
  firstHalf.push_back(L'\0');
  CheckOneCall(whole);
  CheckOneCall(firstHalf);
  CheckOneCall(whole);
  return 0;
}
