// Closes the reader's configuration that <hexconv/detail/begin.h> opened: undefines every macro
// it defined, and its include guard, so that a caller's code sees none of them and a later
// include of begin.h opens it again. <hexconv/parse_hex_number.h> includes it after the reader.
// No include guard of its own: each include closes what is open.
#undef HEXCONV_SCAN_WITH_SSE2
#undef HEXCONV_CONSTANT_EVALUATED
#undef HEXCONV_CONSTEXPR
#undef HEXCONV_SPAN
#undef HEXCONV_ALWAYS_INLINE
#undef HEXCONV_OUT_OF_LINE
#undef HEXCONV_BEGIN_NAMESPACE
#undef HEXCONV_END_NAMESPACE
#undef HEXCONV_BEGIN_DETAIL_NAMESPACE
#undef HEXCONV_END_DETAIL_NAMESPACE
#undef HEXCONV_DETAIL_BEGIN_H
