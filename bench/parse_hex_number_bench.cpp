// Measures ParseHexNumber beside the copy floor (the cost of the one heap copy that it makes),
// ParseHexNumberEx and its family ParseHexNumberEx8, Ex16 and Ex32 (which read in place), the C
// library's wcstoul and <charconv>'s from_chars on the same bytes as ParseHexNumberEx8: on a mix
// of short texts, reported per text, and on long texts of pseudo-random digits, reported per digit.
// On short texts of random length in random order it measures the same readers per text, and on a
// stream of numbers, one a line, it reads the whole stream as a caller that takes every number
// does, beside from_chars and strtoul, reported in bytes and numbers per second.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench_texts.h"

namespace {

using hexbench::NumberStream;
using hexbench::RandomShortPool;
using hexbench::ShortMix;
using hexbench::ShortMixSize;
using hexbench::StreamForm;
using hexbench::TextPool;

// hexconv::ParseHex on a view of the units, as a C++ caller calls it: inline, in the caller's loop.
template <typename Unit>
HexParseResult ParseView(const Unit* text, std::size_t length) {
  return hexconv::ParseHex(std::basic_string_view<Unit>(text, length));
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

// ParseHexNumberEx or one of its family on the random short texts in its unit type, each with its
// own length.
template <typename Text, Text RandomShortPool::*Texts,
          HexParseResult (*Parse)(const typename Text::value_type*, std::size_t)>
void RandomShort_Counted(benchmark::State& state) {
  const RandomShortPool pool = hexbench::MakeRandomShortPool();
  const Text& texts = pool.*Texts;
  for (std::size_t text = 0; text < pool.spans.size(); ++text) {
    const hexbench::TextSpan& span = pool.spans[text];
    if (Parse(texts.data() + span.offset, span.length).value != pool.expected[text]) {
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

void RandomShort_FromChars(benchmark::State& state) {
  const RandomShortPool pool = hexbench::MakeRandomShortPool();
  std::size_t digitsRead = 0;
  for (std::size_t text = 0; text < pool.spans.size(); ++text) {
    const std::string_view narrow(pool.narrow.data() + pool.spans[text].offset,
                                  pool.spans[text].length);
    if (hexbench::WithFromChars(narrow, digitsRead) != pool.expected[text]) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::TextSpan& span : pool.spans) {
      const std::string_view narrow(pool.narrow.data() + span.offset, span.length);
      benchmark::DoNotOptimize(hexbench::WithFromChars(narrow, digitsRead));
    }
  }
  ReportRandomShortTexts(state, pool);
}

// Reads every number of the stream `text` from start to end with ParseHexNumberEx or one of its
// family, handing each value to `take`: each call is given the rest of the text, and the next
// starts past the units read and the one separator that follows them.
template <typename Unit, HexParseResult (*Parse)(const Unit*, std::size_t), typename Take>
void ReadStream(const Unit* text, std::size_t length, Take take) {
  std::size_t position = 0;
  while (position < length) {
    const HexParseResult read = Parse(text + position, length - position);
    take(static_cast<std::uint32_t>(read.value));
    position += read.end + 1;
  }
}

// The same with a yardstick, which returns where it stopped.
template <const char* (*Next)(const char*, const char*, std::uint32_t&), typename Take>
void ReadStreamWith(const std::string& text, Take take) {
  const char* position = text.data();
  const char* const end = position + text.size();
  while (position < end) {
    std::uint32_t value = 0;
    position = Next(position, end, value) + 1;
    take(value);
  }
}

// Whether one pass of `readStream` hands over exactly the stream's values, in order.
template <typename ReadAll>
bool ReadsEveryNumber(ReadAll readStream, const NumberStream& stream) {
  std::size_t count = 0;
  bool right = true;
  readStream([&](std::uint32_t value) {
    right = right && count < stream.values.size() && stream.values[count] == value;
    ++count;
  });
  return right && count == stream.values.size();
}

// Times passes of `readStream` over the whole stream, once it has read every number right; the
// bytes are those of the text as the reader holds it.
template <typename ReadAll>
void TimeStream(benchmark::State& state, ReadAll readStream, const NumberStream& stream,
                std::size_t bytes) {
  if (!ReadsEveryNumber(readStream, stream)) {
    state.SkipWithError("wrong result");
    return;
  }
  for (auto _ : state) {
    readStream([](std::uint32_t value) { benchmark::DoNotOptimize(value); });
  }
  const auto passes = static_cast<std::int64_t>(state.iterations());
  state.SetBytesProcessed(passes * static_cast<std::int64_t>(bytes));
  state.SetItemsProcessed(passes * static_cast<std::int64_t>(stream.values.size()));
}

// ParseHexNumberEx or one of its family on the stream held in its unit type.
template <typename Text, HexParseResult (*Parse)(const typename Text::value_type*, std::size_t),
          StreamForm Form>
void Stream_Counted(benchmark::State& state) {
  const NumberStream stream = hexbench::MakeStream(Form);
  const Text text(stream.text.begin(), stream.text.end());
  const auto readStream = [&text](auto take) {
    ReadStream<typename Text::value_type, Parse>(text.data(), text.size(), take);
  };
  TimeStream(state, readStream, stream, text.size() * sizeof(typename Text::value_type));
}

// A yardstick on the stream's bytes, which ParseHexNumberEx8 reads.
template <const char* (*Next)(const char*, const char*, std::uint32_t&), StreamForm Form>
void Stream_Yardstick(benchmark::State& state) {
  const NumberStream stream = hexbench::MakeStream(Form);
  const auto readStream = [&stream](auto take) { ReadStreamWith<Next>(stream.text, take); };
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
BENCHMARK_TEMPLATE(ShortMix_FromChars, hexbench::ReadWithFromChars)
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
BENCHMARK(LongText_FromChars)->Apply(LongTextLengths);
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
BENCHMARK(RandomShort_FromChars)->UseRealTime();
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
BENCHMARK_TEMPLATE(Stream_Yardstick, hexbench::NextWithFromChars, StreamForm::Plain)
    ->Name("Stream_Plain_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, hexbench::NextWithStrtoul, StreamForm::Plain)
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
BENCHMARK_TEMPLATE(Stream_Yardstick, hexbench::NextWithFromChars, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_FromChars")
    ->UseRealTime();
BENCHMARK_TEMPLATE(Stream_Yardstick, hexbench::NextWithStrtoul, StreamForm::Prefixed)
    ->Name("Stream_Prefixed_Strtoul")
    ->UseRealTime();

BENCHMARK_MAIN();
