#pragma once
// UTF-8 helpers for the conjugator: vowel edits work on code points.
#include <string>

namespace lusaflex::dictgen {

std::u32string ToU32(const std::string& text);
std::string ToUtf8(const std::u32string& text);
std::size_t CodePointCount(const std::string& text);
// Drops the first n code points.
std::string DropCodePoints(const std::string& text, std::size_t n);
bool EndsWith(const std::string& text, const std::string& suffix);
bool IsVowel(char32_t c);  // plain or accented a e i o u
// Gives the acute/circumflex form used when the vowel takes the stress of a
// proparoxytone (e → é, o → ô); already accented vowels are kept.
char32_t StressedVowel(char32_t c);

// The vowel with an acute accent (i → í); accented vowels are kept.
char32_t AcuteVowel(char32_t c);

}  // namespace lusaflex::dictgen
