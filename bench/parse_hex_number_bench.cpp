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
//
// Every series is one row of the table below, which registers it and is written into the report's
// context ("hexconv_series"), with its group, its label and the yardsticks it is compared with,
// for summarize.py to read.
#include <hexconv/parse_hex_number.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bench_texts.h"
#include "view_readers.h"

namespace {

using hexbench::RandomShortPool;
using hexbench::ShortMix;
using hexbench::ShortMixSize;
using hexbench::StreamForm;
using hexbench::TextPool;
// The C++ overloads, read inline in the caller's loop as a C++ caller gets them.
using hexconv_readers::ParseView;
using hexconv_readers::ParseView64;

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

// The items (texts, fields or numbers) that each pass of a series' loop reads.
void ReportItemsPerIteration(benchmark::State& state, std::size_t items) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(items));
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
  ReportItemsPerIteration(state, ShortMixSize);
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
  ReportItemsPerIteration(state, ShortMixSize);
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
  ReportItemsPerIteration(state, ShortMixSize);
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
  ReportItemsPerIteration(state, pool.spans.size());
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
  ReportItemsPerIteration(state, pool.spans.size());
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
  ReportItemsPerIteration(state, pool.spans.size());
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
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
  ReportItemsPerIteration(state, stream.values.size());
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

// Reads every number of `text`, a list with '\n' as its separator, with ParseHexListEx8,
// ParseHexList64Ex8 or one of their families into values of Stored, 1024 a call, each call given
// the text from the end of the one before, handing each value, unsigned, to `take`.
template <typename Stored, typename Unit, auto List, typename Take>
void ReadStreamAsLists(const Unit* text, std::size_t length, Take take) {
  constexpr std::size_t Capacity = 1024;
  Stored values[Capacity];
  std::size_t position = 0;
  while (position < length) {
    const HexListResult read =
        List(text + position, length - position, static_cast<Unit>('\n'), values, Capacity);
    for (std::size_t index = 0; index < read.count; ++index) {
      take(static_cast<std::make_unsigned_t<Stored>>(values[index]));
    }
    position += read.end;
    if (read.count == 0) {
      break;
    }
  }
}

// A list reader on the stream of its width held in its unit type.
template <typename Text, typename Stored, auto List, StreamForm Form>
void Stream_List(benchmark::State& state) {
  using Unit = typename Text::value_type;
  using Value = std::make_unsigned_t<Stored>;
  const hexbench::NumberStreamOf<Value> stream = hexbench::MakeStream<Value>(Form);
  const Text text(stream.text.begin(), stream.text.end());
  const auto readStream = [&text](auto take) {
    ReadStreamAsLists<Stored, Unit, List>(text.data(), text.size(), take);
  };
  TimeStream(state, readStream, stream, text.size() * sizeof(Unit));
}

// A dump, its bytes read one at a time, each given the rest of the text and the next past the
// unit after it (a space, or the line's '\n'): with ParseHexNumberEx8 or ParseHexNumber64Ex8, or
// with a yardstick.
template <auto Parse>
void Dump_Counted(benchmark::State& state) {
  const hexbench::NumberStreamOf<std::uint32_t> dump = hexbench::MakeDump();
  const auto readDump = [&dump](auto take) {
    ReadStream<std::uint32_t, char, Parse>(dump.text.data(), dump.text.size(), take);
  };
  TimeStream(state, readDump, dump, dump.text.size());
}

template <typename Value, const char* (*Next)(const char*, const char*, Value&)>
void Dump_Yardstick(benchmark::State& state) {
  const hexbench::NumberStreamOf<std::uint32_t> dump = hexbench::MakeDump();
  const auto readDump = [&dump](auto take) {
    ReadStreamWith<Value, Next>(dump.text,
                                [&take](Value value) { take(static_cast<std::uint32_t>(value)); });
  };
  TimeStream(state, readDump, dump, dump.text.size());
}

// A dump read a line a call, each line a list with ' ' as its separator, into sixteen values.
template <typename Stored, auto List>
void Dump_List(benchmark::State& state) {
  const hexbench::NumberStreamOf<std::uint32_t> dump = hexbench::MakeDump();
  const auto readDump = [&dump](auto take) {
    const std::string& text = dump.text;
    Stored values[hexbench::DumpBytesALine];
    std::size_t position = 0;
    while (position < text.size()) {
      const HexListResult read = List(text.data() + position, text.size() - position, ' ', values,
                                      hexbench::DumpBytesALine);
      for (std::size_t index = 0; index < read.count; ++index) {
        take(static_cast<std::uint32_t>(values[index]));
      }
      position += read.end + 1;
    }
  };
  TimeStream(state, readDump, dump, dump.text.size());
}

// The tool output's text, made once, and the fields of the kinds in `Kinds` (a bit for each
// FieldKind), in the order they lie in it.
constexpr unsigned KindsOf(std::initializer_list<hexbench::FieldKind> kinds) {
  unsigned bits = 0;
  for (const hexbench::FieldKind kind : kinds) {
    bits |= 1u << static_cast<unsigned>(kind);
  }
  return bits;
}

const hexbench::ToolOutput& ToolText() {
  static const hexbench::ToolOutput output = hexbench::MakeToolOutput();
  return output;
}

