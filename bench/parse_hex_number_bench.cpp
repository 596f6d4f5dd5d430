// Measures ParseHexNumber beside the copy floor (the cost of the one heap copy that it makes),
// ParseHexNumberEx (which reads in place), the C library's wcstoul and <charconv>'s from_chars: on
// a mix of short texts, reported per text, and on long texts of pseudo-random digits, reported per
// digit.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench_texts.h"

namespace {

using hexbench::kShortMix;
using hexbench::kShortMixSize;
using hexbench::TextPool;

void ReportTextsPerIteration(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kShortMixSize));
}

void ReportDigitsPerIteration(benchmark::State& state, std::size_t digits) {
  state.counters["per_digit"] = benchmark::Counter(
      static_cast<double>(digits),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The parser is a template argument rather than a function pointer, so that each one is called
// directly, as a user would call it. The copy floor is checked only for running: its result is a
// unit of the copy, not a value.
template <std::int32_t (*Parse)(const wchar_t*), bool kCheckValues>
void ShortMix_Wide(benchmark::State& state) {
  if (kCheckValues) {
    for (const hexbench::ShortText& text : kShortMix) {
      if (Parse(text.wide) != text.expected) {
        state.SkipWithError("wrong result");
        return;
      }
    }
  }
  for (auto _ : state) {
    for (const hexbench::ShortText& text : kShortMix) {
      benchmark::DoNotOptimize(Parse(text.wide));
    }
  }
  ReportTextsPerIteration(state);
}

// ParseHexNumberEx on the same texts, each with its length, as a std::wstring_view holds it.
void ShortMix_ParseHexNumberEx(benchmark::State& state) {
  std::vector<std::wstring_view> texts;
  for (const hexbench::ShortText& text : kShortMix) {
    texts.emplace_back(text.wide);
    if (ParseHexNumberEx(texts.back().data(), texts.back().size()).value != text.expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::wstring_view text : texts) {
      benchmark::DoNotOptimize(ParseHexNumberEx(text.data(), text.size()));
    }
  }
  ReportTextsPerIteration(state);
}

void ShortMix_FromChars(benchmark::State& state) {
  const std::vector<std::string> narrow = hexbench::ShortMixNarrow();
  std::size_t digitsRead = 0;
  for (std::size_t index = 0; index < narrow.size(); ++index) {
    if (hexbench::WithFromChars(narrow[index], digitsRead) != kShortMix[index].expected) {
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

template <std::int32_t (*Parse)(const wchar_t*), bool kCheckValues>
void LongText_Wide(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  if (kCheckValues) {
    for (std::size_t text = 0; text < pool.starts.size(); ++text) {
      if (Parse(&pool.units[pool.starts[text]]) != pool.expected[text]) {
        state.SkipWithError("wrong result");
        return;
      }
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Parse(&pool.units[pool.starts[next]]));
    next = next + 1 == pool.starts.size() ? 0 : next + 1;
  }
  ReportDigitsPerIteration(state, pool.digits);
}

// Each text of the pool is "0x" and its digits; ParseHexNumberEx is given that length.
void LongText_ParseHexNumberEx(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  const std::size_t length = 2 + pool.digits;
  for (std::size_t text = 0; text < pool.starts.size(); ++text) {
    const HexParseResult read = ParseHexNumberEx(&pool.units[pool.starts[text]], length);
    if (read.value != pool.expected[text] || read.digits != pool.digits) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseHexNumberEx(&pool.units[pool.starts[next]], length));
    next = next + 1 == pool.starts.size() ? 0 : next + 1;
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
BENCHMARK(ShortMix_ParseHexNumberEx)->UseRealTime();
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
BENCHMARK(LongText_ParseHexNumberEx)->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Wide, hexbench::CopyFloor, false)
    ->Name("LongText_CopyFloor")
    ->Apply(LongTextLengths);
// wcstoul saturates beyond eight digits, so only its time is taken, not its value.
BENCHMARK_TEMPLATE(LongText_Wide, hexbench::WithWcstoul, false)
    ->Name("LongText_Wcstoul")
    ->Apply(LongTextLengths);
BENCHMARK(LongText_FromChars)->Apply(LongTextLengths);

BENCHMARK_MAIN();
