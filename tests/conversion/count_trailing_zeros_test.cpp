// Every form of counting trailing zeros that this build's compiler has, each called directly
// (whichever the reader uses), and the one the reader uses: the index of the lowest set bit, for
// every place it can be, whatever bits lie above it.
#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct CountForm {
  const char* name;
  std::size_t (*count)(std::uint32_t bits);
};

void PrintTo(const CountForm& form, std::ostream* out) {
  *out << form.name;
}

const CountForm CountForms[] = {
    {"Loop", hexconv::detail::CountTrailingZerosByLoop},
#if defined(__GNUC__) || defined(__clang__)
    {"Builtin", hexconv::detail::CountTrailingZerosByBuiltin},
#endif
#if defined(_MSC_VER) || defined(__MINGW32__)
    {"BitScan", hexconv::detail::CountTrailingZerosByBitScan},
#endif
    {"TheReaders", hexconv::detail::CountTrailingZeros},
};

std::string CountFormName(const testing::TestParamInfo<CountForm>& info) {
  return info.param.name;
}

class CountTrailingZerosForm : public testing::TestWithParam<CountForm> {};

TEST_P(CountTrailingZerosForm, GivesTheIndexOfTheLowestSetBit) {
  constexpr std::uint32_t Patterns[] = {0, 0xFFFFFFFFu, 0xAAAAAAAAu, 0x55555555u, 0x80000001u};
  for (std::size_t place = 0; place < 32; ++place) {
    const std::uint32_t lowest = 1u << place;
    const std::uint32_t above = ~(lowest | (lowest - 1));
    for (const std::uint32_t pattern : Patterns) {
      const std::uint32_t bits = lowest | (pattern & above);
      EXPECT_EQ(GetParam().count(bits), place) << "bits " << bits;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CountTrailingZerosForm, testing::ValuesIn(CountForms),
                         CountFormName);

}  // namespace
