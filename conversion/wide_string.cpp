/*
 * Builds an upper-cased heap copy of counted wide units, so the caller's text stays unchanged.
 */
#include "wide_string.h"

#include <cstdlib>

namespace hexconv::detail {

wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length) {
  // The extra unit is for the terminator, so a length of 0 still asks for one unit.
  auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (copy != nullptr) {
    for (std::size_t index = 0; index < length; ++index) {
      copy[index] = UpperCaseAscii(text[index]);
    }
    copy[length] = L'\0';
  }
  return copy;
}

}  // namespace hexconv::detail
