/*
 * Converts between Windows-1252 bytes and Unicode code points. One table covers the bytes 0x80 to
 * 0x9F, and every other byte stands for the code point of the same value. Cp1252ToUtf8 turns bytes
 * into UTF-8 through Cp1252ToCodePoint and AppendUtf8. AppendCp1252 walks UTF-8, copying ASCII
 * directly, decoding the rest with NextCodePoint and looking each code point up with
 * CodePointToCp1252. Utf8ToCp1252 runs AppendCp1252 into a fresh string.
 */
#include "engine/windows1252.h"

#include <array>

#include "engine/unicode_text.h"

namespace lusaflex::engine {
namespace {

// 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    // The table index is the byte minus 0x80, so 0x80 reads entry 0 and 0x9F reads entry 31.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
    // Code points from U+0080 to U+009F are not taken here, so they map back only if the table
    // holds them.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // The position found plus 0x80 is the byte, so Cp1252ToCodePoint of the result gives the
        // same code point again.
        if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Reserves an eighth more than the input, because each byte from 0x80 up takes two or three
    // UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(b)));
    return out;
}

bool AppendCp1252(std::string& out, std::string_view utf8) {
    // Called for every key and line of a dictionary build: no code point string.
    for (std::size_t i = 0; i < utf8.size();) {
        if (const auto byte = static_cast<unsigned char>(utf8[i]); byte < 0x80) {
            out.push_back(static_cast<char>(byte));  // ASCII is itself in both
            ++i;
            continue;
        }
        const auto cp = NextCodePoint(utf8, i);
        // Malformed UTF-8 stops the conversion, and the bytes already appended stay in out.
        if (!cp) return false;
        const auto b = CodePointToCp1252(*cp);
        if (!b) return false;
        out.push_back(static_cast<char>(*b));
    }
    return true;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // On failure the partial string is dropped and nothing is returned.
    if (!AppendCp1252(out, utf8)) return std::nullopt;
    return out;
}

}  // namespace lusaflex::engine
