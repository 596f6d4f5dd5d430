// The workloads whose instructions per call CI counts under valgrind's callgrind, against the
// baseline in bench/instruction_counts.txt (see bench/count_instructions.py). Run with no argument,
// it lists them; with a workload's name, it makes that workload's texts, as the benchmark's series
// of the same texts have them, reads them once and prints the calls made; with "--texts-only" after
// the name, it makes the texts and stops before reading them, so that the difference of the two
// runs' instructions is the reading's. Instructions, unlike time, come out the same on every run of
// one build, however busy the machine is, so a change that makes a call do more shows.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_texts.h"

namespace {

// What the reads add up, so that none can be left out.
std::uint64_t sink = 0;

// Whether the run stops once the texts are made.
bool textsOnly = false;

// Runs `read`, unless the run makes texts only, and returns the calls it made.
template <typename Read>
std::size_t Measure(const Read& read) {
  return textsOnly ? 0 : read();
}

// Each number of a stream, each given the rest of the text, the next past its end and the '\n'.
template <typename Value, auto Parse>
std::size_t ReadStream(hexbench::StreamForm form) {
  const std::string text = hexbench::MakeStream<Value>(form).text;
  return Measure([&text] {
    std::size_t calls = 0;
    for (std::size_t position = 0; position < text.size(); ++calls) {
      const auto read = Parse(text.data() + position, text.size() - position);
      sink += static_cast<std::uint64_t>(read.value);
      position += read.end + 1;
    }
    return calls;
  });
}

// Each random short text, given its own length.
template <auto Parse>
std::size_t ReadRandomShortTexts(std::size_t mostDigits) {
  const hexbench::RandomShortPool pool = hexbench::MakeRandomShortPool(mostDigits);
  return Measure([&pool] {
    for (const hexbench::TextSpan& span : pool.spans) {
      sink +=
          static_cast<std::uint64_t>(Parse(pool.narrow.data() + span.offset, span.length).value);
    }
    return pool.spans.size();
  });
}

// Each field of one kind of the tool output, given the rest of the text.
template <auto Parse>
std::size_t ReadFields(hexbench::FieldKind kind) {
  const hexbench::ToolOutput output = hexbench::MakeToolOutput();
  std::vector<std::size_t> offsets;
  for (const hexbench::ToolField& field : output.fields) {
    if (field.kind == kind) {
      offsets.push_back(field.offset);
    }
  }
  return Measure([&output, &offsets] {
    for (const std::size_t offset : offsets) {
      sink += static_cast<std::uint64_t>(
          Parse(output.text.data() + offset, output.text.size() - offset).value);
    }
    return offsets.size();
  });
}

// A dump read a line a call with a list reader, each line a list with ' ' as its separator.
template <typename Stored, auto List>
std::size_t ReadDumpAsLists() {
  const std::string text = hexbench::MakeDump().text;
  return Measure([&text] {
    Stored values[hexbench::DumpBytesALine];
    std::size_t calls = 0;
    for (std::size_t position = 0; position < text.size(); ++calls) {
      const HexListResult read = List(text.data() + position, text.size() - position, ' ', values,
                                      hexbench::DumpBytesALine);
      sink += static_cast<std::uint64_t>(values[0]) + read.count;
      position += read.end + 1;
    }
    return calls * hexbench::DumpBytesALine;
  });
}

// ParseHexNumber on the short mix, a thousand passes.
std::size_t ReadShortMix() {
  return Measure([] {
    constexpr std::size_t Passes = 1000;
    for (std::size_t pass = 0; pass < Passes; ++pass) {
      for (const hexbench::ShortText& text : hexbench::ShortMix) {
        sink += static_cast<std::uint32_t>(ParseHexNumber(text.wide));
      }
    }
    return Passes * hexbench::ShortMixSize;
  });
}

// ParseHexNumberEx8 on the long texts of 4096 digits.
std::size_t ReadLongTexts() {
  const hexbench::TextPool pool = hexbench::MakePool(4096);
  return Measure([&pool] {
    for (const std::string& text : pool.narrow) {
      sink += ParseHexNumberEx8(text.data(), text.size()).digits;
    }
    return pool.narrow.size();
  });
}

using hexbench::FieldKind;
using hexbench::StreamForm;

struct Workload {
  const char* name;
  std::size_t (*run)();
};

constexpr Workload Workloads[] = {
    {"StreamEx8", [] { return ReadStream<std::uint32_t, ParseHexNumberEx8>(StreamForm::Plain); }},
    {"StreamPrefixedEx8",
     [] { return ReadStream<std::uint32_t, ParseHexNumberEx8>(StreamForm::Prefixed); }},
    {"Stream64Ex8",
     [] { return ReadStream<std::uint64_t, ParseHexNumber64Ex8>(StreamForm::Plain); }},
    {"RandomShortEx8", [] { return ReadRandomShortTexts<ParseHexNumberEx8>(8); }},
    {"RandomShort64Ex8", [] { return ReadRandomShortTexts<ParseHexNumber64Ex8>(16); }},
    {"NmValues64Ex8", [] { return ReadFields<ParseHexNumber64Ex8>(FieldKind::NmValue); }},
    {"ObjdumpAddresses64Ex8",
     [] { return ReadFields<ParseHexNumber64Ex8>(FieldKind::ObjdumpAddress); }},
    {"ObjdumpBytes64Ex8", [] { return ReadFields<ParseHexNumber64Ex8>(FieldKind::ObjdumpByte); }},
    {"ObjdumpBytesEx8", [] { return ReadFields<ParseHexNumberEx8>(FieldKind::ObjdumpByte); }},
    {"ObjdumpImmediatesEx8",
     [] { return ReadFields<ParseHexNumberEx8>(FieldKind::ObjdumpImmediate); }},
    {"DumpListEx8", ReadDumpAsLists<std::int32_t, ParseHexListEx8>},
    {"DumpList64Ex8", ReadDumpAsLists<std::int64_t, ParseHexList64Ex8>},
    {"ParseHexNumberShortMix", ReadShortMix},
    {"LongTextEx8", ReadLongTexts},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    for (const Workload& workload : Workloads) {
      std::printf("%s\n", workload.name);
    }
    return 0;
  }
  textsOnly = argc > 2 && std::strcmp(argv[2], "--texts-only") == 0;
  for (const Workload& workload : Workloads) {
    if (std::strcmp(argv[1], workload.name) == 0) {
      const std::size_t calls = workload.run();
      std::printf("%s %zu calls (%llu)\n", workload.name, calls,
                  static_cast<unsigned long long>(sink));
      return 0;
    }
  }
  std::printf("no workload %s: run with no argument for the list\n", argv[1]);
  return 2;
}
