#ifndef HEXCONV_DETAIL_BEGIN_H
#define HEXCONV_DETAIL_BEGIN_H

// The reader's configuration, the one place that decides it: every header in detail/ includes
// this one first, so that each compiles on its own, and <hexconv/parse_hex_number.h> includes
// <hexconv/detail/end.h> after them, which undefines every macro defined here, so that a caller's
// code sees none of them. Not part of the library's API, but for the one macro a user may define:
//
// - HEXCONV_PORTABLE_SCAN, defined by the user (or by CMake's option of that name, on the target
//   and for everything that links it): read with the portable form even where the target has
//   SSE2, with the same answers; to compare the two, to debug, or to keep off the vector unit.
//
// What is decided here:
//
// - HEXCONV_SCAN_WITH_SSE2: the target has SSE2 (x86-64, or 32-bit x86 built for it) and the
//   portable form is not asked for, so the reader's SSE2 form is built and read with.
// - HEXCONV_CONSTANT_EVALUATED(): true in a constant expression, where the compiler has a way to
//   tell (its builtin, in every standard, or C++20's std::is_constant_evaluated); there
//   HEXCONV_CONSTEXPR is constexpr, and elsewhere nothing.
// - HEXCONV_SPAN: std::span is there to take (C++20).
// - HEXCONV_ALWAYS_INLINE: the reader is built into the code that calls it, as the callers want it
//   (a call and its result through memory cost a short text more than the reading): forced, since
//   compilers otherwise keep it out of line where the calls are many. HEXCONV_OUT_OF_LINE: the
//   rare long run stays out of the callers' code.
// - HEXCONV_BEGIN_NAMESPACE and HEXCONV_END_NAMESPACE open and close the C++ API's namespace,
//   hexconv::v1, inline, so that callers write hexconv::ParseHex; HEXCONV_BEGIN_DETAIL_NAMESPACE
//   and HEXCONV_END_DETAIL_NAMESPACE the reader's, hexconv::v1::detail. Each holds its functions
//   in an unnamed namespace: every function of the reader and of the C++ API has internal linkage
//   in every translation unit, the library's own included. A unit's copy of a function is built
//   for that unit's target (SSE2 or not, AVX, -march=native), so that units built for different
//   targets never share a name with two bodies for the linker to choose between, and no name of a
//   caller's can meet one of the reader's; the library's objects give no name but its public C
//   functions.
//
// MSVC's spellings come first, so that clang in MSVC's mode takes them as MSVC does.
#include <type_traits>

#if !defined(HEXCONV_PORTABLE_SCAN) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define HEXCONV_SCAN_WITH_SSE2 1
#endif

#if defined(__has_builtin)
#if __has_builtin(__builtin_is_constant_evaluated)
#define HEXCONV_CONSTANT_EVALUATED __builtin_is_constant_evaluated
#endif
#endif
#if !defined(HEXCONV_CONSTANT_EVALUATED) &&                         \
    ((defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 9) || \
     (defined(_MSC_VER) && _MSC_VER >= 1925))
#define HEXCONV_CONSTANT_EVALUATED __builtin_is_constant_evaluated
#endif
#if !defined(HEXCONV_CONSTANT_EVALUATED) && defined(__cpp_lib_is_constant_evaluated)
#define HEXCONV_CONSTANT_EVALUATED std::is_constant_evaluated
#endif
#ifdef HEXCONV_CONSTANT_EVALUATED
#define HEXCONV_CONSTEXPR constexpr
#else
#define HEXCONV_CONSTEXPR
#endif

// HEXCONV_SPAN: the standard library has std::span (C++20), which the list overloads also take.
#if (defined(__cplusplus) && __cplusplus >= 202002L) || \
    (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#if defined(__has_include)
#if __has_include(<span>)
#define HEXCONV_SPAN 1
#endif
#endif
#endif

#if defined(_MSC_VER)
#define HEXCONV_ALWAYS_INLINE __forceinline
#define HEXCONV_OUT_OF_LINE __declspec(noinline)
#elif defined(__GNUC__) || defined(__clang__)
#define HEXCONV_ALWAYS_INLINE __attribute__((always_inline)) inline
#define HEXCONV_OUT_OF_LINE __attribute__((noinline))
#else
#define HEXCONV_ALWAYS_INLINE inline
#define HEXCONV_OUT_OF_LINE
#endif

#define HEXCONV_BEGIN_NAMESPACE \
  namespace hexconv {           \
  inline namespace v1 {         \
  namespace {
#define HEXCONV_END_NAMESPACE \
  }                           \
  }                           \
  }
#define HEXCONV_BEGIN_DETAIL_NAMESPACE \
  namespace hexconv {                  \
  inline namespace v1 {                \
  namespace detail {                   \
  namespace {
#define HEXCONV_END_DETAIL_NAMESPACE \
  }                                  \
  }                                  \
  }                                  \
  }

#endif
