// Times ParseHexNumber beside the copy floor, the C runtime's wcstoul and from_chars on the same
// texts as the benchmark, for the 32-bit Windows target, which has no Google Benchmark. Each round
// times every series once, one after another, so that changes in the machine's speed touch all of
// them alike; the figures are the medians over the rounds, with the fastest and slowest round.
//
// Usage: parse_hex_number_timing [rounds]   (31 by default)
#include <hexconv/parse_hex_number.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_texts.h"

namespace {

using hexbench::kShortMix;
using hexbench::TextPool;

// The texts that the series read: the long texts, and the short mix as narrow digits for
// from_chars.
struct Texts {
  TextPool pool;
  std::vector<std::string> shortMixNarrow;
};

constexpr std::size_t kLongDigits = 4096;

// Keeps a result alive, so that no call can be left out.
void Keep(std::int32_t result) {
  static volatile std::int32_t sink = 0;
  sink = sink ^ result;
}

// Runs one pass over a series' texts and returns how many items (texts or digits) it covered.
// `next` picks the long text: a different one each pass, so that none is learnt by heart.
using Pass = std::size_t (*)(const Texts& texts, std::size_t& next);

template <std::int32_t (*Parse)(const wchar_t*)>
std::size_t ShortMixPass(const Texts&, std::size_t&) {
  std::int32_t sum = 0;
  for (const hexbench::ShortText& text : kShortMix) {
    sum += Parse(text.wide);
  }
  Keep(sum);
  return hexbench::kShortMixSize;
}

std::size_t ShortMixFromCharsPass(const Texts& texts, std::size_t&) {
  std::int32_t sum = 0;
  std::size_t digitsRead = 0;
  for (const std::string& text : texts.shortMixNarrow) {
    sum += hexbench::WithFromChars(text, digitsRead);
  }
  Keep(sum);
  return texts.shortMixNarrow.size();
}

template <std::int32_t (*Parse)(const wchar_t*)>
std::size_t LongTextPass(const Texts& texts, std::size_t& next) {
  const TextPool& pool = texts.pool;
  next = (next + 1) % pool.starts.size();
  Keep(Parse(&pool.units[pool.starts[next]]));
  return pool.digits;
}

std::size_t LongTextFromCharsPass(const Texts& texts, std::size_t& next) {
  const TextPool& pool = texts.pool;
  next = (next + 1) % pool.narrow.size();
  std::size_t digitsRead = 0;
  Keep(hexbench::WithFromChars(pool.narrow[next], digitsRead));
  return pool.digits;
}

struct Series {
  Series(const char* seriesName, Pass seriesPass) : name(seriesName), pass(seriesPass) {}

  const char* name;
  Pass pass;
  std::size_t next = 0;
  std::size_t passesPerRound = 0;
  std::vector<double> nsPerItem;
};

struct Timing {
  double nanoseconds;
  std::size_t items;
};

Timing TimePasses(Series& series, const Texts& texts, std::size_t passes) {
  using Clock = std::chrono::steady_clock;
  std::size_t items = 0;
  const Clock::time_point start = Clock::now();
  for (std::size_t pass = 0; pass < passes; ++pass) {
    items += series.pass(texts, series.next);
  }
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  return {elapsed.count(), items};
}

// Enough passes for one round of a series to take at least five milliseconds.
std::size_t PassesPerRound(Series& series, const Texts& texts) {
  std::size_t passes = 1;
  while (TimePasses(series, texts, passes).nanoseconds < 5e6) {
    passes *= 2;
  }
  return passes;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool ResultsAreRight(const Texts& texts) {
  bool right = true;
  const auto complain = [&right](const char* what) {
    std::fprintf(stderr, "parse_hex_number_timing: %s gave a wrong result\n", what);
    right = false;
  };
  const std::vector<std::string>& narrow = texts.shortMixNarrow;
  const TextPool& longPool = texts.pool;
  std::size_t digitsRead = 0;
  for (std::size_t index = 0; index < hexbench::kShortMixSize; ++index) {
    if (ParseHexNumber(kShortMix[index].wide) != kShortMix[index].expected) {
      complain("ParseHexNumber");
    }
    if (hexbench::WithWcstoul(kShortMix[index].wide) != kShortMix[index].expected) {
      complain("wcstoul");
    }
    if (hexbench::WithFromChars(narrow[index], digitsRead) != kShortMix[index].expected) {
      complain("from_chars");
    }
  }
  for (std::size_t text = 0; text < longPool.starts.size(); ++text) {
    if (ParseHexNumber(&longPool.units[longPool.starts[text]]) != longPool.expected[text]) {
      complain("ParseHexNumber on a long text");
    }
  }
  return right;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  const Texts texts = {hexbench::MakePool(kLongDigits), hexbench::ShortMixNarrow()};
  if (!ResultsAreRight(texts)) {
    return 1;
  }

  std::vector<Series> shortMix = {
      {"ParseHexNumber", ShortMixPass<ParseHexNumber>},
      {"copy floor", ShortMixPass<hexbench::CopyFloor>},
      {"wcstoul", ShortMixPass<hexbench::WithWcstoul>},
      {"from_chars", ShortMixFromCharsPass},
  };
  std::vector<Series> longTexts = {
      {"ParseHexNumber", LongTextPass<ParseHexNumber>},
      {"copy floor", LongTextPass<hexbench::CopyFloor>},
      {"wcstoul", LongTextPass<hexbench::WithWcstoul>},
      {"from_chars", LongTextFromCharsPass},
  };
  for (std::vector<Series>* group : {&shortMix, &longTexts}) {
    for (Series& series : *group) {
      series.passesPerRound = PassesPerRound(series, texts);
    }
  }
  for (int round = 0; round < rounds; ++round) {
    for (std::vector<Series>* group : {&shortMix, &longTexts}) {
      for (Series& series : *group) {
        const Timing timing = TimePasses(series, texts, series.passesPerRound);
        series.nsPerItem.push_back(timing.nanoseconds / static_cast<double>(timing.items));
      }
    }
  }

  const auto print = [](const char* heading, const std::vector<Series>& group) {
    std::printf("%s\n", heading);
    for (const Series& series : group) {
      const auto [fastest, slowest] =
          std::minmax_element(series.nsPerItem.begin(), series.nsPerItem.end());
      std::printf("  %-15s %9.3f   (rounds from %.3f to %.3f)\n", series.name,
                  Median(series.nsPerItem), *fastest, *slowest);
    }
    const double parse = Median(group[0].nsPerItem);
    std::printf("  ParseHexNumber / copy floor  %.2f\n", parse / Median(group[1].nsPerItem));
    std::printf("  ParseHexNumber / wcstoul     %.2f\n", parse / Median(group[2].nsPerItem));
    std::printf("  ParseHexNumber / from_chars  %.2f\n", parse / Median(group[3].nsPerItem));
  };
  std::printf("Medians of %d interleaved rounds (std::chrono::steady_clock)\n", rounds);
  print("Short mix, ns per text:", shortMix);
  print("Long texts of 4096 digits, ns per digit:", longTexts);
  return 0;
}
