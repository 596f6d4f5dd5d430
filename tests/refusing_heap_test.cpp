// Built into a test binary of its own together with the conversion tests. Defining
// DuplicateWideString here makes the linker take this definition instead of the library's, so every
// conversion in that binary runs as if the heap were exhausted.
#include <hexconv/parse_hex_number.h>
#include "wide_string.h"

#include <gtest/gtest.h>

namespace {
int refusedAllocations = 0;
}

wchar_t* hexconv::detail::DuplicateWideString(const wchar_t*, std::size_t) {
  ++refusedAllocations;
  return nullptr;
}

namespace {

TEST(RefusingHeap, IsTheHeapTheConversionSees) {
  const int before = refusedAllocations;
  EXPECT_EQ(ParseHexNumber(L"0xabcd"), 43981);
  EXPECT_EQ(refusedAllocations, before + 1);
}

}  // namespace
