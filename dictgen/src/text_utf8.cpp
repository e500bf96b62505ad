#include "text_utf8.h"

#include <stdexcept>

namespace lusaflex::dictgen {

std::u32string ToU32(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        if (c >= 0x80 && c < 0xC0) throw std::runtime_error("UTF-8 inválido: " + text);
        if (i + extra >= text.size() + (extra == 0 ? 1 : 0))
            throw std::runtime_error("UTF-8 truncado: " + text);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) throw std::runtime_error("UTF-8 inválido: " + text);
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::size_t CodePointCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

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

bool IsVowel(char32_t c) {
    return std::u32string_view(U"aeiouáéíóúâêôãõà").find(c) != std::u32string_view::npos;
}

char32_t StressedVowel(char32_t c) {
    switch (c) {
        case U'a':
            return U'á';
        case U'e':
            return U'é';
        case U'i':
            return U'í';
        case U'o':
            return U'ô';
        case U'u':
            return U'ú';
        default:
            return c;
    }
}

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

}  // namespace lusaflex::dictgen
