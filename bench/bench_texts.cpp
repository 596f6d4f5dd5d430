#include "bench_texts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

namespace hexbench {

std::int32_t CopyFloor(const wchar_t* text) {
  const std::size_t length = std::wcslen(text);
  const std::size_t bytes = (length + 1) * sizeof(wchar_t);
  auto* copy = static_cast<wchar_t*>(std::malloc(bytes));
  if (copy == nullptr) {
    return -1;
  }
  std::memcpy(copy, text, bytes);
  const auto readBack = static_cast<std::int32_t>(copy[length / 2]);
  std::free(copy);
  return readBack;
}

std::int32_t WithWcstoul(const wchar_t* text) {
  return static_cast<std::int32_t>(std::wcstoul(text, nullptr, 16));
}

std::int32_t WithFromChars(std::string_view text, std::size_t& digitsRead) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  digitsRead = static_cast<std::size_t>(result.ptr - text.data());
  return static_cast<std::int32_t>(value);
}

namespace {

// The ASCII text in `wide` as units of another type.
template <typename Text>
Text Converted(std::wstring_view wide) {
  Text text;
  for (const wchar_t unit : wide) {
    text.push_back(static_cast<typename Text::value_type>(unit));
  }
  return text;
}

template <typename Text>
std::vector<Text> ShortMixAs() {
  std::vector<Text> texts;
  for (const ShortText& text : ShortMix) {
    texts.push_back(Converted<Text>(text.wide));
  }
  return texts;
}

std::uint32_t DigitValue(wchar_t digit) {
  if (digit <= L'9') {
    return static_cast<std::uint32_t>(digit - L'0');
  }
  return static_cast<std::uint32_t>((digit | 0x20) - L'a' + 10);
}

}  // namespace

std::vector<std::wstring> ShortMixWide() {
  return ShortMixAs<std::wstring>();
}

std::vector<std::string> ShortMixNarrow() {
  return ShortMixAs<std::string>();
}

std::vector<std::u16string> ShortMixUtf16() {
  return ShortMixAs<std::u16string>();
}

std::vector<std::u32string> ShortMixUtf32() {
  return ShortMixAs<std::u32string>();
}

TextPool MakePool(std::size_t digits, std::size_t poolDigits) {
  const wchar_t digitSet[] = L"0123456789abcdefABCDEF";
  const std::size_t digitSetSize = std::size(digitSet) - 1;
  const std::size_t textCount = std::max<std::size_t>(4, poolDigits / digits);
  std::uint32_t random = 12345;
  TextPool pool;
  pool.digits = digits;
  for (std::size_t text = 0; text < textCount; ++text) {
    std::wstring wide = L"0x";
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < digits; ++index) {
      random = random * 1664525u + 1013904223u;
      const wchar_t digit = digitSet[(random >> 16) % digitSetSize];
      wide.push_back(digit);
      value = (value << 4) | DigitValue(digit);
    }
    pool.expected.push_back(static_cast<std::int32_t>(value));
    pool.narrow.push_back(Converted<std::string>(wide));
    pool.utf16.push_back(Converted<std::u16string>(wide));
    pool.utf32.push_back(Converted<std::u32string>(wide));
    pool.wide.push_back(std::move(wide));
  }
  return pool;
}

}  // namespace hexbench
