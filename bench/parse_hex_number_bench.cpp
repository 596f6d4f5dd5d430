// Measures ParseHexNumber beside the copy floor (the cost of the one heap copy that it makes),
// ParseHexNumberEx and its family ParseHexNumberEx8, Ex16 and Ex32 (which read in place), the C
// library's wcstoul and <charconv>'s from_chars on the same bytes as ParseHexNumberEx8: on a mix
// of short texts, reported per text, and on long texts of pseudo-random digits, reported per digit.
// On short texts of random length in random order it measures the same readers per text, and on a
// stream of numbers, one a line, it reads the whole stream as a caller that takes every number
// does, beside from_chars and strtoul, reported in bytes and numbers per second. The 64-bit family,
// ParseHexNumber64Ex and its kin and hexconv::ParseHex64, is measured on long texts, on random
// short texts of up to sixteen digits and on a stream of 64-bit numbers, beside from_chars into
// std::uint64_t and strtoull.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bench_texts.h"

namespace {

using hexbench::RandomShortPool;
using hexbench::ShortMix;
using hexbench::ShortMixSize;
using hexbench::StreamForm;
using hexbench::TextPool;

// hexconv::ParseHex and ParseHex64 on a view of the units, as a C++ caller calls them: inline, in
// the caller's loop.
template <typename Unit>
HexParseResult ParseView(const Unit* text, std::size_t length) {
  return hexconv::ParseHex(std::basic_string_view<Unit>(text, length));
}

template <typename Unit>
HexParseResult64 ParseView64(const Unit* text, std::size_t length) {
  return hexconv::ParseHex64(std::basic_string_view<Unit>(text, length));
}

// Whether a reader gives the 64-bit result.
template <auto Parse, typename Unit>
constexpr bool Reads64 =
    std::is_same_v<decltype(Parse(static_cast<const Unit*>(nullptr), 0)), HexParseResult64>;

// A pool's expected value for text `index` at the width of Parse's result, widened.
template <auto Parse, typename Unit, typename Pool>
std::int64_t ExpectedValue(const Pool& pool, std::size_t index) {
  if constexpr (Reads64<Parse, Unit>) {
    return pool.expected64[index];
  } else {
    return pool.expected[index];
  }
}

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

// from_chars on the bytes that ParseHexNumberEx8 reads, the prefix skipped by the caller: called
// out of line, as the library's C functions are, or inline, as the C++ overloads are read.
template <std::int32_t (*Read)(std::string_view, std::size_t&)>
void ShortMix_FromChars(benchmark::State& state) {
  const std::vector<std::string> narrow = hexbench::ShortMixNarrow();
  std::size_t digitsRead = 0;
  for (std::size_t index = 0; index < narrow.size(); ++index) {
    if (Read(narrow[index], digitsRead) != ShortMix[index].expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& text : narrow) {
      benchmark::DoNotOptimize(Read(text, digitsRead));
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

// ParseHexNumberEx, ParseHexNumber64Ex or one of their families on the pool's texts in its unit
// type, "0x" and the digits.
template <typename Text, std::vector<Text> TextPool::*Texts, auto Parse>
void LongText_Counted(benchmark::State& state) {
  using Unit = typename Text::value_type;
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  const std::vector<Text>& texts = pool.*Texts;
  for (std::size_t text = 0; text < texts.size(); ++text) {
    const auto read = Parse(texts[text].data(), texts[text].size());
    if (read.value != ExpectedValue<Parse, Unit>(pool, text) || read.digits != pool.digits) {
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

// from_chars reports texts longer than eight (or sixteen) digits as out of range, so its check is
// that it read every digit.
template <typename Value, Value (*Read)(std::string_view, std::size_t&)>
void LongText_FromChars(benchmark::State& state) {
  const TextPool pool = hexbench::MakePool(static_cast<std::size_t>(state.range(0)));
  std::size_t digitsRead = 0;
  for (const std::string& text : pool.narrow) {
    Read(text, digitsRead);
    if (digitsRead != pool.digits) {
      state.SkipWithError("did not read every digit");
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Read(pool.narrow[next], digitsRead));
    next = next + 1 == pool.narrow.size() ? 0 : next + 1;
  }
  ReportDigitsPerIteration(state, pool.digits);
}

void ReportRandomShortTexts(benchmark::State& state, const RandomShortPool& pool) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(pool.spans.size()));
}

// ParseHexNumber reads each random short text up to the zero unit that follows it.
void RandomShort_ParseHexNumber(benchmark::State& state) {
  const RandomShortPool pool = hexbench::MakeRandomShortPool();
  for (std::size_t text = 0; text < pool.spans.size(); ++text) {
    if (ParseHexNumber(pool.wide.data() + pool.spans[text].offset) != pool.expected[text]) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::TextSpan& span : pool.spans) {
      benchmark::DoNotOptimize(ParseHexNumber(pool.wide.data() + span.offset));
    }
  }
  ReportRandomShortTexts(state, pool);
}

// ParseHexNumberEx, ParseHexNumber64Ex or one of their families on the random short texts in its
// unit type, each with its own length: up to eight digits for the 32-bit family, up to sixteen for
// the 64-bit one.
template <typename Text, Text RandomShortPool::*Texts, auto Parse>
void RandomShort_Counted(benchmark::State& state) {
  using Unit = typename Text::value_type;
  const RandomShortPool pool = hexbench::MakeRandomShortPool(Reads64<Parse, Unit> ? 16 : 8);
  const Text& texts = pool.*Texts;
  for (std::size_t text = 0; text < pool.spans.size(); ++text) {
    const hexbench::TextSpan& span = pool.spans[text];
    if (Parse(texts.data() + span.offset, span.length).value !=
        ExpectedValue<Parse, Unit>(pool, text)) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::TextSpan& span : pool.spans) {
      benchmark::DoNotOptimize(Parse(texts.data() + span.offset, span.length));
    }
  }
  ReportRandomShortTexts(state, pool);
}

// from_chars on the random short texts' bytes: into 32 bits on texts of up to eight digits, or into
// 64 on texts of up to sixteen.
template <typename Value, Value (*Read)(std::string_view, std::size_t&)>
void RandomShort_FromChars(benchmark::State& state) {
  constexpr bool Is64 = sizeof(Value) == 8;
  const RandomShortPool pool = hexbench::MakeRandomShortPool(Is64 ? 16 : 8);
  std::size_t digitsRead = 0;
  for (std::size_t text = 0; text < pool.spans.size(); ++text) {
    const std::string_view narrow(pool.narrow.data() + pool.spans[text].offset,
                                  pool.spans[text].length);
    const std::int64_t expected = Is64 ? pool.expected64[text] : pool.expected[text];
    if (Read(narrow, digitsRead) != expected) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::TextSpan& span : pool.spans) {
      const std::string_view narrow(pool.narrow.data() + span.offset, span.length);
      benchmark::DoNotOptimize(Read(narrow, digitsRead));
    }
  }
  ReportRandomShortTexts(state, pool);
}

// Reads every number of the stream `text` from start to end with ParseHexNumberEx,
// ParseHexNumber64Ex or one of their families, handing each value, unsigned, to `take`: each call
// is given the rest of the text, and the next starts past the units read and the one separator
// that follows them.
template <typename Value, typename Unit, auto Parse, typename Take>
void ReadStream(const Unit* text, std::size_t length, Take take) {
  std::size_t position = 0;
  while (position < length) {
    const auto read = Parse(text + position, length - position);
    take(static_cast<Value>(read.value));
    position += read.end + 1;
  }
}

// The same with a yardstick, which returns where it stopped.
template <typename Value, const char* (*Next)(const char*, const char*, Value&), typename Take>
void ReadStreamWith(const std::string& text, Take take) {
  const char* position = text.data();
  const char* const end = position + text.size();
  while (position < end) {
    Value value = 0;
    position = Next(position, end, value) + 1;
    take(value);
  }
}

// Whether one pass of `readStream` hands over exactly the stream's values, in order.
template <typename ReadAll, typename Value>
bool ReadsEveryNumber(ReadAll readStream, const hexbench::NumberStreamOf<Value>& stream) {
  std::size_t count = 0;
  bool right = true;
  readStream([&](Value value) {
    right = right && count < stream.values.size() && stream.values[count] == value;
    ++count;
  });
  return right && count == stream.values.size();
}

// Times passes of `readStream` over the whole stream, once it has read every number right; the
// bytes are those of the text as the reader holds it.
template <typename ReadAll, typename Value>
void TimeStream(benchmark::State& state, ReadAll readStream,
                const hexbench::NumberStreamOf<Value>& stream, std::size_t bytes) {
  if (!ReadsEveryNumber(readStream, stream)) {
    state.SkipWithError("wrong result");
    return;
  }
  for (auto _ : state) {
    readStream([](Value value) { benchmark::DoNotOptimize(value); });
  }
  const auto passes = static_cast<std::int64_t>(state.iterations());
  state.SetBytesProcessed(passes * static_cast<std::int64_t>(bytes));
  state.SetItemsProcessed(passes * static_cast<std::int64_t>(stream.values.size()));
}

// ParseHexNumberEx, ParseHexNumber64Ex or one of their families on the stream of its width held in
// its unit type.
template <typename Text, auto Parse, StreamForm Form>
void Stream_Counted(benchmark::State& state) {
  using Unit = typename Text::value_type;
  using Value = std::conditional_t<Reads64<Parse, Unit>, std::uint64_t, std::uint32_t>;
  const hexbench::NumberStreamOf<Value> stream = hexbench::MakeStream<Value>(Form);
  const Text text(stream.text.begin(), stream.text.end());
  const auto readStream = [&text](auto take) {
    ReadStream<Value, Unit, Parse>(text.data(), text.size(), take);
  };
  TimeStream(state, readStream, stream, text.size() * sizeof(Unit));
}

// A yardstick on the stream's bytes, which ParseHexNumberEx8 and ParseHexNumber64Ex8 read.
template <typename Value, const char* (*Next)(const char*, const char*, Value&), StreamForm Form>
void Stream_Yardstick(benchmark::State& state) {
  const hexbench::NumberStreamOf<Value> stream = hexbench::MakeStream<Value>(Form);
  const auto readStream = [&stream](auto take) { ReadStreamWith<Value, Next>(stream.text, take); };
  TimeStream(state, readStream, stream, stream.text.size());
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
BENCHMARK_TEMPLATE(ShortMix_Counted, std::string, hexbench::ShortMixNarrow, ParseView<char>)
    ->Name("ShortMix_ParseHex_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Counted, std::u16string, hexbench::ShortMixUtf16, ParseView<char16_t>)
    ->Name("ShortMix_ParseHex_u16string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Wide, hexbench::CopyFloor, false)
    ->Name("ShortMix_CopyFloor")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_Wide, hexbench::WithWcstoul, true)
    ->Name("ShortMix_Wcstoul")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_FromChars, hexbench::WithFromChars)
    ->Name("ShortMix_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(ShortMix_FromChars, hexbench::ReadWithFromChars<std::uint32_t>)
    ->Name("ShortMix_FromCharsInline")
    ->UseRealTime();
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
BENCHMARK_TEMPLATE(LongText_FromChars, std::int32_t, hexbench::WithFromChars)
    ->Name("LongText_FromChars")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::wstring, &TextPool::wide, ParseHexNumber64Ex)
    ->Name("LongText_ParseHexNumber64Ex")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::string, &TextPool::narrow, ParseHexNumber64Ex8)
    ->Name("LongText_ParseHexNumber64Ex8")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::u16string, &TextPool::utf16, ParseHexNumber64Ex16)
    ->Name("LongText_ParseHexNumber64Ex16")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::u32string, &TextPool::utf32, ParseHexNumber64Ex32)
    ->Name("LongText_ParseHexNumber64Ex32")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_Counted, std::string, &TextPool::narrow, ParseView64<char>)
    ->Name("LongText_ParseHex64_string_view")
    ->Apply(LongTextLengths);
