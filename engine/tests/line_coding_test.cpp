/*
 * Checks the coding of data-file lines. EncodePlainLine substitutes characters of two alphabets,
 * masks each by a key character chosen from its position and stores the line reversed, and
 * DecodeDataLine undoes all of it. The tests build Windows-1252 text with Cp, encode it, look at
 * stored bytes at mirrored positions and decode back to the plain text.
 */
#include "engine/line_coding.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

// The key letter masking plain position i (from 1): LineKey[(i mod 26) + 1].
char KeyAt(std::size_t i) { return LineKey[i % 26]; }

// Converts UTF-8 test text to Windows-1252 and dereferences the result, so it relies on the
// conversion succeeding for every literal given.
std::string Cp(std::string_view utf8) { return *Utf8ToCp1252(utf8); }

TEST(LineCoding, KeyPositionsWrapAfter26) {
    // Hyphens are neither substituted nor reversed away: only the mask acts.
    const std::string plain(30, '-');
    // Reversing the stored line gives the masked text in plain order, so masked[i] holds plain
    // position i + 1.
    const std::string stored = EncodePlainLine(plain);
    const std::string masked(stored.rbegin(), stored.rend());
    EXPECT_EQ(masked[0], '-');                 // position 1 stays
    EXPECT_EQ(masked[1], '-' ^ LineKey[2]);    // position 2: key character 3
    EXPECT_EQ(masked[24], '-' ^ LineKey[25]);  // position 25: key character 26
    EXPECT_EQ(masked[25], '-' ^ LineKey[0]);   // position 26: key character 1
    EXPECT_EQ(masked[26], '-' ^ LineKey[1]);   // position 27: key character 2
    EXPECT_EQ(DecodeDataLine(stored), plain);
}

TEST(LineCoding, SubstitutesBothAlphabetsAndKeepsOtherCharacters) {
    EXPECT_EQ(EncodePlainLine("a"), "7");  // one character: nothing to mask
    EXPECT_EQ(EncodePlainLine("z"), "G");
    EXPECT_EQ(DecodeDataLine("G"), "z");
    EXPECT_EQ(DecodeDataLine("w"), "w");
    EXPECT_EQ(DecodeDataLine("\xE7"), "\xE7");  // ç
}

// The key is never applied to the last stored byte. Changing that byte changes only the first
// decoded character, which comes back as stored.
TEST(LineCoding, TheLastStoredCharacterIsNotUnmasked) {
    std::string one = EncodePlainLine("-amar xmi xp amo");
    std::string other = one;
    other.back() = '=';
    const std::string a = DecodeDataLine(one);
    const std::string b = DecodeDataLine(other);
    EXPECT_EQ(a.substr(1), b.substr(1));
    EXPECT_EQ(a[0], '-');
    EXPECT_EQ(b[0], '=');
}

TEST(LineCoding, MasksIntoBytesThatTextReadersStumbleOn) {
    struct Case {
        std::string plain;  // Windows-1252
        std::size_t position;
        unsigned char stored;
    };
    const Case cases[] = {
        {Cp("amoá"), 4, 0x8D},
        {"amorwxxxxxxxxw", 14, 0x00},
        {std::string(25, 'x') + "w", 26, 0x1A},
        {Cp(std::string(25, 'x') + "ì"), 26, 0x81},
        {Cp(std::string(26, 'x') + "ý"), 27, 0x8F},
        {Cp("xÿ"), 2, 0x90},
        {Cp("xxù"), 3, 0x9D},
    };
    // Plain position p is stored at index size - p, the mirror of the reversal. The assert first
    // confirms that the case's byte really is what the mask yields at that position.
    for (const Case& c : cases) {
        ASSERT_EQ(static_cast<unsigned char>(c.plain[c.position - 1]) ^
                      static_cast<unsigned char>(KeyAt(c.position)),
                  c.stored);
        const std::string stored = EncodePlainLine(c.plain);
        EXPECT_EQ(static_cast<unsigned char>(stored[stored.size() - c.position]), c.stored)
            << c.position;
        EXPECT_EQ(DecodeDataLine(stored), c.plain);
    }
}

TEST(LineCoding, RoundTripsPortugueseLines) {
    for (const char* line : {"amar xmi xp amo amas ama", "fazer xpa feito", "pôr xg pondo",
                             "aguar xs xp águe águes — ", "kiwiar ç w ãõéíúâêô"}) {
        const std::string plain = Cp(line);
        EXPECT_EQ(DecodeDataLine(EncodePlainLine(plain)), plain) << line;
        // Encoding keeps the length, byte for byte.
        EXPECT_EQ(EncodePlainLine(plain).size(), plain.size());
    }
}

}  // namespace
}  // namespace lusaflex::engine
