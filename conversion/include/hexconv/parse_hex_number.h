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

// HEXCONV_EXPORT marks the functions that a shared build of the library exports (and that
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
  bool overflow; /* the digits, leading zeros aside, exceed 0xFFFFFFFF */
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
//   where the scan stopped, and the overflow: whether the digits, leading zeros aside, exceed
//   0xFFFFFFFF.
// Never: fails, allocates, reads outside `text[0]` to `text[length - 1]`, writes to `text`, or
//   keeps state; calls from any number of threads at once are safe.
// Requires: `text` points to `length` readable units; it may be null when `length` is 0. `length`
//   is the units that may be read, never an upper bound such as SIZE_MAX: the scan may read any
//   unit within it ahead of the unit where it stops (to read sixteen at once). A text ended by a
//   zero unit is ParseHexNumber's, or gives its length with wcslen. `text` is aligned for its unit
//   type, as every pointer to one is in C and C++: a misaligned pointer is the caller's undefined
//   behaviour, although on x86 the reader, whose loads take any address, gives the same answers
//   for one.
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

// What ParseHexNumber64Ex and its family read: HexParseResult with a 64-bit value.
typedef struct HexParseResult64 {
  int64_t value; /* the low 64 bits of the digits read, as two's complement */
  bool overflow; /* the digits, leading zeros aside, exceed 0xFFFFFFFFFFFFFFFF */
  size_t digits; /* how many hex digits were read */
  size_t end;    /* the units read: the prefix, if skipped, plus the digits */
} HexParseResult64;

// Converts the hexadecimal text in `text[0]` to `text[length - 1]` into a signed 64-bit integer
// and tells where it stopped: ParseHexNumberEx with 64 bits in place of 32.
//
// Accepts: the same digits, letter case, whole-unit values and prefix as ParseHexNumberEx.
// Stops: where ParseHexNumberEx stops; `text[end]` is the first unit not read, or
//   `end == length`.
// Returns: the value of the digits read, its low 64 bits kept and read as two's complement (so
//   "FFFFFFFFFFFFFFFF" gives -1 and "8000000000000000" gives INT64_MIN; a caller that wants it
//   unsigned converts it), the number of digits read, where the scan stopped, and the overflow:
//   whether the digits, leading zeros aside, exceed 0xFFFFFFFFFFFFFFFF. The digits, the end and
//   the low 32 bits of the value are ParseHexNumberEx's for the same text.
// Never: fails, allocates, reads outside `text[0]` to `text[length - 1]`, writes to `text`, or
//   keeps state; calls from any number of threads at once are safe.
// Requires: what ParseHexNumberEx requires: `text` points to `length` readable units (it may be
//   null when `length` is 0), and `length` is the units that may be read, never an upper bound.
//
// From C++:
//   std::wstring_view text = L"0x7FFFFFFFFFFFFFFF";
//   const HexParseResult64 read = ParseHexNumber64Ex(text.data(), text.size());
HEXCONV_EXPORT HexParseResult64 ParseHexNumber64Ex(const wchar_t* text, size_t length);

// ParseHexNumber64Ex for 8-, 16- and 32-bit units, each unit a digit only by its whole value as
// for ParseHexNumberEx8, Ex16 and Ex32: exactly its contract, thread safety included.
HEXCONV_EXPORT HexParseResult64 ParseHexNumber64Ex8(const char* text, size_t length);
HEXCONV_EXPORT HexParseResult64 ParseHexNumber64Ex16(const HEXCONV_CHAR16* text, size_t length);
HEXCONV_EXPORT HexParseResult64 ParseHexNumber64Ex32(const HEXCONV_CHAR32* text, size_t length);

// What ParseHexListEx and its family read.
typedef struct HexListResult {
  size_t count;     /* the values stored, values[0] to values[count - 1] */
  size_t end;       /* the units read: where the list stopped, and a caller reads on */
  size_t overflows; /* how many of the values stored overflowed */
} HexListResult;

