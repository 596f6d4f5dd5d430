/*
 * Runs the conversion with no malloc refused; refusing_heap_test.cpp defines the same function, so
 * link only one.
 */
#include "test_heap.h"

#include <hexconv/parse_hex_number.h>

std::int32_t ParseWithTestHeap(const wchar_t* text) {
  return ParseHexNumber(text);
}
