// The public functions read with the form their target should: SSE2 on x86-64, and on 32-bit x86
// built for SSE2, unless the portable form is asked for (HEXCONV_PORTABLE_SCAN); the portable
// form everywhere else. CMake tells the test which form to expect from the target it builds for,
// apart from the header's own detection, so that a detection that silently fails (and with it
// every test of the SSE2 form, which runs only where it is the default) fails here.
#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(DefaultScan, IsTheFormTheTargetReadsWith) {
  EXPECT_TRUE(
      (std::is_same_v<hexconv::detail::DefaultScan, hexconv::detail::HEXCONV_TEST_EXPECTED_SCAN>))
      << "this build should read with " << HEXCONV_TEST_EXPECTED_SCAN_NAME;
}

}  // namespace
