/*
 * Provides the engine's UTF-8 and character helpers. NextCodePoint decodes one validated code
 * point and underlies two decoders: DecodeUtf8 gives up at the first bad sequence, and
 * DecodeUtf8Lenient turns each bad byte into U+FFFD. EncodeUtf8 and AppendUtf8 go the other way.
 * Case mapping covers ASCII, Latin-1 and Latin Extended-A by code point, and the string versions
 * decode leniently, map and re-encode. CharCount and CutToChars work on raw bytes by skipping
 * continuation bytes instead of decoding.
 */
#include "engine/unicode_text.h"

#include <algorithm>

namespace lusaflex::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// Requires i < text.size(). On success, i moves past the sequence. On failure, i is left where it
// was, so callers must step over the bad byte themselves.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        // Continuation bytes 0x80-0xBF and bytes 0xF8-0xFF cannot start a sequence.
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused instead of being read past the end.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms fail the least check: C0 AF decodes to 0x2F, below 0x80. UTF-16 surrogates
    // and values above U+10FFFF are refused too.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += length;
    return cp;
}

// The byte count comes from the value's range. For example, ç (U+00E7) becomes C3 A7: 0xC0 | (0xE7
// >> 6), then 0x80 | 0x27.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Every code point takes at least one byte, so utf8.size() bounds the length of the output.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (const auto byte = static_cast<unsigned char>(utf8[i]); byte < 0x80) {
            out.push_back(byte);  // most text: no call per character
            ++i;
            continue;
        }
        const auto cp = NextCodePoint(utf8, i);
        if (!cp) return std::nullopt;
        out.push_back(*cp);
    }
    return out;
}

std::u32string DecodeUtf8Lenient(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = NextCodePoint(utf8, i);
        if (cp) {
            out.push_back(*cp);
        } else {
            out.push_back(kReplacement);
            // Steps one byte, because NextCodePoint left i unmoved. A cut two-byte sequence gives
            // one U+FFFD, and each stray byte gets its own.
            ++i;
        }
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

char32_t LowerCase(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') return cp + 0x20;
    if (cp < 0xC0) return cp;
    // Latin-1 capitals C0-DE sit 0x20 below their small letters; 0xD7, the multiplication sign,
    // has no partner.
    if (cp <= 0xDE) return cp == 0xD7 ? cp : cp + 0x20;
    if (cp < 0x100 || cp > 0x17F) return cp;
    if (cp == 0x130) return U'i';
    // ÿ's capital lies in Extended-A at 0x178, so it is handled separately.
    if (cp == 0x178) return 0xFF;
    // Pairs start on even code points here, on odd ones in the two middle runs.
    const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    const bool evenUpper =
        (cp <= 0x12F) || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    if (oddUpper && (cp & 1) == 1) return cp + 1;
    if (evenUpper && (cp & 1) == 0) return cp + 1;
    // Code points in no run, such as 0x138 and 0x149, come back unchanged, as do all small
    // letters.
    return cp;
}

char32_t UpperCase(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    if (cp < 0xE0) return cp;
    // 0xDF is below E0 and so stays unchanged, and 0xF7, the division sign, has no partner.
    if (cp <= 0xFE) return cp == 0xF7 ? cp : cp - 0x20;
    if (cp == 0xFF) return 0x178;
    if (cp < 0x100 || cp > 0x17F) return cp;
    if (cp == 0x131) return U'I';
    if (cp == 0x17F) return U'S';
    const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    const bool evenUpper =
        (cp <= 0x12F) || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    // Mirrors LowerCase: in the odd-started runs the even code point is the small letter, so 0x13A
    // becomes 0x139.
    if (oddUpper && (cp & 1) == 0) return cp - 1;
    if (evenUpper && (cp & 1) == 1) return cp - 1;
    return cp;
}

std::string LowerCase(std::string_view utf8) {
    // Most dictionary text is plain ASCII: map its bytes directly.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(utf8);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        }
        return out;
    }
    // A single non-ASCII byte sends the whole text through the lenient decoder, so malformed bytes
    // come back as U+FFFD.
    std::u32string text = DecodeUtf8Lenient(utf8);
    for (char32_t& cp : text) cp = LowerCase(cp);
    return EncodeUtf8(text);
}

std::string UpperCase(std::string_view utf8) {
    std::u32string text = DecodeUtf8Lenient(utf8);
    for (char32_t& cp : text) cp = UpperCase(cp);
    return EncodeUtf8(text);
}

// Counts every byte not of the form 10xxxxxx, which in valid UTF-8 is one per code point: ação has
// 6 bytes but 4 lead bytes.
std::size_t CharCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string CutToChars(std::string_view utf8, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of character count + 1. A count of 0 gives an empty string,
            // and "—ab" with count 1 stops at byte 3.
            if (seen == count) return std::string(utf8.substr(0, i));
            ++seen;
        }
    }
    return std::string(utf8);
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    // The result views the caller's text, which must outlive it; empty or all-blank text gives an
    // empty view.
    return text.substr(first, last - first + 1);
}

}  // namespace lusaflex::engine
