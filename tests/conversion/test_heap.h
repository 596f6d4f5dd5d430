#ifndef HEXCONV_TESTS_TEST_HEAP_H
#define HEXCONV_TESTS_TEST_HEAP_H

#include <cstdint>

// Calls ParseHexNumber on `text` with the heap that this test binary was linked with: the C
// library's own, or one that refuses the routine's allocation.
std::int32_t ParseWithTestHeap(const wchar_t* text);

#endif
