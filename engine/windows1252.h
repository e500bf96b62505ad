#pragma once
// Windows-1252, the single-byte code page of the dictionary files.
#include <optional>
#include <string>
#include <string_view>

namespace lusaflex::engine {

// The code point a byte stands for. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 etc., as Windows does.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte for a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t cp);

// Whole strings: bytes to UTF-8, and UTF-8 to bytes (nothing when a character
// has no byte or the UTF-8 is malformed).
std::string Cp1252ToUtf8(std::string_view bytes);
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
// Appends the bytes to out; false, with out holding part of them, on failure.
bool AppendCp1252(std::string& out, std::string_view utf8);

}  // namespace lusaflex::engine
