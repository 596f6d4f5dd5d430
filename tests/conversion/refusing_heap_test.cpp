// Linked with --wrap=malloc: every call to malloc from this binary's own code and from the library
// comes here first. While a conversion runs, the call fails as it does when the heap is exhausted;
// at any other time it goes on to the C library's malloc, so the test framework is unaffected.
#include "test_heap.h"

#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cwchar>

// The linker names these two: --wrap=malloc sends calls of malloc to __wrap_malloc and gives the
// C library's own as __real_malloc, so the reserved names are the point.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void* __real_malloc(std::size_t size);

namespace {
bool refusing = false;
int refusedAllocations = 0;
}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void* __wrap_malloc(std::size_t size) {
  if (refusing) {
    ++refusedAllocations;
    return nullptr;
  }
  return __real_malloc(size);
}

std::int32_t ParseWithTestHeap(const wchar_t* text) {
  refusing = true;
  const std::int32_t value = ParseHexNumber(text);
  refusing = false;
  return value;
}

namespace {

TEST(RefusingHeap, RefusesTheConversionsOneAllocation) {
  const int before = refusedAllocations;
  EXPECT_EQ(ParseWithTestHeap(L"0xabcd"), 43981);
  EXPECT_EQ(refusedAllocations, before + 1);
}

// Every malloc of the call is counted, and each would be refused: ParseHexNumberEx makes none.
TEST(RefusingHeap, ParseHexNumberExAllocatesNothing) {
  const wchar_t text[] = L"0x0123456789abcdef0123456789ABCDEF";
  const int before = refusedAllocations;
  refusing = true;
  const HexParseResult read = ParseHexNumberEx(text, std::wcslen(text));
  refusing = false;
  EXPECT_EQ(refusedAllocations, before);
  EXPECT_EQ(read.value, static_cast<std::int32_t>(0x89ABCDEF));
  EXPECT_EQ(read.digits, 32u);
}

}  // namespace