template <unsigned Kinds>
std::vector<hexbench::ToolField> ToolFields() {
  std::vector<hexbench::ToolField> fields;
  for (const hexbench::ToolField& field : ToolText().fields) {
    if ((Kinds >> static_cast<unsigned>(field.kind) & 1u) != 0) {
      fields.push_back(field);
    }
  }
  return fields;
}

// ParseHexNumber64Ex8, ParseHexNumberEx8 or an overload on each field of the tool output, given
// the rest of the text, as a reader of that output calls it; the value is the field's, or its low
// 32 bits.
template <unsigned Kinds, auto Parse>
void ToolOutput_Counted(benchmark::State& state) {
  const std::string& text = ToolText().text;
  const std::vector<hexbench::ToolField> fields = ToolFields<Kinds>();
  for (const hexbench::ToolField& field : fields) {
    const auto read = Parse(text.data() + field.offset, text.size() - field.offset);
    if (static_cast<std::uint64_t>(read.value) !=
        (Reads64<Parse, char> ? field.value : field.value & 0xFFFFFFFFu)) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::ToolField& field : fields) {
      benchmark::DoNotOptimize(Parse(text.data() + field.offset, text.size() - field.offset));
    }
  }
  ReportItemsPerIteration(state, fields.size());
}

// A yardstick on each field, given the rest of the text: from_chars into std::uint32_t (on the
// fields that fit it) or std::uint64_t, its caller skipping the "0x".
template <unsigned Kinds, typename Value, const char* (*Next)(const char*, const char*, Value&)>
void ToolOutput_Yardstick(benchmark::State& state) {
  const std::string& text = ToolText().text;
  const char* const end = text.data() + text.size();
  const std::vector<hexbench::ToolField> fields = ToolFields<Kinds>();
  for (const hexbench::ToolField& field : fields) {
    Value value = 0;
    Next(text.data() + field.offset, end, value);
    if (value != field.value) {
      state.SkipWithError("wrong result");
      return;
    }
  }
  for (auto _ : state) {
    for (const hexbench::ToolField& field : fields) {
      Value value = 0;
      benchmark::DoNotOptimize(Next(text.data() + field.offset, end, value));
      benchmark::DoNotOptimize(value);
    }
  }
  ReportItemsPerIteration(state, fields.size());
}

// The starts of objdump's lists of instruction bytes: each line's first byte, after its tab.
std::vector<std::size_t> ByteListStarts() {
  const hexbench::ToolOutput& output = ToolText();
  std::vector<std::size_t> starts;
  for (const hexbench::ToolField& field : output.fields) {
    if (field.kind == hexbench::FieldKind::ObjdumpByte && field.offset > 0 &&
        output.text[field.offset - 1] == '\t') {
      starts.push_back(field.offset);
    }
  }
  return starts;
}

// Times passes of `readList` over objdump's lists of instruction bytes: `readList(start)` reads the
// list whose first byte is at `start` in the tool output's text, and returns the numbers it read.
template <typename ReadList>
void TimeByteLists(benchmark::State& state, ReadList readList) {
  const std::vector<std::size_t> starts = ByteListStarts();
  std::size_t numbers = 0;
  for (const std::size_t start : starts) {
    numbers += readList(start);
  }
  for (auto _ : state) {
    for (const std::size_t start : starts) {
      benchmark::DoNotOptimize(readList(start));
    }
  }
  ReportItemsPerIteration(state, numbers);
}

// Each list read with ' ' as its separator, from its first byte to the double space or the line's
// end after its last, with a list reader into sixteen values, or number by number with a single
// reader or a yardstick (`Next`, which returns where it stopped, and the first unit it did not read
// when it read no digit).
template <typename Stored, auto List>
void ByteLists_List(benchmark::State& state) {
  const std::string& text = ToolText().text;
  Stored values[16];
  TimeByteLists(state, [&text, &values](std::size_t start) {
    const HexListResult read = List(text.data() + start, text.size() - start, ' ', values, 16);
    benchmark::DoNotOptimize(values);
    return read.count;
  });
}

// The same list read a number at a time, each read given the rest of the text, on while a space
// and a digit follow.
template <auto Parse>
void ByteLists_Counted(benchmark::State& state) {
  const std::string& text = ToolText().text;
  TimeByteLists(state, [&text](std::size_t position) {
    std::size_t numbers = 0;
    for (;;) {
      const auto read = Parse(text.data() + position, text.size() - position);
      if (read.digits == 0) {
        return numbers;
      }
      benchmark::DoNotOptimize(read.value);
      ++numbers;
      position += read.end;
      if (text[position] != ' ') {
        return numbers;
      }
      ++position;
    }
  });
}

template <typename Value, const char* (*Next)(const char*, const char*, Value&)>
void ByteLists_Yardstick(benchmark::State& state) {
  const std::string& text = ToolText().text;
  const char* const end = text.data() + text.size();
  TimeByteLists(state, [&text, end](std::size_t start) {
    const char* position = text.data() + start;
    std::size_t numbers = 0;
    for (;;) {
      Value value = 0;
      const char* const stop = Next(position, end, value);
      if (stop == position) {
        return numbers;
      }
      benchmark::DoNotOptimize(value);
      ++numbers;
      if (stop == end || *stop != ' ') {
        return numbers;
      }
      position = stop + 1;
    }
  });
}

