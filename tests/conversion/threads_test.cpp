// Every public function called from several threads at once, as the header promises callers may:
// each thread reads texts of its own, different from every other thread's, over and over, and
// checks every answer. A function that kept state between calls (a working buffer that every call
// of ParseHexNumber shared, say) would let one thread's text into another thread's answer.
#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "reference_read.h"

namespace {

constexpr std::size_t ThreadCount = 8;
constexpr std::size_t TextsPerThread = 16;
constexpr int Rounds = 500;

// One text in every unit type, and what each family must tell of it.
struct Text {
  std::string narrow;
  std::wstring wide;
  std::u16string utf16;
  std::u32string utf32;
#ifdef __cpp_lib_char8_t
  std::u8string utf8;
#endif
  HexParseResult expected;
  HexParseResult64 expected64;
};

// A thread's texts, from a generator seeded with the thread's number: a number of 1 to 24 digits,
// with or without the prefix, then a stop and more digits, which no call may read.
std::vector<Text> MakeTexts(std::uint32_t seed) {
  std::uint32_t state = seed;
  const auto pick = [&state](std::size_t choices) {
    state = state * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state >> 16) % choices);
  };
  constexpr std::string_view Prefixes[] = {"", "0x", "0X"};
  constexpr std::string_view Digits = "0123456789abcdefABCDEF";
  constexpr std::string_view Stops = ",\n g";
  std::vector<Text> texts;
  for (std::size_t index = 0; index < TextsPerThread; ++index) {
    std::string narrow(Prefixes[pick(std::size(Prefixes))]);
    const std::size_t digits = 1 + pick(24);
    for (std::size_t digit = 0; digit < digits; ++digit) {
      narrow += Digits[pick(Digits.size())];
    }
    narrow += Stops[pick(Stops.size())];
    narrow.append(pick(20), Digits[pick(Digits.size())]);
    Text text;
    text.wide.assign(narrow.begin(), narrow.end());
    text.utf16.assign(narrow.begin(), narrow.end());
    text.utf32.assign(narrow.begin(), narrow.end());
#ifdef __cpp_lib_char8_t
    text.utf8.assign(narrow.begin(), narrow.end());
#endif
    text.expected = hexconv_reference::ReadHex(narrow.data(), narrow.size());
    text.expected64 = hexconv_reference::ReadHex64(narrow.data(), narrow.size());
    text.narrow = std::move(narrow);
    texts.push_back(std::move(text));
  }
  return texts;
}

int Wrong(const HexParseResult& read, const HexParseResult& expected) {
  const bool same = read.value == expected.value && read.overflow == expected.overflow &&
                    read.digits == expected.digits && read.end == expected.end;
  return same ? 0 : 1;
}

int Wrong(const HexParseResult64& read, const HexParseResult64& expected) {
  const bool same = read.value == expected.value && read.overflow == expected.overflow &&
                    read.digits == expected.digits && read.end == expected.end;
  return same ? 0 : 1;
}

// The wrong answers of every public function on one text.
int WrongAnswers(const Text& text) {
  const HexParseResult& expected = text.expected;
  const HexParseResult64& expected64 = text.expected64;
  int wrong = ParseHexNumber(text.wide.c_str()) == expected.value ? 0 : 1;
  wrong += Wrong(ParseHexNumberEx(text.wide.data(), text.wide.size()), expected);
  wrong += Wrong(ParseHexNumberEx8(text.narrow.data(), text.narrow.size()), expected);
  wrong += Wrong(ParseHexNumberEx16(text.utf16.data(), text.utf16.size()), expected);
  wrong += Wrong(ParseHexNumberEx32(text.utf32.data(), text.utf32.size()), expected);
  wrong += Wrong(ParseHexNumber64Ex(text.wide.data(), text.wide.size()), expected64);
  wrong += Wrong(ParseHexNumber64Ex8(text.narrow.data(), text.narrow.size()), expected64);
  wrong += Wrong(ParseHexNumber64Ex16(text.utf16.data(), text.utf16.size()), expected64);
  wrong += Wrong(ParseHexNumber64Ex32(text.utf32.data(), text.utf32.size()), expected64);
  wrong += Wrong(hexconv::ParseHex(text.narrow), expected);
  wrong += Wrong(hexconv::ParseHex(text.utf16), expected);
  wrong += Wrong(hexconv::ParseHex(text.utf32), expected);
  wrong += Wrong(hexconv::ParseHex(text.wide), expected);
  wrong += Wrong(hexconv::ParseHex64(text.narrow), expected64);
  wrong += Wrong(hexconv::ParseHex64(text.utf16), expected64);
  wrong += Wrong(hexconv::ParseHex64(text.utf32), expected64);
  wrong += Wrong(hexconv::ParseHex64(text.wide), expected64);
#ifdef __cpp_lib_char8_t
  wrong += Wrong(hexconv::ParseHex(text.utf8), expected);
  wrong += Wrong(hexconv::ParseHex64(text.utf8), expected64);
#endif
  return wrong;
}

// One thread's work: once every thread has started, so that they all read at the same time, the
// rounds over its texts; returns the wrong answers.
int ReadOverAndOver(const std::vector<Text>& texts, std::atomic<std::size_t>& starting) {
  --starting;
  while (starting.load() > 0) {
    std::this_thread::yield();
  }
  int wrong = 0;
  for (int round = 0; round < Rounds; ++round) {
    for (const Text& text : texts) {
      wrong += WrongAnswers(text);
    }
  }
  return wrong;
}

TEST(Threads, EveryFunctionAnswersEachThreadAlone) {
  std::vector<std::vector<Text>> texts;
  for (std::size_t thread = 0; thread < ThreadCount; ++thread) {
    texts.push_back(MakeTexts(static_cast<std::uint32_t>(thread) + 1));
  }
  std::vector<int> wrong(ThreadCount, 0);
  std::atomic<std::size_t> starting{ThreadCount};
  std::vector<std::thread> threads;
  for (std::size_t thread = 0; thread < ThreadCount; ++thread) {
    threads.emplace_back([&texts, &wrong, &starting, thread] {
      wrong[thread] = ReadOverAndOver(texts[thread], starting);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (std::size_t thread = 0; thread < ThreadCount; ++thread) {
    EXPECT_EQ(wrong[thread], 0) << "thread " << thread << " was answered wrong";
  }
}

}  // namespace
