/* A C program that includes the public headers and calls the library's functions, static or
   shared, as C callers do; it compiles as C99 and as C11. Built with HEXCONV_EXPECTED_VERSION
   (major * 10000 + minor * 100 + patch, as the build or package it uses states it), it also checks
   the version header against that. */
#include <hexconv/parse_hex_number.h>
#include <hexconv/version.h>

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

/* Inputs with known answers are read through the C functions, and the answers are compared with
   the expected ones. For ParseHexNumber and ParseHexNumberEx the tables hold inputs and the loops
   in main make the calls; for the other unit types and the 64-bit width the calls stand in the
   table initialisers, so those loops only compare stored results. The list functions follow, in a
   block whose calls share two output arrays. A mismatch prints a line and adds to one running
   count, so later checks still run, and that count decides the exit status. */
struct CallerCase {
  const wchar_t* text;
  int32_t expected;
};

/* ParseHexNumberEx on the first `length` units of `text`. */
struct BoundedCase {
  const wchar_t* text;
  /* Counted in units, and it alone bounds the read: L"0x1" with length 2 gives no digits and end
     2, because the 1 lies outside. It may also take in a zero unit, as L"ffff\0ff" with 7 does. */
  size_t length;
  HexParseResult expected;
};

/* What one call of the ParseHexNumberEx family gave, and what it should give. */
struct FamilyCase {
  /* The call spelled out by hand for the failure message; keep it in step with the call beside it. */
  const char* call;
  HexParseResult actual;
  HexParseResult expected;
};

/* What one call of the 64-bit family gave, and what it should give. */
struct Family64Case {
  const char* call;
  HexParseResult64 actual;
  HexParseResult64 expected;
};

/* C has no == for structs, and memcmp would also compare padding bytes, whose values are not
   fixed, so the fields are compared one by one. */
static int SameResult(HexParseResult actual, HexParseResult expected) {
  return actual.value == expected.value && actual.overflow == expected.overflow &&
         actual.digits == expected.digits && actual.end == expected.end;
}

static int SameResult64(HexParseResult64 actual, HexParseResult64 expected) {
  return actual.value == expected.value && actual.overflow == expected.overflow &&
         actual.digits == expected.digits && actual.end == expected.end;
}

