#ifndef HEXCONV_DETAIL_COUNT_TRAILING_ZEROS_H
#define HEXCONV_DETAIL_COUNT_TRAILING_ZEROS_H

// Counting trailing zeros, the index of the lowest set bit of a mask that is not zero, in each
// form a compiler may offer. Each form is callable on its own, so that the tests run every one
// the build has; CountTrailingZeros is the one the reader uses. The choice depends on the
// compiler alone, never on the language standard, so every translation unit of a program holds
// the same definitions. Not part of the library's API: include <hexconv/parse_hex_number.h>.
#include <hexconv/detail/begin.h>

#include <cstddef>
#include <cstdint>

// MSVC's _BitScanForward, declared as <intrin.h> declares it: that header would bring every
// other intrinsic with it, which costs each caller's translation unit far more than the reader.
// MSVC and clang in its mode build it in; MinGW, whose runtime has it too, calls it there.
#if defined(_MSC_VER) || defined(__MINGW32__)
extern "C" unsigned char _BitScanForward(unsigned long* index, unsigned long mask);
#if defined(_MSC_VER) && !defined(__clang__)
#pragma intrinsic(_BitScanForward)
#endif
#endif

HEXCONV_BEGIN_DETAIL_NAMESPACE

// The plain loop, for a compiler that offers none of the others, and for constant expressions
// where the compiler's own form is not constexpr.
constexpr std::size_t CountTrailingZerosByLoop(std::uint32_t bits) noexcept {
  std::size_t count = 0;
  for (; (bits & 1u) == 0; bits >>= 1) {
    ++count;
  }
  return count;
}

#if defined(__GNUC__) || defined(__clang__)
// GCC's and clang's builtin: one instruction, and constexpr.
constexpr std::size_t CountTrailingZerosByBuiltin(std::uint32_t bits) noexcept {
  static_assert(sizeof(unsigned int) >= sizeof(std::uint32_t), "__builtin_ctz takes 32 bits");
  return static_cast<std::size_t>(__builtin_ctz(bits));
}
#endif

#if defined(_MSC_VER) || defined(__MINGW32__)
// MSVC's intrinsic: one instruction, not constexpr.
inline std::size_t CountTrailingZerosByBitScan(std::uint32_t bits) noexcept {
  unsigned long index = 0;
  _BitScanForward(&index, bits);
  return static_cast<std::size_t>(index);
}
#endif

// The reader's form: MSVC's intrinsic where the compiler is MSVC, or clang in its mode (the loop
// in a constant expression); else the builtin of GCC and clang; else the loop.
#if defined(_MSC_VER)
HEXCONV_CONSTEXPR std::size_t CountTrailingZeros(std::uint32_t bits) noexcept {
#ifdef HEXCONV_CONSTANT_EVALUATED
  if (HEXCONV_CONSTANT_EVALUATED()) {
    return CountTrailingZerosByLoop(bits);
  }
#endif
  return CountTrailingZerosByBitScan(bits);
}
#elif defined(__GNUC__) || defined(__clang__)
constexpr std::size_t CountTrailingZeros(std::uint32_t bits) noexcept {
  return CountTrailingZerosByBuiltin(bits);
}
#else
constexpr std::size_t CountTrailingZeros(std::uint32_t bits) noexcept {
  return CountTrailingZerosByLoop(bits);
}
#endif

HEXCONV_END_DETAIL_NAMESPACE

#endif
