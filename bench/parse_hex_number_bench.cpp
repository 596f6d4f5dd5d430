// Measures ParseHexNumber beside the C library's wcstoul and <charconv>'s from_chars on the same
// short texts, and ParseHexNumber alone on long texts, reported per digit.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ShortText {
  const wchar_t* wide;
  std::int32_t expected;
};

// The program's four samples, eight digits, a stop character and a lone zero.
const ShortText kShortMix[] = {
    {L"0xFFFF", 65535},        {L"0xabcd", 43981},          {L"ffff", 65535}, {L"ABCD", 43981},
    {L"7FFFFFFF", 2147483647}, {L"0xDEADBEEF", -559038737}, {L"12G4", 18},    {L"0", 0},
};

std::int32_t WithWcstoul(const wchar_t* text) {
  return static_cast<std::int32_t>(std::wcstoul(text, nullptr, 16));
}

// from_chars reads neither a prefix nor wide text, so it is given the narrow digits alone.
std::vector<std::string> NarrowWithoutPrefix() {
  std::vector<std::string> texts;
  for (const ShortText& text : kShortMix) {
    std::wstring_view wide = text.wide;
    if (wide.size() >= 2 && wide[0] == L'0' && (wide[1] == L'x' || wide[1] == L'X')) {
      wide.remove_prefix(2);
    }
    std::string narrow;
    for (wchar_t unit : wide) {
      narrow.push_back(static_cast<char>(unit));
    }
    texts.push_back(narrow);
  }
  return texts;
}

std::int32_t WithFromChars(std::string_view text) {
  std::uint32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return static_cast<std::int32_t>(value);
}

void ReportTextsPerIteration(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::size(kShortMix)));
}

// The parser is a template argument rather than a function pointer, so that both wide-text
// parsers are called directly, as a user would call them.
template <std::int32_t (*Parse)(const wchar_t*)>
void ShortMix_Wide(benchmark::State& state) {
  for (const ShortText& text : kShortMix) {
    if (Parse(text.wide) != text.expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const ShortText& text : kShortMix) {
      benchmark::DoNotOptimize(Parse(text.wide));
    }
  }
  ReportTextsPerIteration(state);
}

void ShortMix_FromChars(benchmark::State& state) {
  const std::vector<std::string> narrow = NarrowWithoutPrefix();
  for (std::size_t index = 0; index < narrow.size(); ++index) {
    if (WithFromChars(narrow[index]) != kShortMix[index].expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& text : narrow) {
      benchmark::DoNotOptimize(WithFromChars(text));
    }
  }
  ReportTextsPerIteration(state);
}

// Long texts: a pool of texts of one length, each "0x" and `digits` hex digits in both cases from
// a fixed pseudo-random sequence. The pool holds at least kPoolDigits digits in all, so that
// branch predictors cannot learn the digits by heart over the repetitions, as they could learn one
// short text.
constexpr std::size_t kPoolDigits = std::size_t{1} << 18;

struct TextPool {
  std::vector<wchar_t> units;          // the texts one after another, each with its terminator
  std::vector<std::size_t> starts;     // where each text begins in `units`
  std::vector<std::int32_t> expected;  // each text's value, computed independently
};

std::uint32_t DigitValue(wchar_t digit) {
  if (digit <= L'9') {
    return static_cast<std::uint32_t>(digit - L'0');
  }
  return static_cast<std::uint32_t>((digit | 0x20) - L'a' + 10);
}

TextPool MakePool(std::size_t digits) {
  const wchar_t digitSet[] = L"0123456789abcdefABCDEF";
  const std::size_t digitSetSize = std::size(digitSet) - 1;
  const std::size_t textCount = std::max<std::size_t>(4, kPoolDigits / digits);
  std::uint32_t random = 12345;
  TextPool pool;
  for (std::size_t text = 0; text < textCount; ++text) {
    pool.starts.push_back(pool.units.size());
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
  }
  return pool;
}

void LongText_ParseHexNumber(benchmark::State& state) {
  const auto digits = static_cast<std::size_t>(state.range(0));
  const TextPool pool = MakePool(digits);
  for (std::size_t text = 0; text < pool.starts.size(); ++text) {
    if (ParseHexNumber(&pool.units[pool.starts[text]]) != pool.expected[text]) {
      state.SkipWithError("ParseHexNumber gave a wrong result");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseHexNumber(&pool.units[pool.starts[next]]));
    next = next + 1 == pool.starts.size() ? 0 : next + 1;
  }
  state.counters["per_digit"] = benchmark::Counter(
      static_cast<double>(digits),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_TEMPLATE(ShortMix_Wide, ParseHexNumber)->Name("ShortMix_ParseHexNumber");
BENCHMARK_TEMPLATE(ShortMix_Wide, WithWcstoul)->Name("ShortMix_Wcstoul");
BENCHMARK(ShortMix_FromChars);
BENCHMARK(LongText_ParseHexNumber)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->Arg(4096)->Arg(65536);

BENCHMARK_MAIN();