// The digit counts of the long texts, and the one whose figures the README shows.
constexpr std::int64_t LongTextLengths[] = {1, 8, 64, 512, 4096, 65536};
constexpr std::int64_t ReadmeDigits = 4096;
constexpr bool IsALongTextLength(std::int64_t digits) {
  for (const std::int64_t length : LongTextLengths) {
    if (length == digits) {
      return true;
    }
  }
  return false;
}
static_assert(IsALongTextLength(ReadmeDigits), "the README's length is one the long texts have");

// How a group's series count what they read, and so how the summary shows their figures.
enum class Measure {
  PerText,   // texts read (items per second): ns per text
  PerDigit,  // digits read (the per_digit counter), at each of LongTextLengths: ns per digit
  Stream,    // a whole stream read (bytes and items, its numbers, per second)
};

// Series that read the same texts, which the summary shows in one table, each series beside the
// yardsticks it is compared with.
struct Group {
  const char* name;  // the start of its series' names
  Measure measure;
  const char* texts;  // what its series read: the heading of its table, the title of its plot
  const char* form;   // for a stream, the form of its text; "" for other groups
};

constexpr Group ShortMixTexts = {"ShortMix", Measure::PerText,
                                 "Short mix (the four samples, 7FFFFFFF, 0xDEADBEEF, 12G4, 0, "
                                 "the same eight every pass)",
                                 ""};
constexpr Group LongTexts = {"LongText", Measure::PerDigit,
                             "Long texts (0x and random digits in both cases)", ""};
constexpr Group RandomShortTexts = {
    "RandomShort", Measure::PerText,
    "Random short texts (1 to 8 digits, a quarter with 0x, in random order)", ""};
constexpr const char* StreamTexts = "A stream of 2^20 numbers of 1 to 8 digits, one a line";
constexpr const char* PlainForm = "plain: lower case, no prefix";
constexpr const char* PrefixedForm = "prefixed: 0x and upper case";
constexpr Group PlainStream = {"Stream_Plain", Measure::Stream, StreamTexts, PlainForm};
constexpr Group PrefixedStream = {"Stream_Prefixed", Measure::Stream, StreamTexts, PrefixedForm};
constexpr Group LongTexts64 = {"LongText64", Measure::PerDigit,
                               "64-bit family, long texts (0x and random digits in both cases)",
                               ""};
constexpr Group RandomShortTexts64 = {
    "RandomShort64", Measure::PerText,
    "64-bit family, random short texts (1 to 16 digits, a quarter with 0x, in random order)", ""};
constexpr const char* StreamTexts64 =
    "64-bit family, a stream of 2^20 numbers of 1 to 64 bits (1 to 16 digits), one a line";
constexpr Group PlainStream64 = {"Stream64_Plain", Measure::Stream, StreamTexts64, PlainForm};
constexpr Group PrefixedStream64 = {"Stream64_Prefixed", Measure::Stream, StreamTexts64,
                                    PrefixedForm};

// The tool output's fields: each kind alone, objdump's (all of which fit 32 bits) and all of them.
using hexbench::FieldKind;
constexpr unsigned NmValues = KindsOf({FieldKind::NmValue});
constexpr unsigned ReadelfValues = KindsOf({FieldKind::ReadelfValue});
constexpr unsigned ObjdumpAddresses = KindsOf({FieldKind::ObjdumpAddress});
constexpr unsigned ObjdumpBytes = KindsOf({FieldKind::ObjdumpByte});
constexpr unsigned ObjdumpImmediates = KindsOf({FieldKind::ObjdumpImmediate});
constexpr unsigned ObjdumpFields =
    KindsOf({FieldKind::ObjdumpAddress, FieldKind::ObjdumpByte, FieldKind::ObjdumpImmediate});
constexpr unsigned AllFields = ObjdumpFields | NmValues | ReadelfValues;
constexpr Group NmTexts = {"Tool_Nm", Measure::PerText,
                           "Tool output, nm -D -n: zero-padded 16-digit values", ""};
constexpr Group ReadelfTexts = {"Tool_Readelf", Measure::PerText,
                                "Tool output, readelf -Ws: zero-padded 16-digit values", ""};
constexpr Group AddressTexts = {
    "Tool_ObjdumpAddresses", Measure::PerText,
    "Tool output, objdump -d: addresses of 5 and 6 digits, of lines and branch targets", ""};
constexpr Group ByteTexts = {"Tool_ObjdumpBytes", Measure::PerText,
                             "Tool output, objdump -d: instruction bytes, 2 digits each", ""};
constexpr Group ImmediateTexts = {"Tool_ObjdumpImmediates", Measure::PerText,
                                  "Tool output, objdump -d: 0x-prefixed immediates", ""};
constexpr Group ObjdumpTexts = {"Tool_ObjdumpFields", Measure::PerText,
                                "Tool output, objdump -d: every hex field, in order", ""};
constexpr Group AllTexts = {"Tool_AllFields", Measure::PerText,
                            "Tool output, nm, readelf and objdump: every hex field, in order", ""};

constexpr Group DumpTexts = {"Dump", Measure::Stream,
                             "A dump of 2^20 bytes, 16 a line, a space between two", ""};

constexpr Group ByteListTexts = {
    "Tool_ObjdumpByteLists", Measure::PerText,
    "Tool output, objdump -d: each line's instruction bytes as a list, a space between two", ""};