// Reads a list of numbers from `text[0]` to `text[length - 1]` into `values`, each number but the
// last followed by `separator`, and tells where it stopped: what a loop of ParseHexNumberEx calls
// gives, in one call.
//
// Accepts: numbers as ParseHexNumberEx reads them, each read at its own position exactly as
//   ParseHexNumberEx reads a text starting there (its optional "0x" or "0X", its digits, letter
//   case and whole-unit values), each but the last followed by one `separator` unit, which is
//   stepped over. `separator` may be any unit, a digit included (then it ends no number: a number
//   reads every digit it meets).
// Stops: after a number that is followed by any unit but `separator`, or by the end of the text;
//   at a position where no digit is read (that empty number, a bare prefix included, is not
//   stored, and `end` is its position); or once `capacity` values are stored (after the last
//   one's separator, when it has one).
// Returns: `count`, the values stored in values[0] to values[count - 1], each the value that
//   ParseHexNumberEx gives for the text at its number's position; `end`, the units read, from
//   which a caller reads on: a text of more numbers than `capacity` is read in pieces, each call
//   given `text + end` and `length - end` of the one before; and `overflows`, how many of the
//   values stored overflowed (ParseHexNumberEx's `overflow`: the digits, leading zeros aside,
//   exceed 0xFFFFFFFF).
// Never: fails, allocates, reads outside `text[0]` to `text[length - 1]`, writes outside
//   `values[0]` to `values[capacity - 1]` or to `text`, or keeps state; calls from any number of
//   threads at once are safe, each with values of its own.
// Requires: what ParseHexNumberEx requires of `text` and `length` (`length` is the units that may
//   be read, never an upper bound), and `values` points to `capacity` writable values (it may be
//   null when `capacity` is 0).
HEXCONV_EXPORT HexListResult ParseHexListEx(const wchar_t* text, size_t length, wchar_t separator,
                                            int32_t* values, size_t capacity);

// ParseHexListEx for 8-, 16- and 32-bit units, each unit a digit, or the separator, only by its
// whole value: exactly its contract, thread safety included.
HEXCONV_EXPORT HexListResult ParseHexListEx8(const char* text, size_t length, char separator,
                                             int32_t* values, size_t capacity);
HEXCONV_EXPORT HexListResult ParseHexListEx16(const HEXCONV_CHAR16* text, size_t length,
                                              HEXCONV_CHAR16 separator, int32_t* values,
                                              size_t capacity);
HEXCONV_EXPORT HexListResult ParseHexListEx32(const HEXCONV_CHAR32* text, size_t length,
                                              HEXCONV_CHAR32 separator, int32_t* values,
                                              size_t capacity);

// ParseHexListEx into 64-bit values, each what ParseHexNumber64Ex gives for the text at its
// number's position, and `overflows` counting ParseHexNumber64Ex's overflows (more than sixteen
// digits, leading zeros aside): exactly ParseHexListEx's contract otherwise, and the same for 8-,
// 16- and 32-bit units.
HEXCONV_EXPORT HexListResult ParseHexList64Ex(const wchar_t* text, size_t length, wchar_t separator,
                                              int64_t* values, size_t capacity);
HEXCONV_EXPORT HexListResult ParseHexList64Ex8(const char* text, size_t length, char separator,
                                               int64_t* values, size_t capacity);
HEXCONV_EXPORT HexListResult ParseHexList64Ex16(const HEXCONV_CHAR16* text, size_t length,
                                                HEXCONV_CHAR16 separator, int64_t* values,
                                                size_t capacity);
HEXCONV_EXPORT HexListResult ParseHexList64Ex32(const HEXCONV_CHAR32* text, size_t length,
                                                HEXCONV_CHAR32 separator, int64_t* values,
                                                size_t capacity);

#ifdef __cplusplus
}
#endif

#undef HEXCONV_CHAR16
#undef HEXCONV_CHAR32
#undef HEXCONV_NONNULL

#undef HEXCONV_EXPORT

// From C++17 on, one name for every text a caller holds: hexconv::ParseHex reads a string view of
// any character type under the contract of the C function for its unit type above, and
// hexconv::ParseHex64 under that of the 64-bit one (the view's data may be null when it is
// empty). They read inline, through the same reader that the C functions are compiled from, so a
// program that uses only these overloads needs this header's folder and no library. They are
// constexpr where the compiler tells a constant expression apart: in every standard with GCC 9,
// clang 9 and MSVC 19.25 on, and with any compiler from C++20 on; a constant expression is read
// with the portable form of the scan, which gives the same answers. C++11 and C++14 callers have
// the C functions only.
//
// They live in hexconv::v1, an inline namespace named after the major version, and each has
// internal linkage, as the whole reader has (see <hexconv/detail/begin.h>): a translation unit's
// copy is built for that unit's target, so that parts of a program built for different targets
// never share a definition. Define HEXCONV_PORTABLE_SCAN to read with the portable form even
// where the target has SSE2.
#if defined(__cplusplus) && \
    (__cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L))