BENCHMARK_TEMPLATE(LongText_FromChars, std::int64_t, hexbench::WithFromChars64)
    ->Name("LongText_FromChars64")
    ->Apply(LongTextLengths);
BENCHMARK(RandomShort_ParseHexNumber)->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::wstring, &RandomShortPool::wide, ParseHexNumberEx)
    ->Name("RandomShort_ParseHexNumberEx")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::string, &RandomShortPool::narrow, ParseHexNumberEx8)
    ->Name("RandomShort_ParseHexNumberEx8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::u16string, &RandomShortPool::utf16, ParseHexNumberEx16)
    ->Name("RandomShort_ParseHexNumberEx16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::u32string, &RandomShortPool::utf32, ParseHexNumberEx32)
    ->Name("RandomShort_ParseHexNumberEx32")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::string, &RandomShortPool::narrow, ParseView<char>)
    ->Name("RandomShort_ParseHex_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::u16string, &RandomShortPool::utf16,
                   ParseView<char16_t>)
    ->Name("RandomShort_ParseHex_u16string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_FromChars, std::int32_t, hexbench::WithFromChars)
    ->Name("RandomShort_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::string, &RandomShortPool::narrow, ParseHexNumber64Ex8)
    ->Name("RandomShort64_ParseHexNumber64Ex8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::u16string, &RandomShortPool::utf16,
                   ParseHexNumber64Ex16)
    ->Name("RandomShort64_ParseHexNumber64Ex16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_Counted, std::string, &RandomShortPool::narrow, ParseView64<char>)
    ->Name("RandomShort64_ParseHex64_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(RandomShort_FromChars, std::int64_t, hexbench::WithFromChars64)
    ->Name("RandomShort64_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseHexNumberEx8, StreamForm::Plain)
    ->Name("Stream_Plain_ParseHexNumberEx8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseHexNumberEx16, StreamForm::Plain)
    ->Name("Stream_Plain_ParseHexNumberEx16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::wstring, ParseHexNumberEx, StreamForm::Plain)
    ->Name("Stream_Plain_ParseHexNumberEx")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseView<char>, StreamForm::Plain)
    ->Name("Stream_Plain_ParseHex_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseView<char16_t>, StreamForm::Plain)
    ->Name("Stream_Plain_ParseHex_u16string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint32_t, hexbench::NextWithFromChars, StreamForm::Plain)
    ->Name("Stream_Plain_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint32_t, hexbench::NextWithStrtoul, StreamForm::Plain)
    ->Name("Stream_Plain_Strtoul")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseHexNumberEx8, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_ParseHexNumberEx8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseHexNumberEx16, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_ParseHexNumberEx16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::wstring, ParseHexNumberEx, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_ParseHexNumberEx")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseView<char>, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_ParseHex_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseView<char16_t>, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_ParseHex_u16string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint32_t, hexbench::NextWithFromChars,
                   StreamForm::Prefixed)
    ->Name("Stream_Prefixed_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint32_t, hexbench::NextWithStrtoul, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_Strtoul")
    ->UseRealTime();

BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseHexNumber64Ex8, StreamForm::Plain)
    ->Name("Stream64_Plain_ParseHexNumber64Ex8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseHexNumber64Ex16, StreamForm::Plain)
    ->Name("Stream64_Plain_ParseHexNumber64Ex16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseView64<char>, StreamForm::Plain)
    ->Name("Stream64_Plain_ParseHex64_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint64_t, hexbench::NextWithFromChars64,
                   StreamForm::Plain)
    ->Name("Stream64_Plain_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint64_t, hexbench::NextWithStrtoull, StreamForm::Plain)
    ->Name("Stream64_Plain_Strtoull")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseHexNumber64Ex8, StreamForm::Prefixed)
    ->Name("Stream64_Prefixed_ParseHexNumber64Ex8")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::u16string, ParseHexNumber64Ex16, StreamForm::Prefixed)
    ->Name("Stream64_Prefixed_ParseHexNumber64Ex16")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Counted, std::string, ParseView64<char>, StreamForm::Prefixed)
    ->Name("Stream64_Prefixed_ParseHex64_string_view")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint64_t, hexbench::NextWithFromChars64,
                   StreamForm::Prefixed)
    ->Name("Stream64_Prefixed_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, std::uint64_t, hexbench::NextWithStrtoull,
                   StreamForm::Prefixed)
    ->Name("Stream64_Prefixed_Strtoull")
    ->UseRealTime();

BENCHMARK_MAIN();
