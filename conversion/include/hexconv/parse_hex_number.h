#ifndef HEXCONV_PARSE_HEX_NUMBER_H
#define HEXCONV_PARSE_HEX_NUMBER_H

// C and C++ both read this header. <stdint.h> gives the declaration's int32_t; C++ callers also get
// std::int32_t from <cstdint>, and C callers get wchar_t, a keyword only in C++, from <wchar.h>.
#include <stdint.h>
#ifdef __cplusplus
#include <cstdint>
#else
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

#ifdef __cplusplus
}
#endif

#endif
