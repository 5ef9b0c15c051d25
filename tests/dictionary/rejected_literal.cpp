// One literal per REJECT_ macro, each of which the transcoder must refuse;
// with no macro the file holds a literal it accepts.

#include "codepage/cp850_literal.hpp"

using namespace cp850::literals;

#if defined(REJECT_EURO_SIGN)
const char* texto = u8"Custa 5 €."_cp850;  // code page 850 has no euro sign
#elif defined(REJECT_TAB)
const char* texto = u8"Maduro:\tprosperidade."_cp850;
#elif defined(REJECT_DELETE)
const char* texto = u8"Maduro\x7F"_cp850;
#elif defined(REJECT_NUL)
const char* texto = u8"Maduro\0Verde"_cp850;
#elif defined(REJECT_STRAY_CONTINUATION)
const char* texto = u8"\xA1gua"_cp850;
#elif defined(REJECT_CUT_SHORT)
const char* texto = u8"gua\xC3"_cp850;  // the second byte of á is missing
#elif defined(REJECT_OVERLONG)
const char* texto = u8"\xC1\xA1gua"_cp850;  // 'a' in two bytes
#elif defined(REJECT_SURROGATE)
const char* texto = u8"\xED\xA0\x80"_cp850;  // U+D800
#else
const char* texto = u8"\xC3\xA1gua"_cp850;  // "água", well formed
#endif
