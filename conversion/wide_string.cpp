#include "wide_string.h"

#include <cstdlib>
#include <cstring>

namespace hexconv::detail {

wchar_t* DuplicateWideString(const wchar_t* text, std::size_t length) {
  const std::size_t units = length + 1;
  auto* copy = static_cast<wchar_t*>(std::malloc(units * sizeof(wchar_t)));
  if (copy != nullptr) {
    std::memcpy(copy, text, units * sizeof(wchar_t));
  }
  return copy;
}

}  // namespace hexconv::detail
