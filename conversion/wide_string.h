#ifndef HEXCONV_WIDE_STRING_H
#define HEXCONV_WIDE_STRING_H

#include <cstddef>

// Small wide-string helpers for the conversion routine, private to the library. Case folding is
// done here rather than with the C library's towupper, whose answer depends on the locale and the
// platform.
namespace hexconv::detail {

// Maps 'a'-'z' (0x61-0x7A) to 'A'-'Z' and returns every other unit unchanged, non-ASCII letters
// included.
inline wchar_t UpperCaseAscii(wchar_t unit) {
  return (unit >= L'a' && unit <= L'z') ? static_cast<wchar_t>(unit - (L'a' - L'A')) : unit;
}

// Returns a copy of the first `length` units of `text`, each passed through UpperCaseAscii, plus a
// terminator, in a block from std::malloc that the caller releases with std::free; nullptr when
// the block cannot be allocated. The copy and the case folding are one pass over a counted length.
wchar_t* DuplicateUpperCased(const wchar_t* text, std::size_t length);

}  // namespace hexconv::detail

#endif
