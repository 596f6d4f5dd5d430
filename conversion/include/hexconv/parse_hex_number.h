#ifndef HEXCONV_PARSE_HEX_NUMBER_H
#define HEXCONV_PARSE_HEX_NUMBER_H

// C and C++ both read this header. <stdint.h> gives the declarations' int32_t and <stddef.h> their
// size_t; C++ callers also get std::int32_t and std::size_t from <cstdint> and <cstddef>, and C
// callers get wchar_t, a keyword only in C++, from <wchar.h>, and bool from <stdbool.h>. char16_t
// and char32_t are keywords in C++ and come from <uchar.h> in C11; a C99 caller has no such
// header, and there the same functions take uint_least16_t and uint_least32_t, which is what
// <uchar.h> defines char16_t and char32_t to be, so the functions and their ABI are the same.
#include <stddef.h>
#include <stdint.h>
#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#define HEXCONV_CHAR16 char16_t
#define HEXCONV_CHAR32 char32_t
#else
#include <stdbool.h>
#include <wchar.h>
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#include <uchar.h>
#define HEXCONV_CHAR16 char16_t
#define HEXCONV_CHAR32 char32_t
#else
#define HEXCONV_CHAR16 uint_least16_t
#define HEXCONV_CHAR32 uint_least32_t
#endif
#endif

// HEXCONV_EXPORT marks the five functions that a shared build of the library exports (and that
// its callers import from a Windows DLL). The build that makes or uses a shared library defines
// HEXCONV_SHARED (CMake's target and pkg-config's flags do), and the one that makes it also
// HEXCONV_BUILDING_LIBRARY; without them the functions are plain declarations, as a static build,
// or a program that uses only the header's C++ overloads, wants them.
#if defined(HEXCONV_SHARED) && (defined(_WIN32) || defined(__CYGWIN__))
#if defined(HEXCONV_BUILDING_LIBRARY)
#define HEXCONV_EXPORT __declspec(dllexport)
#else
#define HEXCONV_EXPORT __declspec(dllimport)
#endif
#elif defined(HEXCONV_SHARED) && (defined(__GNUC__) || defined(__clang__))
#define HEXCONV_EXPORT __attribute__((visibility("default")))
#else
#define HEXCONV_EXPORT
#endif

// GCC and clang warn when a literal null is passed for a parameter declared non-null.
#if defined(__GNUC__) || defined(__clang__)
#define HEXCONV_NONNULL __attribute__((nonnull))
#else
#define HEXCONV_NONNULL
#endif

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
//   digit in reading position (empty, a bare prefix, a leading non-digit) gives 0. It is the value
//   ParseHexNumberEx gives for the same units up to the terminator.
// Never: fails, throws, writes to `text`, or keeps state between calls. It works on a heap copy of
//   the text and releases it before returning; if that copy cannot be allocated it reads `text`
//   directly and still returns the same value. Calls from any number of threads at once are safe:
//   each call's copy is its own, and the C library's malloc and free are thread-safe.
// Requires: `text` is non-null (where the compiler can tell, a literal null is warned about) and
//   terminated by a zero unit.
HEXCONV_EXPORT int32_t ParseHexNumber(const wchar_t* text) HEXCONV_NONNULL;

// What ParseHexNumberEx and its family read.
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
// Requires: `text` points to `length` readable units; it may be null when `length` is 0. `length`
//   is the units that may be read, never an upper bound such as SIZE_MAX: the scan may read any
//   unit within it ahead of the unit where it stops (to read sixteen at once). A text ended by a
//   zero unit is ParseHexNumber's, or gives its length with wcslen.
//
// A whole text is one valid number when `digits > 0 && end == length && !overflow`. From C++:
//   std::wstring_view text = L"0x1f";
//   const HexParseResult read = ParseHexNumberEx(text.data(), text.size());
HEXCONV_EXPORT HexParseResult ParseHexNumberEx(const wchar_t* text, size_t length);