// The groups, in the order the summary shows them.
constexpr const Group* Groups[] = {
    &NmTexts,          &ReadelfTexts,   &AddressTexts,  &ByteTexts,          &ImmediateTexts,
    &ObjdumpTexts,     &AllTexts,       &ShortMixTexts, &LongTexts,          &RandomShortTexts,
    &PlainStream,      &PrefixedStream, &LongTexts64,   &RandomShortTexts64, &PlainStream64,
    &PrefixedStream64, &DumpTexts,      &ByteListTexts,
};

// One series: a reader timed on its group's texts. Its name is the group's, "_" and the reader's.
struct Series {
  const Group* group;
  const char* reader;      // the rest of its name
  const char* label;       // what the summary and the plot call it
  const char* yardsticks;  // the readers of its group it is compared with, a space between two
  void (*run)(benchmark::State&);
  bool inReadme = false;  // the README's table of figures shows its ratio to its first yardstick
};

// Every series of the benchmark, a row each: a new series is one row here, and its registration,
// its entry in the report's context and so its figures in the summary and the plot follow from
// it. Rates are taken over wall-clock time: a single thread's real time is its cost, and Windows'
// CPU clock ticks too coarsely for runs this short.
constexpr Series Table[] = {
    {&ShortMixTexts, "ParseHexNumber", "ParseHexNumber", "CopyFloor Wcstoul FromChars",
     ShortMix_Wide<ParseHexNumber, true>, true},
    {&ShortMixTexts, "ParseHexNumberEx", "ParseHexNumberEx (wchar_t, in place)", "FromChars",
     ShortMix_Counted<std::wstring, hexbench::ShortMixWide, ParseHexNumberEx>},
    {&ShortMixTexts, "ParseHexNumberEx8", "ParseHexNumberEx8 (bytes)", "FromChars",
     ShortMix_Counted<std::string, hexbench::ShortMixNarrow, ParseHexNumberEx8>, true},
    {&ShortMixTexts, "ParseHexNumberEx16", "ParseHexNumberEx16 (UTF-16)", "FromChars",
     ShortMix_Counted<std::u16string, hexbench::ShortMixUtf16, ParseHexNumberEx16>},
    {&ShortMixTexts, "ParseHexNumberEx32", "ParseHexNumberEx32 (UTF-32)", "FromChars",
     ShortMix_Counted<std::u32string, hexbench::ShortMixUtf32, ParseHexNumberEx32>},
    {&ShortMixTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)",
     "FromChars FromCharsInline",
     ShortMix_Counted<std::string, hexbench::ShortMixNarrow, ParseView<char>>},
    {&ShortMixTexts, "ParseHex_u16string_view", "hexconv::ParseHex(std::u16string_view)",
     "FromChars FromCharsInline",
     ShortMix_Counted<std::u16string, hexbench::ShortMixUtf16, ParseView<char16_t>>},
    {&ShortMixTexts, "CopyFloor", "copy floor", "", ShortMix_Wide<hexbench::CopyFloor, false>},
    {&ShortMixTexts, "Wcstoul", "wcstoul", "", ShortMix_Wide<hexbench::WithWcstoul, true>},
    {&ShortMixTexts, "FromChars", "from_chars (narrow)", "",
     ShortMix_FromChars<hexbench::WithFromChars>},
    {&ShortMixTexts, "FromCharsInline", "from_chars inline (narrow)", "",
     ShortMix_FromChars<hexbench::ReadWithFromChars<std::uint32_t>>},

    {&LongTexts, "ParseHexNumber", "ParseHexNumber", "FromChars",
     LongText_Wide<ParseHexNumber, true>},
    {&LongTexts, "ParseHexNumberEx", "ParseHexNumberEx (wchar_t, in place)", "FromChars",
     LongText_Counted<std::wstring, &TextPool::wide, ParseHexNumberEx>},
    {&LongTexts, "ParseHexNumberEx8", "ParseHexNumberEx8 (bytes)", "FromChars",
     LongText_Counted<std::string, &TextPool::narrow, ParseHexNumberEx8>, true},
    {&LongTexts, "ParseHexNumberEx16", "ParseHexNumberEx16 (UTF-16)", "FromChars",
     LongText_Counted<std::u16string, &TextPool::utf16, ParseHexNumberEx16>},
    {&LongTexts, "ParseHexNumberEx32", "ParseHexNumberEx32 (UTF-32)", "FromChars",
     LongText_Counted<std::u32string, &TextPool::utf32, ParseHexNumberEx32>},
    {&LongTexts, "CopyFloor", "copy floor", "", LongText_Wide<hexbench::CopyFloor, false>},
    // wcstoul saturates beyond eight digits, so only its time is taken, not its value.
    {&LongTexts, "Wcstoul", "wcstoul", "", LongText_Wide<hexbench::WithWcstoul, false>},
    {&LongTexts, "FromChars", "from_chars (narrow)", "",
     LongText_FromChars<std::int32_t, hexbench::WithFromChars>},

    {&RandomShortTexts, "ParseHexNumber", "ParseHexNumber", "", RandomShort_ParseHexNumber},
    {&RandomShortTexts, "ParseHexNumberEx", "ParseHexNumberEx (wchar_t, in place)", "FromChars",
     RandomShort_Counted<std::wstring, &RandomShortPool::wide, ParseHexNumberEx>},
    {&RandomShortTexts, "ParseHexNumberEx8", "ParseHexNumberEx8 (bytes)", "FromChars",
     RandomShort_Counted<std::string, &RandomShortPool::narrow, ParseHexNumberEx8>, true},
    {&RandomShortTexts, "ParseHexNumberEx16", "ParseHexNumberEx16 (UTF-16)", "FromChars",
     RandomShort_Counted<std::u16string, &RandomShortPool::utf16, ParseHexNumberEx16>},
    {&RandomShortTexts, "ParseHexNumberEx32", "ParseHexNumberEx32 (UTF-32)", "FromChars",
     RandomShort_Counted<std::u32string, &RandomShortPool::utf32, ParseHexNumberEx32>},
    {&RandomShortTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     RandomShort_Counted<std::string, &RandomShortPool::narrow, ParseView<char>>},
    {&RandomShortTexts, "ParseHex_u16string_view", "hexconv::ParseHex(std::u16string_view)",
     "FromChars",
     RandomShort_Counted<std::u16string, &RandomShortPool::utf16, ParseView<char16_t>>},
    {&RandomShortTexts, "FromChars", "from_chars (narrow)", "",
     RandomShort_FromChars<std::int32_t, hexbench::WithFromChars>},

    {&PlainStream, "ParseHexNumberEx8", "ParseHexNumberEx8 (bytes)", "FromChars",
     Stream_Counted<std::string, ParseHexNumberEx8, StreamForm::Plain>, true},
    {&PlainStream, "ParseHexNumberEx16", "ParseHexNumberEx16 (UTF-16)", "FromChars",
     Stream_Counted<std::u16string, ParseHexNumberEx16, StreamForm::Plain>},
    {&PlainStream, "ParseHexNumberEx", "ParseHexNumberEx (wchar_t, in place)", "FromChars",
     Stream_Counted<std::wstring, ParseHexNumberEx, StreamForm::Plain>},
    {&PlainStream, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     Stream_Counted<std::string, ParseView<char>, StreamForm::Plain>, true},
    {&PlainStream, "ParseHex_u16string_view", "hexconv::ParseHex(std::u16string_view)", "FromChars",
     Stream_Counted<std::u16string, ParseView<char16_t>, StreamForm::Plain>},
    {&PlainStream, "FromChars", "from_chars (narrow)", "",
     Stream_Yardstick<std::uint32_t, hexbench::NextWithFromChars, StreamForm::Plain>},
    {&PlainStream, "ParseHexListEx8", "ParseHexListEx8 (bytes), 1024 values a call",
     "FromChars ParseHexNumberEx8",
     Stream_List<std::string, std::int32_t, ParseHexListEx8, StreamForm::Plain>, true},
    {&PlainStream, "Strtoul", "strtoul (narrow)", "FromChars",
     Stream_Yardstick<std::uint32_t, hexbench::NextWithStrtoul, StreamForm::Plain>},

    {&PrefixedStream, "ParseHexNumberEx8", "ParseHexNumberEx8 (bytes)", "FromChars",
     Stream_Counted<std::string, ParseHexNumberEx8, StreamForm::Prefixed>, true},
    {&PrefixedStream, "ParseHexNumberEx16", "ParseHexNumberEx16 (UTF-16)", "FromChars",
     Stream_Counted<std::u16string, ParseHexNumberEx16, StreamForm::Prefixed>},
    {&PrefixedStream, "ParseHexNumberEx", "ParseHexNumberEx (wchar_t, in place)", "FromChars",
     Stream_Counted<std::wstring, ParseHexNumberEx, StreamForm::Prefixed>},
    {&PrefixedStream, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     Stream_Counted<std::string, ParseView<char>, StreamForm::Prefixed>},
    {&PrefixedStream, "ParseHex_u16string_view", "hexconv::ParseHex(std::u16string_view)",
     "FromChars", Stream_Counted<std::u16string, ParseView<char16_t>, StreamForm::Prefixed>},
    {&PrefixedStream, "FromChars", "from_chars (narrow)", "",
     Stream_Yardstick<std::uint32_t, hexbench::NextWithFromChars, StreamForm::Prefixed>},
    {&PrefixedStream, "ParseHexListEx8", "ParseHexListEx8 (bytes), 1024 values a call",
     "FromChars ParseHexNumberEx8",
     Stream_List<std::string, std::int32_t, ParseHexListEx8, StreamForm::Prefixed>, true},
    {&PrefixedStream, "Strtoul", "strtoul (narrow)", "FromChars",
     Stream_Yardstick<std::uint32_t, hexbench::NextWithStrtoul, StreamForm::Prefixed>},

    {&LongTexts64, "ParseHexNumber64Ex", "ParseHexNumber64Ex (wchar_t)", "FromChars",
     LongText_Counted<std::wstring, &TextPool::wide, ParseHexNumber64Ex>},
    {&LongTexts64, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8 (bytes)", "FromChars",
     LongText_Counted<std::string, &TextPool::narrow, ParseHexNumber64Ex8>, true},
    {&LongTexts64, "ParseHexNumber64Ex16", "ParseHexNumber64Ex16 (UTF-16)", "FromChars",
     LongText_Counted<std::u16string, &TextPool::utf16, ParseHexNumber64Ex16>},
    {&LongTexts64, "ParseHexNumber64Ex32", "ParseHexNumber64Ex32 (UTF-32)", "FromChars",
     LongText_Counted<std::u32string, &TextPool::utf32, ParseHexNumber64Ex32>},
    {&LongTexts64, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)", "FromChars",
     LongText_Counted<std::string, &TextPool::narrow, ParseView64<char>>},
    {&LongTexts64, "FromChars", "from_chars into uint64_t (narrow)", "",
     LongText_FromChars<std::int64_t, hexbench::WithFromChars64>},

    {&RandomShortTexts64, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8 (bytes)", "FromChars",
     RandomShort_Counted<std::string, &RandomShortPool::narrow, ParseHexNumber64Ex8>, true},
    {&RandomShortTexts64, "ParseHexNumber64Ex16", "ParseHexNumber64Ex16 (UTF-16)", "FromChars",
     RandomShort_Counted<std::u16string, &RandomShortPool::utf16, ParseHexNumber64Ex16>},
    {&RandomShortTexts64, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars", RandomShort_Counted<std::string, &RandomShortPool::narrow, ParseView64<char>>},
    {&RandomShortTexts64, "FromChars", "from_chars into uint64_t (narrow)", "",
     RandomShort_FromChars<std::int64_t, hexbench::WithFromChars64>},

    {&PlainStream64, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8 (bytes)", "FromChars",
     Stream_Counted<std::string, ParseHexNumber64Ex8, StreamForm::Plain>, true},
    {&PlainStream64, "ParseHexNumber64Ex16", "ParseHexNumber64Ex16 (UTF-16)", "FromChars",
     Stream_Counted<std::u16string, ParseHexNumber64Ex16, StreamForm::Plain>},
    {&PlainStream64, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)", "FromChars",
     Stream_Counted<std::string, ParseView64<char>, StreamForm::Plain>},
    {&PlainStream64, "FromChars", "from_chars into uint64_t (narrow)", "",
     Stream_Yardstick<std::uint64_t, hexbench::NextWithFromChars64, StreamForm::Plain>},
    {&PlainStream64, "ParseHexList64Ex8", "ParseHexList64Ex8 (bytes), 1024 values a call",
     "FromChars ParseHexNumber64Ex8",
     Stream_List<std::string, std::int64_t, ParseHexList64Ex8, StreamForm::Plain>, true},
    {&PlainStream64, "Strtoull", "strtoull (narrow)", "FromChars",
     Stream_Yardstick<std::uint64_t, hexbench::NextWithStrtoull, StreamForm::Plain>},

    {&PrefixedStream64, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8 (bytes)", "FromChars",
     Stream_Counted<std::string, ParseHexNumber64Ex8, StreamForm::Prefixed>, true},
    {&PrefixedStream64, "ParseHexNumber64Ex16", "ParseHexNumber64Ex16 (UTF-16)", "FromChars",
     Stream_Counted<std::u16string, ParseHexNumber64Ex16, StreamForm::Prefixed>},
    {&PrefixedStream64, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars", Stream_Counted<std::string, ParseView64<char>, StreamForm::Prefixed>},
    {&PrefixedStream64, "FromChars", "from_chars into uint64_t (narrow)", "",
     Stream_Yardstick<std::uint64_t, hexbench::NextWithFromChars64, StreamForm::Prefixed>},
    {&PrefixedStream64, "ParseHexList64Ex8", "ParseHexList64Ex8 (bytes), 1024 values a call",
     "FromChars ParseHexNumber64Ex8",
     Stream_List<std::string, std::int64_t, ParseHexList64Ex8, StreamForm::Prefixed>, true},
    {&PrefixedStream64, "Strtoull", "strtoull (narrow)", "FromChars",
     Stream_Yardstick<std::uint64_t, hexbench::NextWithStrtoull, StreamForm::Prefixed>},
    {&NmTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<NmValues, ParseHexNumber64Ex8>, true},
    {&NmTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)", "FromChars64",
     ToolOutput_Counted<NmValues, ParseView64<char>>},
    {&NmTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<NmValues, std::uint64_t, hexbench::NextWithFromChars64>},
    {&ReadelfTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<ReadelfValues, ParseHexNumber64Ex8>, true},
    {&ReadelfTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars64", ToolOutput_Counted<ReadelfValues, ParseView64<char>>},
    {&ReadelfTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<ReadelfValues, std::uint64_t, hexbench::NextWithFromChars64>},
    {&AddressTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<ObjdumpAddresses, ParseHexNumber64Ex8>, true},
    {&AddressTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars64", ToolOutput_Counted<ObjdumpAddresses, ParseView64<char>>},
    {&AddressTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<ObjdumpAddresses, std::uint64_t, hexbench::NextWithFromChars64>},
    {&AddressTexts, "ParseHexNumberEx8", "ParseHexNumberEx8", "FromChars",
     ToolOutput_Counted<ObjdumpAddresses, ParseHexNumberEx8>, true},
    {&AddressTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     ToolOutput_Counted<ObjdumpAddresses, ParseView<char>>},
    {&AddressTexts, "FromChars", "from_chars into uint32_t", "",
     ToolOutput_Yardstick<ObjdumpAddresses, std::uint32_t, hexbench::NextWithFromChars>},
    {&ByteTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<ObjdumpBytes, ParseHexNumber64Ex8>, true},
    {&ByteTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)", "FromChars64",
     ToolOutput_Counted<ObjdumpBytes, ParseView64<char>>},
    {&ByteTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<ObjdumpBytes, std::uint64_t, hexbench::NextWithFromChars64>},
    {&ByteTexts, "ParseHexNumberEx8", "ParseHexNumberEx8", "FromChars",
     ToolOutput_Counted<ObjdumpBytes, ParseHexNumberEx8>, true},
    {&ByteTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     ToolOutput_Counted<ObjdumpBytes, ParseView<char>>},
    {&ByteTexts, "FromChars", "from_chars into uint32_t", "",
     ToolOutput_Yardstick<ObjdumpBytes, std::uint32_t, hexbench::NextWithFromChars>},
    {&ImmediateTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<ObjdumpImmediates, ParseHexNumber64Ex8>, true},
    {&ImmediateTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars64", ToolOutput_Counted<ObjdumpImmediates, ParseView64<char>>},
    {&ImmediateTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<ObjdumpImmediates, std::uint64_t, hexbench::NextWithFromChars64>},
    {&ImmediateTexts, "ParseHexNumberEx8", "ParseHexNumberEx8", "FromChars",
     ToolOutput_Counted<ObjdumpImmediates, ParseHexNumberEx8>, true},
    {&ImmediateTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     ToolOutput_Counted<ObjdumpImmediates, ParseView<char>>},
    {&ImmediateTexts, "FromChars", "from_chars into uint32_t", "",
     ToolOutput_Yardstick<ObjdumpImmediates, std::uint32_t, hexbench::NextWithFromChars>},
    {&ObjdumpTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<ObjdumpFields, ParseHexNumber64Ex8>, true},
    {&ObjdumpTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)",
     "FromChars64", ToolOutput_Counted<ObjdumpFields, ParseView64<char>>},
    {&ObjdumpTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<ObjdumpFields, std::uint64_t, hexbench::NextWithFromChars64>},
    {&ObjdumpTexts, "ParseHexNumberEx8", "ParseHexNumberEx8", "FromChars",
     ToolOutput_Counted<ObjdumpFields, ParseHexNumberEx8>, true},
    {&ObjdumpTexts, "ParseHex_string_view", "hexconv::ParseHex(std::string_view)", "FromChars",
     ToolOutput_Counted<ObjdumpFields, ParseView<char>>},
    {&ObjdumpTexts, "FromChars", "from_chars into uint32_t", "",
     ToolOutput_Yardstick<ObjdumpFields, std::uint32_t, hexbench::NextWithFromChars>},
    {&AllTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8", "FromChars64",
     ToolOutput_Counted<AllFields, ParseHexNumber64Ex8>, true},
    {&AllTexts, "ParseHex64_string_view", "hexconv::ParseHex64(std::string_view)", "FromChars64",
     ToolOutput_Counted<AllFields, ParseView64<char>>},
    {&AllTexts, "FromChars64", "from_chars into uint64_t", "",
     ToolOutput_Yardstick<AllFields, std::uint64_t, hexbench::NextWithFromChars64>},
    {&DumpTexts, "ParseHexListEx8", "ParseHexListEx8, a line a call", "FromChars ParseHexNumberEx8",
     Dump_List<std::int32_t, ParseHexListEx8>, true},
    {&DumpTexts, "ParseHexList64Ex8", "ParseHexList64Ex8, a line a call",
     "FromChars64 ParseHexNumber64Ex8", Dump_List<std::int64_t, ParseHexList64Ex8>, true},
    {&DumpTexts, "ParseHexNumberEx8", "ParseHexNumberEx8, a byte a call", "FromChars",
     Dump_Counted<ParseHexNumberEx8>},
    {&DumpTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8, a byte a call", "FromChars64",
     Dump_Counted<ParseHexNumber64Ex8>},
    {&DumpTexts, "FromChars", "from_chars into uint32_t, a byte a call", "",
     Dump_Yardstick<std::uint32_t, hexbench::NextWithFromChars>},
    {&DumpTexts, "FromChars64", "from_chars into uint64_t, a byte a call", "",
     Dump_Yardstick<std::uint64_t, hexbench::NextWithFromChars64>},
    {&ByteListTexts, "ParseHexList64Ex8", "ParseHexList64Ex8, a line a call",
     "FromChars64 ParseHexNumber64Ex8", ByteLists_List<std::int64_t, ParseHexList64Ex8>, true},
    {&ByteListTexts, "ParseHexListEx8", "ParseHexListEx8, a line a call",
     "FromChars ParseHexNumberEx8", ByteLists_List<std::int32_t, ParseHexListEx8>, true},
    {&ByteListTexts, "ParseHexNumber64Ex8", "ParseHexNumber64Ex8, a byte a call", "FromChars64",
     ByteLists_Counted<ParseHexNumber64Ex8>},
    {&ByteListTexts, "ParseHexNumberEx8", "ParseHexNumberEx8, a byte a call", "FromChars",
     ByteLists_Counted<ParseHexNumberEx8>},
    {&ByteListTexts, "FromChars64", "from_chars into uint64_t, a byte a call", "",
     ByteLists_Yardstick<std::uint64_t, hexbench::NextWithFromChars64>},
    {&ByteListTexts, "FromChars", "from_chars into uint32_t, a byte a call", "",
     ByteLists_Yardstick<std::uint32_t, hexbench::NextWithFromChars>},
};

