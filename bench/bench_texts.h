#ifndef HEXCONV_BENCH_BENCH_TEXTS_H
#define HEXCONV_BENCH_BENCH_TEXTS_H

// The texts and the yardsticks of the benchmark.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hexbench {

struct ShortText {
  const wchar_t* wide;
  std::int32_t expected;
};

// The program's four samples, eight digits, a stop character and a lone zero.
inline constexpr ShortText ShortMix[] = {
    {L"0xFFFF", 65535},        {L"0xabcd", 43981},          {L"ffff", 65535}, {L"ABCD", 43981},
    {L"7FFFFFFF", 2147483647}, {L"0xDEADBEEF", -559038737}, {L"12G4", 18},    {L"0", 0},
};
inline constexpr std::size_t ShortMixSize = std::size(ShortMix);

// The least that one heap copy of `text` costs: wcslen, malloc of the units and the terminator,
// memcpy and free, with nothing else. Returns a unit read back from the copy, so that the compiler
// must make it.
std::int32_t CopyFloor(const wchar_t* text);

// wcstoul of the C library in use, base 16, as a signed 32-bit result.
std::int32_t WithWcstoul(const wchar_t* text);

// The digits that std::from_chars read: from `start`, past any prefix, to `stop`.
struct FromCharsDigits {
  const char* start;
  const char* stop;
};

// std::from_chars, base 16, into `value` on the bytes from `text` to `end`: a "0x" or "0X" is
// skipped first, which from_chars does not read, as a caller of it must. `value` is left as it
// was when the digits do not fit it.
template <typename Value>
FromCharsDigits FromCharsPastPrefix(const char* text, const char* end, Value& value) {
  if (end - text >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text += 2;
  }
  return {text, std::from_chars(text, end, value, 16).ptr};
}

// from_chars on narrow text into the unsigned Value, inline: what a C++ caller that includes
// <charconv> gets, compiled into its own code. Returns the value as two's complement, or 0 when
// it does not fit Value; `digitsRead` tells how many digits the scan read.
template <typename Value>
std::make_signed_t<Value> ReadWithFromChars(std::string_view text, std::size_t& digitsRead) {
  Value value = 0;
  const FromCharsDigits digits = FromCharsPastPrefix(text.data(), text.data() + text.size(), value);
  digitsRead = static_cast<std::size_t>(digits.stop - digits.start);
  return static_cast<std::make_signed_t<Value>>(value);
}

// The same, out of line, as the library's C functions are called: into 32 bits, and into 64, the
// yardstick of the 64-bit family.
std::int32_t WithFromChars(std::string_view text, std::size_t& digitsRead);
std::int64_t WithFromChars64(std::string_view text, std::size_t& digitsRead);

// The short mix as wide units, as bytes (what ParseHexNumberEx8 and from_chars read), as UTF-16
// and as UTF-32, prefixes included.
std::vector<std::wstring> ShortMixWide();
std::vector<std::string> ShortMixNarrow();
std::vector<std::u16string> ShortMixUtf16();
std::vector<std::u32string> ShortMixUtf32();

// Long texts of one length: "0x" and `digits` pseudo-random hex digits in both letter cases, in
// each unit type. The pool holds at least `poolDigits` digits in all, so that branch predictors
// cannot learn the digits by heart over the repetitions.
struct TextPool {
  std::size_t digits = 0;
  std::vector<std::int32_t> expected;    // each text's value (its low 32 bits), worked out apart
  std::vector<std::int64_t> expected64;  // and its low 64 bits
  std::vector<std::wstring> wide;        // each text as wide units, prefix included
  std::vector<std::string> narrow;       // each text as bytes, prefix included
  std::vector<std::u16string> utf16;     // each text as UTF-16, prefix included
  std::vector<std::u32string> utf32;     // each text as UTF-32, prefix included
};

inline constexpr std::size_t PoolDigits = std::size_t{1} << 18;

TextPool MakePool(std::size_t digits, std::size_t poolDigits = PoolDigits);

// Short texts in a pseudo-random mix: 1 to `mostDigits` digits (8, or 16 for the 64-bit family) of
// random length in both letter cases, about a quarter of them led by "0x", enough of them that
// branch predictors cannot learn their lengths. They lie one after the other in one buffer per unit
// type, so that reading them walks memory in order, each followed by a zero unit so that
// ParseHexNumber can read it in place; the readers that take a length are given each text's own.
struct TextSpan {
  std::size_t offset;  // where the text starts in each buffer, in units
  std::size_t length;  // its units, prefix included, terminator excluded
};