// ParseHexNumberEx for 8-, 16- and 32-bit units: exactly its contract, thread safety included,
// for text held in another unit type. Each unit is a digit only by its whole value, so
//
// - ParseHexNumberEx8 reads bytes (ASCII, UTF-8 or any 8-bit text); a byte 0x80-0xFF is never a
//   digit, whether `char` is signed or not;
// - ParseHexNumberEx16 reads UTF-16 on every platform; surrogates and every unit above 0x7F are
//   no digits;
// - ParseHexNumberEx32 reads UTF-32; units above 0xFFFF, and above 0x10FFFF, are no digits.
HEXCONV_EXPORT HexParseResult ParseHexNumberEx8(const char* text, size_t length);
HEXCONV_EXPORT HexParseResult ParseHexNumberEx16(const HEXCONV_CHAR16* text, size_t length);
HEXCONV_EXPORT HexParseResult ParseHexNumberEx32(const HEXCONV_CHAR32* text, size_t length);

#ifdef __cplusplus
}
#endif

#undef HEXCONV_CHAR16
#undef HEXCONV_CHAR32
#undef HEXCONV_NONNULL

#undef HEXCONV_EXPORT

// From C++17 on, one name for every text a caller holds: hexconv::ParseHex reads a string view of
// any character type under the contract of the C function for its unit type above (the view's
// data may be null when it is empty). It reads inline, through the same reader that the C
// functions are compiled from, so a program that uses only these overloads needs this header's
// folder and no library. From C++20 on it is constexpr: a constant expression is read with the
// portable form of the scan, which gives the same answers. C++11 and C++14 callers have the C
// functions only.
#if defined(__cplusplus) && \
    (__cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L))
#include <string_view>
#include <type_traits>

#include <hexconv/detail/read_hex_text.h>

#if defined(__cpp_lib_is_constant_evaluated)
#define HEXCONV_CONSTEXPR20 constexpr
#else
#define HEXCONV_CONSTEXPR20
#endif

namespace hexconv {
namespace detail {

// A view read with the scan form Scan, or with the portable form in a constant expression.
template <typename Scan, typename Unit>
HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ReadView(std::basic_string_view<Unit> text) noexcept {
#if defined(__cpp_lib_is_constant_evaluated)
  if (std::is_constant_evaluated()) {
    return ReadHexText<PortableScan>(text.data(), text.size());
  }
#endif
  return ReadHexText<Scan>(text.data(), text.size());
}

}  // namespace detail

// The overloads read with SSE2 where the target has it, unless the build asks for the portable
// form (HEXCONV_PORTABLE_SCAN). Each form's overloads are in an inline namespace of its own, so
// that a program whose parts are built with different settings links each part's own.
#if defined(HEXCONV_SCAN_WITH_SSE2) && !defined(HEXCONV_PORTABLE_SCAN)
#define HEXCONV_SCAN detail::Sse2Scan
inline namespace sse2_scan {
#else
#define HEXCONV_SCAN detail::PortableScan
inline namespace portable_scan {
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ParseHex(std::string_view text) noexcept {
  return detail::ReadView<HEXCONV_SCAN>(text);
}

#ifdef __cpp_lib_char8_t
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ParseHex(std::u8string_view text) noexcept {
  return detail::ReadView<HEXCONV_SCAN>(text);
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ParseHex(std::u16string_view text) noexcept {
  return detail::ReadView<HEXCONV_SCAN>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ParseHex(std::u32string_view text) noexcept {
  return detail::ReadView<HEXCONV_SCAN>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR20 HexParseResult
ParseHex(std::wstring_view text) noexcept {
  return detail::ReadView<HEXCONV_SCAN>(text);
}

}  // namespace sse2_scan, or portable_scan
}  // namespace hexconv

#undef HEXCONV_SCAN
#undef HEXCONV_CONSTEXPR20
#undef HEXCONV_ALWAYS_INLINE
#endif

#endif
