// One caller's translation unit, built once for each target the test tries: it reads a text of
// the rest of a buffer with hexconv::ParseHex64, from the headers alone, as the function that
// UNIT_FUNCTION names, so that each unit defines a name of its own beside whatever it emits of
// the reader.
#include <hexconv/parse_hex_number.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

std::int64_t UNIT_FUNCTION(const char* text, std::size_t length);

std::int64_t UNIT_FUNCTION(const char* text, std::size_t length) {
  return hexconv::ParseHex64(std::string_view(text, length)).value;
}