int main(void) {
  /* Eight digits fill the 32 bits and are read as two's complement, so FFFFFFFF is -1 and 80000000
     is INT32_MIN. 12G4 stops at the G and gives 0x12, which is 18. */
  static const struct CallerCase cases[] = {
      {L"0xFFFF", 65535}, {L"0xabcd", 43981},       {L"ffff", 65535}, {L"12G4", 18},
      {L"FFFFFFFF", -1},  {L"80000000", INT32_MIN}, {L"", 0},
  };
  /* The fields are named, not given in order, as a C caller may do. */
  static const struct BoundedCase boundedCases[] = {
      {L"0X1f", 4, {.value = 31, .overflow = false, .digits = 2, .end = 4}},
      {L"0x1", 2, {.value = 0, .overflow = false, .digits = 0, .end = 2}},
      {L"ffff\0ff", 7, {.value = 65535, .overflow = false, .digits = 4, .end = 4}},
      {L"1FFFFFFFF", 9, {.value = -1, .overflow = true, .digits = 9, .end = 9}},
      {NULL, 0, {.value = 0, .overflow = false, .digits = 0, .end = 0}},
  };
  /* The 16- and 32-bit units as a C99 caller spells them: uint_least16_t and uint_least32_t are
     what <uchar.h> makes char16_t and char32_t, where it is there. */
  static const char bytes[] = {'0', 'X', '1', 'f', '7', (char)0xB7, '1'};
  /* 0xFF41 has the low byte 0x41, the code of 'A', so a reader that cut units down to bytes would
     count a third digit here. The digit after the surrogate must stay unread: that case expects
     end 0. */
  static const uint_least16_t units16[] = {'0', 'x', 'A', 'b', 0xFF41, 0xD83D, '1'};
  /* Cut to 16 bits, 0x10041 would become 'A' and 0x80000030 would become '0'. Both must stop the
     scan at full width. */
  static const uint_least32_t units32[] = {'1', 'F', 0x10041, 0x80000030, '1'};
  /* Not static, unlike the input tables: the initialisers call functions, and C allows only
     constant expressions for static objects. */
  const struct FamilyCase familyCases[] = {
      {"ParseHexNumberEx8(\"0X1f\", 4)",
       ParseHexNumberEx8(bytes, 4),
       {.value = 31, .overflow = false, .digits = 2, .end = 4}},
      {"ParseHexNumberEx8(\"7\\xB71\", 3)",
       ParseHexNumberEx8(bytes + 4, 3),
       {.value = 7, .overflow = false, .digits = 1, .end = 1}},
      {"ParseHexNumberEx8(NULL, 0)",
       ParseHexNumberEx8(NULL, 0),
       {.value = 0, .overflow = false, .digits = 0, .end = 0}},
      {"ParseHexNumberEx16(u\"0xAb\\uFF41\", 5)",
       ParseHexNumberEx16(units16, 5),
       {.value = 0xAB, .overflow = false, .digits = 2, .end = 4}},
      {"ParseHexNumberEx16(a surrogate, then 1)",
       ParseHexNumberEx16(units16 + 5, 2),
       {.value = 0, .overflow = false, .digits = 0, .end = 0}},
      {"ParseHexNumberEx32(U\"1F\\U00010041\", 3)",
       ParseHexNumberEx32(units32, 3),
       {.value = 31, .overflow = false, .digits = 2, .end = 2}},
      {"ParseHexNumberEx32(0x80000030, then 1)",
       ParseHexNumberEx32(units32 + 3, 2),
       {.value = 0, .overflow = false, .digits = 0, .end = 0}},
  };
  /* The comma is the nineteenth unit, so end is 18 although the length is 19. The sixteen digits
     fit in 64 bits, so the value wraps to INT64_MIN without counting as overflow. */
  static const wchar_t wide64[] = L"0x8000000000000000,";
  /* Read with two lengths: the first 16 units give -1, and the seventeenth pushes the top F out,
     leaving FFFFFFFFFFFFFFF1, which is -15 with overflow set. */
  static const char bytes64[] = "FFFFFFFFFFFFFFFF1";
  static const char smallest64[] = "0x8000000000000000";
  /* There is no terminating zero, so the length of 16 must match the array exactly. */
  static const uint_least16_t units64[] = {'7', 'f', 'f', 'f', 'f', 'f', 'f', 'f',
                                           'f', 'f', 'f', 'f', 'f', 'f', 'f', 'f'};
  static const uint_least32_t units64x32[] = {'0', 'X', '1', '2', 0x10041};
  const struct Family64Case family64Cases[] = {
      {"ParseHexNumber64Ex(L\"0x8000000000000000,\", 19)",
       ParseHexNumber64Ex(wide64, 19),
       {.value = INT64_MIN, .overflow = false, .digits = 16, .end = 18}},
      {"ParseHexNumber64Ex8(\"FFFFFFFFFFFFFFFF\", 16)",
       ParseHexNumber64Ex8(bytes64, 16),
       {.value = -1, .overflow = false, .digits = 16, .end = 16}},
      {"ParseHexNumber64Ex8(\"FFFFFFFFFFFFFFFF1\", 17)",
       ParseHexNumber64Ex8(bytes64, 17),
       {.value = -15, .overflow = true, .digits = 17, .end = 17}},
      {"ParseHexNumber64Ex8(\"0x8000000000000000\", 18)",
       ParseHexNumber64Ex8(smallest64, 18),
       {.value = INT64_MIN, .overflow = false, .digits = 16, .end = 18}},
      {"ParseHexNumber64Ex16(u\"7fffffffffffffff\", 16)",
       ParseHexNumber64Ex16(units64, 16),
       {.value = INT64_MAX, .overflow = false, .digits = 16, .end = 16}},
      {"ParseHexNumber64Ex32(U\"0X12\\U00010041\", 5)",
       ParseHexNumber64Ex32(units64x32, 5),
       {.value = 0x12, .overflow = false, .digits = 2, .end = 4}},
  };
  int failures = 0;
  size_t index;
  for (index = 0; index < sizeof cases / sizeof cases[0]; ++index) {
    const int32_t value = ParseHexNumber(cases[index].text);
    if (value != cases[index].expected) {
      printf("ParseHexNumber(L\"%ls\") gave %ld, expected %ld\n", cases[index].text, (long)value,
             (long)cases[index].expected);
      ++failures;
    }
  }
  for (index = 0; index < sizeof boundedCases / sizeof boundedCases[0]; ++index) {
    const struct BoundedCase* bounded = &boundedCases[index];
    const HexParseResult result = ParseHexNumberEx(bounded->text, bounded->length);
    if (!SameResult(result, bounded->expected)) {
      /* The index names the case, since the text itself cannot always be printed: one is NULL and
         one has a zero in the middle. */
      printf("ParseHexNumberEx case %lu gave value %ld, overflow %d, digits %lu, end %lu\n",
             (unsigned long)index, (long)result.value, (int)result.overflow,
             (unsigned long)result.digits, (unsigned long)result.end);
      ++failures;
    }
  }
  for (index = 0; index < sizeof familyCases / sizeof familyCases[0]; ++index) {
    const struct FamilyCase* family = &familyCases[index];
    if (!SameResult(family->actual, family->expected)) {
      printf("%s gave value %ld, overflow %d, digits %lu, end %lu\n", family->call,
             (long)family->actual.value, (int)family->actual.overflow,
             (unsigned long)family->actual.digits, (unsigned long)family->actual.end);
      ++failures;
    }
  }
  for (index = 0; index < sizeof family64Cases / sizeof family64Cases[0]; ++index) {
    const struct Family64Case* family = &family64Cases[index];
    if (!SameResult64(family->actual, family->expected)) {
      printf("%s gave value %lld, overflow %d, digits %lu, end %lu\n", family->call,
             (long long)family->actual.value, (int)family->actual.overflow,
             (unsigned long)family->actual.digits, (unsigned long)family->actual.end);
      ++failures;
    }
  }
  {
    /* A list of every unit type and both widths: a dump's bytes, then a number that overflows 32
       bits, then a unit that ends the list. */
    static const char dump[] = "48 89 e5 100000000;1";
    static const uint_least16_t utf16[] = {'4', '8', ' ', '0', 'x', 'f', 'f', ';', 0};
    static const uint_least32_t utf32[] = {'4', '8', ' ', '0', 'x', 'f', 'f', ';', 0};
    static const wchar_t wide[] = L"48 0xff;";
    /* The three 32-bit calls below that read the wider units write here too, after
       ParseHexListEx8, and replace its first two numbers. */
    int32_t values[8];
    int64_t values64[8];
    /* sizeof counts the terminating zero, so 1 is taken off. The four numbers end at index 18,
       where the semicolon stands, and the 1 after it is not read. */
    const HexListResult list = ParseHexListEx8(dump, sizeof dump - 1, ' ', values, 8);
    const HexListResult list64 = ParseHexList64Ex8(dump, sizeof dump - 1, ' ', values64, 8);
    const HexListResult lists[] = {
        ParseHexListEx16(utf16, 8, ' ', values, 8),
        ParseHexListEx32(utf32, 8, ' ', values, 8),
        ParseHexListEx(wide, 8, L' ', values, 8),
        ParseHexList64Ex16(utf16, 8, ' ', values64, 8),
        ParseHexList64Ex32(utf32, 8, ' ', values64, 8),
        ParseHexList64Ex(wide, 8, L' ', values64, 8),
    };
    /* Elements 2 and 3 are still those of the dump, because the later lists hold two numbers each.
       100000000 is nine digits, so its low 32 bits are 0 and it counts as the one overflow. */
    if (list.count != 4 || list.end != 18 || list.overflows != 1 || values[2] != 0xe5 ||
        values[3] != 0) {
      printf("ParseHexListEx8 gave count %lu, end %lu, overflows %lu\n", (unsigned long)list.count,
             (unsigned long)list.end, (unsigned long)list.overflows);
      ++failures;
    }
    /* The same nine-digit number fits in 64 bits, so here it is kept whole and no overflow is
       counted. */
    if (list64.count != 4 || list64.end != 18 || list64.overflows != 0 ||
        values64[3] != 0x100000000) {
      printf("ParseHexList64Ex8 gave count %lu, end %lu, overflows %lu\n",
             (unsigned long)list64.count, (unsigned long)list64.end,
             (unsigned long)list64.overflows);
      ++failures;
    }
    /* The six inputs spell the same list, 48 and 0xff, with the semicolon at index 7, so one
       expectation serves them all. */
    for (index = 0; index < sizeof lists / sizeof lists[0]; ++index) {
      if (lists[index].count != 2 || lists[index].end != 7 || lists[index].overflows != 0) {
        printf("list %lu of the wider units gave count %lu, end %lu\n", (unsigned long)index,
               (unsigned long)lists[index].count, (unsigned long)lists[index].end);
        ++failures;
      }
    }
    /* The dump left 0x89 in this element, so 255 shows that a later list wrote over it. */
    if (values[1] != 255 || values64[1] != 255) {
      printf("the wider units' lists gave %ld and %lld\n", (long)values[1], (long long)values64[1]);
      ++failures;
    }
  }
#ifdef HEXCONV_EXPECTED_VERSION
  if (HEXCONV_VERSION != HEXCONV_EXPECTED_VERSION) {
    printf("<hexconv/version.h> says %d (%d.%d.%d), expected %d\n", HEXCONV_VERSION,
           HEXCONV_VERSION_MAJOR, HEXCONV_VERSION_MINOR, HEXCONV_VERSION_PATCH,
           HEXCONV_EXPECTED_VERSION);
    ++failures;
  }
#endif
  /* The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
     status, where 256 failures would look like success. */
  return failures == 0 ? 0 : 1;
}
