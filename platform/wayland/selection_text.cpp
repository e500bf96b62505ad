#include "platform/wayland/selection_text.h"

#include <algorithm>
#include <array>

namespace lusaflex::platform::wayland {

namespace {

constexpr std::array<const char*, 3> kTextTypes{"text/plain;charset=utf-8", "UTF8_STRING",
                                                "text/plain"};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character a lead byte starts, 0 for a byte no character starts with.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Where the valid UTF-8 ends: bytes.size() for valid text.
std::size_t ValidUtf8Length(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        if (length == 0 || at + length > bytes.size()) return at;
        for (std::size_t i = 1; i < length; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(bytes[at + i]))) return at;
        }
        at += length;
    }
    return at;
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> ChooseTextType(const std::vector<std::string>& offered) {
    for (const char* type : kTextTypes) {
        if (std::find(offered.begin(), offered.end(), type) != offered.end()) return type;
    }
    return std::nullopt;
}

std::string SelectionTextAsUtf8(std::string bytes, const std::string& type, bool cut) {
    const std::size_t valid = ValidUtf8Length(bytes);
    if (valid == bytes.size()) return bytes;
    // A bounded read may end inside a character: only that tail is dropped.
    if (cut && bytes.size() - valid < 4 &&
        SequenceLength(static_cast<unsigned char>(bytes[valid])) > bytes.size() - valid) {
        bytes.resize(valid);
        return bytes;
    }
    if (type == "text/plain") return Latin1ToUtf8(bytes);
    bytes.resize(valid);  // text said to be UTF-8 that is not: keep what is
    return bytes;
}

}  // namespace lusaflex::platform::wayland
