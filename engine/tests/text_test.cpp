/*
 * Checks the Windows-1252 conversions and the Unicode helpers. It covers byte-to-code-point
 * mapping both ways, round trips through UTF-8, refusals, case mapping over Latin-1 and Latin
 * Extended-A, and counting, cutting and trimming by code point.
 */
#include <gtest/gtest.h>

#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

TEST(Windows1252, MapsTheHighControlRangeAndKeepsUndefinedBytes) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    // Bytes the code page leaves undefined, such as 0x81 and 0x9D, map to the code point with the
    // same value and back again.
    const Case cases[] = {
        {0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x97, 0x2014}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE7, U'ç'},   {0xFF, U'ÿ'},   {0x00, 0},      {0x1A, 0x1A},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(CodePointToCp1252(c.cp), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // This round trip holds only because undefined bytes and control bytes pass through unchanged.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Windows1252, RefusesWhatItCannotHoldAndMalformedUtf8) {
    // Utf8ToCp1252 yields a value only for well-formed UTF-8 whose every character fits the code
    // page, and nothing otherwise.
    EXPECT_EQ(Utf8ToCp1252("ação —"), std::string("a\xE7\xE3o \x97"));
    EXPECT_FALSE(Utf8ToCp1252("ő"));             // Latin Extended-A, not in the code page
    EXPECT_FALSE(Utf8ToCp1252("\xC3"));          // cut sequence
    EXPECT_FALSE(Utf8ToCp1252("\xC0\xAF"));      // overlong
    EXPECT_FALSE(Utf8ToCp1252("\xED\xA0\x80"));  // surrogate
}

TEST(CaseMapping, CoversLatin1AndLatinExtendedA) {
    struct Case {
        char32_t upper;
        char32_t lower;
    };
    const Case pairs[] = {
        {U'A', U'a'},   {U'Z', U'z'},   {U'Á', U'á'},   {U'Ç', U'ç'},   {U'Õ', U'õ'},
        {U'Þ', U'þ'},   {0x178, U'ÿ'},  {0x100, 0x101}, {0x12E, 0x12F}, {0x132, 0x133},
        {0x139, 0x13A}, {0x147, 0x148}, {0x141, 0x142}, {0x150, 0x151}, {0x152, 0x153},
        {0x160, 0x161}, {0x176, 0x177}, {0x179, 0x17A}, {0x17D, 0x17E},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(LowerCase(c.upper), c.lower) << std::hex << unsigned(c.upper);
        EXPECT_EQ(UpperCase(c.lower), c.upper) << std::hex << unsigned(c.lower);
    }
    // Letters without a simple partner, and signs that only look like letters.
    for (const char32_t same : {U'ß', U'×', U'÷', char32_t{0x138}, char32_t{0x149}, U'1', U'—'}) {
        EXPECT_EQ(LowerCase(same), same);
        EXPECT_EQ(UpperCase(same), same);
    }
    // These mappings are one-way: each gives an ASCII letter, and that letter does not map back to
    // them.
    EXPECT_EQ(LowerCase(char32_t{0x130}), U'i');
    EXPECT_EQ(UpperCase(char32_t{0x131}), U'I');
    EXPECT_EQ(UpperCase(char32_t{0x17F}), U'S');
}

TEST(CaseMapping, WholeTexts) {
    // Whole texts are decoded, mapped one code point at a time and re-encoded, so hyphens and
    // blanks pass through.
    EXPECT_EQ(UpperCase("pôr-se à prova ção"), "PÔR-SE À PROVA ÇÃO");
    EXPECT_EQ(LowerCase("ÁGUA Ÿ"), "água ÿ");
}

TEST(Characters, AreCountedAndCutByCodePoint) {
    EXPECT_EQ(CharCount("ação"), 4u);
    EXPECT_EQ(CutToChars("açãozinho", 3), "açã");
    EXPECT_EQ(CutToChars("ab", 5), "ab");
    // A cut never splits a multi-byte character: one character of "—ab" is its first three bytes.
    EXPECT_EQ(CutToChars("—ab", 1), "—");
}

TEST(Characters, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(TrimBlanks("  amar  "), "amar");
    // Only spaces count as blanks, so a leading tab stays.
    EXPECT_EQ(TrimBlanks("\tamar "), "\tamar");
    EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace lusaflex::engine
