#pragma once
// Unicode text held as UTF-8: code points, case mapping, the normalisation of
// a search word. Lengths are counted in characters (code points).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lusaflex::engine {

void AppendUtf8(std::string& out, char32_t cp);
// Decodes the sequence at text[i] (i < text.size()) and moves i past it;
// nothing, with i unchanged, when it is malformed.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i);
// Nothing when the text is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);
// Malformed bytes become U+FFFD; for text from outside (the search entry).
std::u32string DecodeUtf8Lenient(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// Simple one-to-one case mapping of ASCII, Latin-1 and Latin Extended-A;
// other characters are left as they are.
char32_t LowerCase(char32_t cp);
char32_t UpperCase(char32_t cp);
std::string LowerCase(std::string_view utf8);
std::string UpperCase(std::string_view utf8);

std::size_t CharCount(std::string_view utf8);
// The first `count` characters.
std::string CutToChars(std::string_view utf8, std::size_t count);
// Only the blank (U+0020) is removed; tabs and other spaces stay.
std::string_view TrimBlanks(std::string_view text);

}  // namespace lusaflex::engine