#include <hexconv/detail/begin.h>

#include <string_view>
#ifdef HEXCONV_SPAN
#include <span>
#endif

#include <hexconv/detail/read_hex_list.h>
#include <hexconv/detail/read_hex_text.h>

HEXCONV_BEGIN_NAMESPACE

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult
ParseHex(std::string_view text) noexcept {
  return detail::ReadView<HexParseResult>(text);
}

#ifdef __cpp_lib_char8_t
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult
ParseHex(std::u8string_view text) noexcept {
  return detail::ReadView<HexParseResult>(text);
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult
ParseHex(std::u16string_view text) noexcept {
  return detail::ReadView<HexParseResult>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult
ParseHex(std::u32string_view text) noexcept {
  return detail::ReadView<HexParseResult>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult
ParseHex(std::wstring_view text) noexcept {
  return detail::ReadView<HexParseResult>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult64
ParseHex64(std::string_view text) noexcept {
  return detail::ReadView<HexParseResult64>(text);
}

#ifdef __cpp_lib_char8_t
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult64
ParseHex64(std::u8string_view text) noexcept {
  return detail::ReadView<HexParseResult64>(text);
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult64
ParseHex64(std::u16string_view text) noexcept {
  return detail::ReadView<HexParseResult64>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult64
ParseHex64(std::u32string_view text) noexcept {
  return detail::ReadView<HexParseResult64>(text);
}

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexParseResult64
ParseHex64(std::wstring_view text) noexcept {
  return detail::ReadView<HexParseResult64>(text);
}

// hexconv::ParseHexList and ParseHexList64 read a list under the contract of ParseHexListEx and
// ParseHexList64Ex for the view's unit type, into the `capacity` values at `values`, or from
// C++20 on into a std::span.
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList(
    std::string_view text, char separator, std::int32_t* values, std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::string_view text, char separator, std::span<std::int32_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values.data(),
                                                             values.size());
}
#endif

#ifdef __cpp_lib_char8_t
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::u8string_view text, char8_t separator, std::int32_t* values,
             std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::u8string_view text, char8_t separator, std::span<std::int32_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values.data(),
                                                             values.size());
}
#endif
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::u16string_view text, char16_t separator, std::int32_t* values,
             std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList(
    std::u16string_view text, char16_t separator, std::span<std::int32_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values.data(),
                                                             values.size());
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::u32string_view text, char32_t separator, std::int32_t* values,
             std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList(
    std::u32string_view text, char32_t separator, std::span<std::int32_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values.data(),
                                                             values.size());
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::wstring_view text, wchar_t separator, std::int32_t* values,
             std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList(std::wstring_view text, wchar_t separator, std::span<std::int32_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult>(text, separator, values.data(),
                                                             values.size());
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList64(
    std::string_view text, char separator, std::int64_t* values, std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::string_view text, char separator, std::span<std::int64_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values.data(),
                                                               values.size());
}
#endif

#ifdef __cpp_lib_char8_t
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::u8string_view text, char8_t separator, std::int64_t* values,
               std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList64(
    std::u8string_view text, char8_t separator, std::span<std::int64_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values.data(),
                                                               values.size());
}
#endif
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::u16string_view text, char16_t separator, std::int64_t* values,
               std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList64(
    std::u16string_view text, char16_t separator, std::span<std::int64_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values.data(),
                                                               values.size());
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::u32string_view text, char32_t separator, std::int64_t* values,
               std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult ParseHexList64(
    std::u32string_view text, char32_t separator, std::span<std::int64_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values.data(),
                                                               values.size());
}
#endif

[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::wstring_view text, wchar_t separator, std::int64_t* values,
               std::size_t capacity) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values, capacity);
}

#ifdef HEXCONV_SPAN
[[nodiscard]] HEXCONV_ALWAYS_INLINE HEXCONV_CONSTEXPR HexListResult
ParseHexList64(std::wstring_view text, wchar_t separator, std::span<std::int64_t> values) noexcept {
  return detail::ReadListView<HexListResult, HexParseResult64>(text, separator, values.data(),
                                                               values.size());
}
#endif

HEXCONV_END_NAMESPACE

#include <hexconv/detail/end.h>
#endif

#endif
