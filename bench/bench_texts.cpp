#include "bench_texts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cwchar>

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

std::int32_t WithFromChars(std::string_view digits, std::size_t& digitsRead) {
  std::uint32_t value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  digitsRead = static_cast<std::size_t>(result.ptr - digits.data());
  return static_cast<std::int32_t>(value);
}

namespace {

std::string NarrowWithoutPrefix(std::wstring_view wide) {
  if (wide.size() >= 2 && wide[0] == L'0' && (wide[1] == L'x' || wide[1] == L'X')) {
    wide.remove_prefix(2);
  }
  std::string narrow;
  for (wchar_t unit : wide) {
    narrow.push_back(static_cast<char>(unit));
  }
  return narrow;
}

std::uint32_t DigitValue(wchar_t digit) {
  if (digit <= L'9') {
    return static_cast<std::uint32_t>(digit - L'0');
  }
  return static_cast<std::uint32_t>((digit | 0x20) - L'a' + 10);
}

}  // namespace

std::vector<std::string> ShortMixNarrow() {
  std::vector<std::string> texts;
  for (const ShortText& text : kShortMix) {
    texts.push_back(NarrowWithoutPrefix(text.wide));
  }
  return texts;
}

TextPool MakePool(std::size_t digits, std::size_t poolDigits) {
  const wchar_t digitSet[] = L"0123456789abcdefABCDEF";
  const std::size_t digitSetSize = std::size(digitSet) - 1;
  const std::size_t textCount = std::max<std::size_t>(4, poolDigits / digits);
  std::uint32_t random = 12345;
  TextPool pool;
  pool.digits = digits;
  for (std::size_t text = 0; text < textCount; ++text) {
    const std::size_t start = pool.units.size();
    pool.starts.push_back(start);
    pool.units.push_back(L'0');
    pool.units.push_back(L'x');
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < digits; ++index) {
      random = random * 1664525u + 1013904223u;
      const wchar_t digit = digitSet[(random >> 16) % digitSetSize];
      pool.units.push_back(digit);
      value = (value << 4) | DigitValue(digit);
    }
    pool.units.push_back(L'\0');
    pool.expected.push_back(static_cast<std::int32_t>(value));
    pool.narrow.push_back(NarrowWithoutPrefix(std::wstring_view(&pool.units[start], digits + 2)));
  }
  return pool;
}

}  // namespace hexbench
