/*
 * Thin UTF-8 helpers over the engine's codec, plus the vowel test and accent maps the conjugator
 * uses.
 */
#include "text_utf8.h"

#include <stdexcept>
#include <utility>

#include "engine/unicode_text.h"

namespace lusaflex::dictgen {

std::u32string ToU32(const std::string& text) {
    auto decoded = engine::DecodeUtf8(text);
    // Invalid input throws, with the text in the message, instead of giving a partial string.
    if (!decoded) throw std::runtime_error("UTF-8 inválido: " + text);
    return *std::move(decoded);
}

std::string ToUtf8(const std::u32string& text) { return engine::EncodeUtf8(text); }

std::size_t CodePointCount(const std::string& text) { return engine::CharCount(text); }

// Each code point steps over one lead byte and then its continuation bytes (10xxxxxx): dropping 1
// from "ção" skips the two bytes of ç and leaves "ão", and an n past the end gives an empty
// string.
std::string DropCodePoints(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (; i < text.size() && n > 0; --n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(i);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Only lower-case vowels are listed.
bool IsVowel(char32_t c) {
    return std::u32string_view(U"aeiouáéíóúâêôãõà").find(c) != std::u32string_view::npos;
}

// Only plain lower-case vowels change; accented vowels and every other character come back
// unchanged.
char32_t AcuteVowel(char32_t c) {
    switch (c) {
        case U'a':
            return U'á';
        case U'e':
            return U'é';
        case U'i':
            return U'í';
        case U'o':
            return U'ó';
        case U'u':
            return U'ú';
        default:
            return c;
    }
}

// Only o differs from the acute form: a stressed o of these stems is closed.
char32_t StressedVowel(char32_t c) { return c == U'o' ? U'ô' : AcuteVowel(c); }

}  // namespace lusaflex::dictgen