// A series' list of yardsticks, taken one at a time: the first, and the list after it.
constexpr std::string_view FirstYardstick(std::string_view list) {
  return list.substr(0, list.find(' '));
}

constexpr std::string_view OtherYardsticks(std::string_view list) {
  const std::size_t space = list.find(' ');
  return space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
}

// The table's rows are tied together at compile time: each yardstick is a reader of its series'
// group, each group is among Groups, and within a group no two series share a reader or a label
// (the plot matches a stream's readers across its forms by their labels).
constexpr bool HasReader(const Group* group, std::string_view reader) {
  for (const Series& series : Table) {
    if (series.group == group && reader == series.reader) {
      return true;
    }
  }
  return false;
}

constexpr bool EveryYardstickIsInItsGroup() {
  for (const Series& series : Table) {
    for (std::string_view rest = series.yardsticks; !rest.empty(); rest = OtherYardsticks(rest)) {
      if (!HasReader(series.group, FirstYardstick(rest))) {
        return false;
      }
    }
  }
  return true;
}

constexpr bool EveryGroupIsListed() {
  for (const Series& series : Table) {
    bool listed = false;
    for (const Group* group : Groups) {
      listed = listed || group == series.group;
    }
    if (!listed) {
      return false;
    }
  }
  return true;
}

