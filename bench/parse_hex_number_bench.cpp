// Measures ParseHexNumber beside the copy floor (the cost of the one heap copy that it makes),
// ParseHexNumberEx and its family ParseHexNumberEx8, Ex16 and Ex32 (which read in place), the C
// library's wcstoul and <charconv>'s from_chars on the same bytes as ParseHexNumberEx8: on a mix
// of short texts, reported per text, and on long texts of pseudo-random digits, reported per digit.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_texts.h"

namespace {

using hexbench::ShortMix;
using hexbench::ShortMixSize;
using hexbench::TextPool;

void ReportTextsPerIteration(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(ShortMixSize));
}

void ReportDigitsPerIteration(benchmark::State& state, std::size_t digits) {
  state.counters["per_digit"] = benchmark::Counter(
      static_cast<double>(digits),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The parser is a template argument rather than a function pointer, so that each one is called
// directly, as a user would call it. The copy floor is checked only for running: its result is a
// unit of the copy, not a value.
template <std::int32_t (*Parse)(const wchar_t*), bool CheckValues>
void ShortMix_Wide(benchmark::State& state) {
  if (CheckValues) {
    for (const hexbench::ShortText& text : ShortMix) {
      if (Parse(text.wide) != text.expected) {
        state.SkipWithError("wrong result");
        return;
      }
    }
  }
  for (auto _ : state) {
    for (const hexbench::ShortText& text : ShortMix) {
      benchmark::DoNotOptimize(Parse(text.wide));
    }
  }
  ReportTextsPerIteration(state);
}

// ParseHexNumberEx or one of its family on the short mix in its unit type, each text with its
// length, as a string or a view holds it.
template <typename Text, std::vector<Text> (*MakeTexts)(),
          HexParseResult (*Parse)(const typename Text::value_type*, std::size_t)>
void ShortMix_Counted(benchmark::State& state) {
  const std::vector<Text> texts = MakeTexts();
  for (std::size_t index = 0; index < texts.size(); ++index) {
    if (Parse(texts[index].data(), texts[index].size()).value != ShortMix[index].expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const Text& text : texts) {
      benchmark::DoNotOptimize(Parse(text.data(), text.size()));
    }
  }
  ReportTextsPerIteration(state);
}

// from_chars on the bytes that ParseHexNumberEx8 reads, the prefix skipped by the caller.
void ShortMix_FromChars(benchmark::State& state) {
  const std::vector<std::string> narrow = hexbench::ShortMixNarrow();
  std::size_t digitsRead = 0;
  for (std::size_t index = 0; index < narrow.size(); ++index) {
    if (hexbench::WithFromChars(narrow[index], digitsRead) != ShortMix[index].expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& text : narrow) {
      benchmark::DoNotOptimize(hexbench::WithFromChars(text, digitsRead));
    }
  }
  ReportTextsPerIteration(state);
}

template <std::int32_t (*Parse)(const wchar_t*), bool CheckValues>
void LongText_Wide(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  if (CheckValues) {
    for (std::size_t text = 0; text < pool.wide.size(); ++text) {
      if (Parse(pool.wide[text].c_str()) != pool.expected[text]) {
        state.SkipWithError("wrong result");
        return;
      }
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Parse(pool.wide[next].c_str()));
    next = next + 1 == pool.wide.size() ? 0 : next + 1;
  }
  ReportDigitsPerIteration(state, pool.digits);
}

// ParseHexNumberEx or one of its family on the pool's texts in its unit type, "0x" and the digits.
template <typename Text, std::vector<Text> TextPool::*Texts,
          HexParseResult (*Parse)(const typename Text::value_type*, std::size_t)>
void LongText_Counted(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  const std::vector<Text>& texts = pool.*Texts;
  for (std::size_t text = 0; text < texts.size(); ++text) {
    const HexParseResult read = Parse(texts[text].data(), texts[text].size());
    if (read.value != pool.expected[text] || read.digits != pool.digits) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Parse(texts[next].data(), texts[next].size()));
    next = next + 1 == texts.size() ? 0 : next + 1;
  }
  ReportDigitsPerIteration(state, pool.digits);
}

// from_chars reports texts longer than eight digits as out of range, so its check is that it read
// every digit.
void LongText_FromChars(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  std::size_t digitsRead = 0;
  for (const std::string& text : pool.narrow) {
    hexbench::WithFromChars(text, digitsRead);
    if (digitsRead != pool.digits) {
      state.SkipWithError("did not read every digit");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hexbench::WithFromChars(pool.narrow[next], digitsRead));
    next = next + 1 == pool.narrow.size() ? 0 : next + 1;
  }
  ReportDigitsPerIteration(state, pool.digits);
}

void LongTextLengths(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t digits : {1, 8, 64, 512, 4096, 65536}) {
    benchmark->Arg(digits);
  }
  benchmark->UseRealTime();
}

}  // namespace

// Rates are taken over wall-clock time: a single thread's real time is its cost, and Windows' CPU
// clock ticks too coarsely for runs this short.
BENCHMARK_TEMPLATE(ShortMix_Wide, ParseHexNumber, true)
    ->Name("ShortMix_ParseHexNumber")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Counted, std::wstring, hexbench::ShortMixWide, ParseHexNumberEx)
    ->Name("ShortMix_ParseHexNumberEx")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Counted, std::string, hexbench::ShortMixNarrow, ParseHexNumberEx8)
    ->Name("ShortMix_ParseHexNumberEx8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Counted, std::u16string, hexbench::ShortMixUtf16, ParseHexNumberEx16)
    ->Name("ShortMix_ParseHexNumberEx16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Counted, std::u32string, hexbench::ShortMixUtf32, ParseHexNumberEx32)
    ->Name("ShortMix_ParseHexNumberEx32")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Wide, hexbench::CopyFloor, false)
    ->Name("ShortMix_CopyFloor")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Wide, hexbench::WithWcstoul, true)
    ->Name("ShortMix_Wcstoul")
    ->UseRealTime();
BENCHMARK(ShortMix_FromChars)->UseRealTime();
BENCHMARK_TEMPLATE(LongText_Wide, ParseHexNumber, true)
    ->Name("LongText_ParseHexNumber")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::wstring, &TextPool::wide, ParseHexNumberEx)
    ->Name("LongText_ParseHexNumberEx")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::string, &TextPool::narrow, ParseHexNumberEx8)
    ->Name("LongText_ParseHexNumberEx8")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::u16string, &TextPool::utf16, ParseHexNumberEx16)
    ->Name("LongText_ParseHexNumberEx16")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::u32string, &TextPool::utf32, ParseHexNumberEx32)
    ->Name("LongText_ParseHexNumberEx32")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Wide, hexbench::CopyFloor, false)
    ->Name("LongText_CopyFloor")
    ->Apply(LongTextLengths);
// wcstoul saturates beyond eight digits, so only its time is taken, not its value.
BENCHMARK_TEMPLATE(LongText_Wide, hexbench::WithWcstoul, false)
    ->Name("LongText_Wcstoul")
    ->Apply(LongTextLengths);
BENCHMARK(LongText_FromChars)->Apply(LongTextLengths);

BENCHMARK_MAIN();
