#ifndef HEXCONV_PARSE_HEX_NUMBER_H
#define HEXCONV_PARSE_HEX_NUMBER_H

// C and C++ both read this header. <stdint.h> gives the declarations' int32_t and <stddef.h> their
// size_t; C++ callers also get std::int32_t and std::size_t from <cstdint> and <cstddef>, and C
// callers get wchar_t, a keyword only in C++, from <wchar.h>, and bool from <stdbool.h>.
#include <stddef.h>
#include <stdint.h>
#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#else
#include <stdbool.h>
#include <wchar.h>
#endif

#include <hexconv/export.h>

#ifdef __cplusplus
extern "C" {
#endif

// Converts hexadecimal text to a signed 32-bit integer.
//
// Accepts: a wide string of hexadecimal digits 0-9, A-F and a-f, optionally led by "0x" or "0X".
//   The prefix is recognised once, at the very start only; no white space is skipped and no sign
//   is read. Letter case is folded for the ASCII letters a-z only, and a wide unit is a digit only
//   when its whole value is one of the sixteen digit characters (it is never truncated first).
// Stops: at the terminator or at the first unit that is not a hex digit; that unit and all that
//   follow it are ignored.
// Returns: the value of the digits read. Only the low 32 bits are kept (higher digits are shifted
//   out without notice) and they are read as two's complement, so "FFFFFFFF" gives -1. Text with no
//   digit in reading position (empty, a bare prefix, a leading non-digit) gives 0.
// Never: fails, throws, writes to `text`, or keeps state between calls. It works on a heap copy of
//   the text and releases it before returning; if that copy cannot be allocated it reads `text`
//   directly and still returns the same value.
// Requires: `text` is non-null and terminated by a zero unit.
HEXCONV_EXPORT int32_t ParseHexNumber(const wchar_t* text);

// What ParseHexNumberEx read.
typedef struct HexParseResult {
  int32_t value; /* the low 32 bits of the digits read, as two's complement: what ParseHexNumber
                    gives */
  bool overflow; /* true when the digits read, as a whole number, exceed 0xFFFFFFFF */
  size_t digits; /* how many hex digits were read */
  size_t end;    /* the units read: the prefix, if skipped, plus the digits */
} HexParseResult;

// Converts the hexadecimal text in `text[0]` to `text[length - 1]` and tells where it stopped.
//
// Accepts: the same digits, letter case and whole-unit values as ParseHexNumber, and its optional
//   "0x" or "0X" once at the start, skipped when `length` is at least 2 even if no digit follows.
//   No terminator is needed: a zero unit within `length` is a non-digit like any other.
// Stops: at the first unit that is not a hex digit, or after `length` units; `text[end]` is the
//   first unit not read, or `end == length`.
// Returns: the value (what ParseHexNumber gives for the same text), the number of digits read,
//   where the scan stopped, and whether the digits, leading zeros aside, exceed 32 bits.
// Never: fails, allocates, reads outside `text[0]` to `text[length - 1]`, writes to `text`, or
//   keeps state; calls from any number of threads at once are safe.
// Requires: `text` points to `length` readable units; it may be null when `length` is 0.
//
// A whole text is one valid number when `digits > 0 && end == length && !overflow`. From C++:
//   std::wstring_view text = L"0x1f";
//   const HexParseResult read = ParseHexNumberEx(text.data(), text.size());
HEXCONV_EXPORT HexParseResult ParseHexNumberEx(const wchar_t* text, size_t length);

#ifdef __cplusplus
}
#endif

#endif