constexpr bool NoTwoSeriesOfAGroupAlike() {
  for (std::size_t first = 0; first < std::size(Table); ++first) {
    for (std::size_t second = first + 1; second < std::size(Table); ++second) {
      const Series& one = Table[first];
      const Series& other = Table[second];
      if (one.group == other.group && (std::string_view(one.reader) == other.reader ||
                                       std::string_view(one.label) == other.label)) {
        return false;
      }
    }
  }
  return true;
}

static_assert(EveryYardstickIsInItsGroup(), "a yardstick is no reader of its series' group");
static_assert(EveryGroupIsListed(), "a series' group is missing from Groups");
static_assert(NoTwoSeriesOfAGroupAlike(), "two series of a group share a reader or a label");

// The name of the series of `group` that times `reader`.
std::string SeriesName(const Group& group, std::string_view reader) {
  return std::string(group.name) + "_" + std::string(reader);
}

// `text` as a JSON string.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char unit : text) {
    if (unit == '"' || unit == '\\') {
      quoted += '\\';
    }
    quoted += unit;
  }
  return quoted + '"';
}

// `items`, each a JSON value, as a JSON array, `separator` between two.
std::string JsonArray(const std::vector<std::string>& items, const char* separator) {
  std::string array = "[";
  for (std::size_t index = 0; index < items.size(); ++index) {
    array += (index == 0 ? "" : separator) + items[index];
  }
  return array + "]";
}