struct RandomShortPool {
  std::vector<std::int32_t> expected;    // each text's value (its low 32 bits), worked out apart
  std::vector<std::int64_t> expected64;  // and its low 64 bits
  std::vector<TextSpan> spans;           // each text, in the order they are read
  std::wstring wide;                     // the texts as wide units
  std::string narrow;                    // the texts as bytes
  std::u16string utf16;                  // the texts as UTF-16
  std::u32string utf32;                  // the texts as UTF-32
};

inline constexpr std::size_t RandomShortTexts = std::size_t{1} << 16;

RandomShortPool MakeRandomShortPool(std::size_t mostDigits = 8);

// A stream of numbers in one text, as a reader of a longer text meets them: StreamNumbers values,
// each written in hex and followed by one '\n'. Each 32-bit value is drawn with a digit count of 1
// to 8, uniformly, and below 16 to that power; each 64-bit value with a bit length of 1 to 64,
// uniformly, so 1 to 16 digits, and below 2 to that power. Each is written with the digits it
// needs, as std::to_chars writes it: it has no leading zeros, so it can be shorter than drawn.
enum class StreamForm {
  Plain,     // lower case and no prefix, as std::to_chars writes it
  Prefixed,  // "0x", then the digits in upper case
};

template <typename Value>
struct NumberStreamOf {
  std::vector<Value> values;  // each number's value, in the order written
  std::string text;           // the numbers as bytes, each followed by '\n'
};

inline constexpr std::size_t StreamNumbers = std::size_t{1} << 20;

// A hex dump of DumpBytes pseudo-random bytes, written "48 89 e5 ...": two lower-case digits a
// byte, DumpBytesALine a line, a space between two and a '\n' after the last.
inline constexpr std::size_t DumpBytes = std::size_t{1} << 20;
inline constexpr std::size_t DumpBytesALine = 16;

NumberStreamOf<std::uint32_t> MakeDump();

// The stream of std::uint32_t or std::uint64_t values in `form`.
template <typename Value>
NumberStreamOf<Value> MakeStream(StreamForm form);

// The yardsticks of the stream, each reading the one number at `text`, where the rest of the
// stream runs to `end`: they set `value` and return the first byte they did not read.
//
// std::from_chars, base 16, which reads no prefix: a "0x" or "0X" is skipped before it is called,
// as its callers must.
const char* NextWithFromChars(const char* text, const char* end, std::uint32_t& value);
// strtoul of the C library in use, base 16, which skips the prefix itself. It reads up to a byte
// that is no digit, so the stream's text must be terminated (a std::string's is); it also skips
// leading white space, which never comes up here, since the caller skips each separator first.
const char* NextWithStrtoul(const char* text, const char* end, std::uint32_t& value);
// The same into 64 bits: from_chars into std::uint64_t, and strtoull.
const char* NextWithFromChars64(const char* text, const char* end, std::uint64_t& value);
const char* NextWithStrtoull(const char* text, const char* end, std::uint64_t& value);

// Text as tools write it, where the lengths of numbers repeat: the output of `nm -D -n`, then of
// `readelf -Ws`, then of `objdump -d`, for a made-up library of ToolSymbols functions, written by
// the benchmark in the shapes those tools use, from a fixed seed. Its hex fields are the kinds
// below; each is read as a caller that takes it reads it, with the rest of the text as its length.
enum class FieldKind {
  NmValue,           // nm's zero-padded 16-digit symbol values: "0000000000029dc0 T malloc"
  ReadelfValue,      // readelf's zero-padded 16-digit values: "  12: 0000000000029dc0   157 FUNC"
  ObjdumpAddress,    // objdump's instruction addresses and branch targets, of 5 or 6 digits:
                     // "   29dc4:" and "call   2a1f0 <free>"
  ObjdumpByte,       // objdump's instruction bytes, two digits each: "48 89 e5"
  ObjdumpImmediate,  // objdump's 0x-prefixed immediates and displacements: "$0x10", "0x8(%rsp)"
};

struct ToolField {
  std::size_t offset;  // where its first unit is in the text: a digit, or the '0' of "0x"
  FieldKind kind;
  std::uint64_t value;  // its value, worked out apart from the library
};

struct ToolOutput {
  std::string text;
  std::vector<ToolField> fields;  // in the order they lie in the text
};

inline constexpr std::size_t ToolSymbols = 2000;

ToolOutput MakeToolOutput();

}  // namespace hexbench

#endif