const char* MeasureName(Measure measure) {
  switch (measure) {
    case Measure::PerText:
      return "per_text";
    case Measure::PerDigit:
      return "per_digit";
    case Measure::Stream:
      return "stream";
  }
  return "";
}

std::string GroupEntry(const Group& group) {
  std::string entry = "{\"name\": " + Quoted(group.name) +
                      ", \"measure\": " + Quoted(MeasureName(group.measure)) +
                      ", \"texts\": " + Quoted(group.texts) + ", \"form\": " + Quoted(group.form);
  if (group.measure == Measure::PerDigit) {
    std::vector<std::string> lengths;
    for (const std::int64_t digits : LongTextLengths) {
      lengths.push_back(std::to_string(digits));
    }
    entry += ", \"lengths\": " + JsonArray(lengths, ", ");
  }
  return entry + "}";
}

std::string SeriesEntry(const Series& series) {
  std::vector<std::string> yardsticks;
  for (std::string_view rest = series.yardsticks; !rest.empty(); rest = OtherYardsticks(rest)) {
    yardsticks.push_back(Quoted(SeriesName(*series.group, FirstYardstick(rest))));
  }
  return "{\"name\": " + Quoted(SeriesName(*series.group, series.reader)) +
         ", \"group\": " + Quoted(series.group->name) + ", \"label\": " + Quoted(series.label) +
         ", \"yardsticks\": " + JsonArray(yardsticks, ", ") +
         ", \"readme\": " + (series.inReadme ? "true" : "false") + "}";
}

// The groups and the series as JSON, one a line, for the report's context: summarize.py reads
// from it which series there are, how to show them and what to compare them with.
std::string TableAsJson() {
  std::vector<std::string> groups;
  for (const Group* group : Groups) {
    groups.push_back(GroupEntry(*group));
  }
  std::vector<std::string> series;
  for (const Series& row : Table) {
    series.push_back(SeriesEntry(row));
  }
  return "{\"groups\": " + JsonArray(groups, ",\n") + ",\n\"series\": " + JsonArray(series, ",\n") +
         ",\n\"readme_digits\": " + std::to_string(ReadmeDigits) + "}";
}

void RegisterTable() {
  for (const Series& series : Table) {
    benchmark::internal::Benchmark* benchmark =
        benchmark::RegisterBenchmark(SeriesName(*series.group, series.reader).c_str(), series.run);
    benchmark->UseRealTime();
    if (series.group->measure == Measure::PerDigit) {
      for (const std::int64_t digits : LongTextLengths) {
        benchmark->Arg(digits);
      }
    }
  }
  benchmark::AddCustomContext("hexconv_series", TableAsJson());
}

}  // namespace

int main(int argc, char** argv) {
  RegisterTable();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
