/*
 * Converts data lines between their stored and plain byte forms. Decoding reverses the bytes, XORs
 * each byte but the first with a cycling key, then maps code-alphabet bytes to plain ones.
 * Encoding runs the same steps in the opposite order, with the opposite map. The XOR mask is its
 * own inverse, and both maps are built once, at start-up.
 */
#include "engine/line_coding.h"

#include <algorithm>
#include <array>

namespace lusaflex::engine {
namespace {

using ByteMap = std::array<unsigned char, 256>;

// Starts from the identity, so bytes not in `from` map to themselves. Reads to[j] for each j, so
// `to` must be at least as long as `from`.
ByteMap MakeSubstitution(std::string_view from, std::string_view to) {
    ByteMap map{};
    for (std::size_t b = 0; b < map.size(); ++b) map[b] = static_cast<unsigned char>(b);
    for (std::size_t j = 0; j < from.size(); ++j) {
        map[static_cast<unsigned char>(from[j])] = static_cast<unsigned char>(to[j]);
    }
    return map;
}

const ByteMap kDecode = MakeSubstitution(CodeAlphabet, PlainAlphabet);
const ByteMap kEncode = MakeSubstitution(PlainAlphabet, CodeAlphabet);

// Masking and unmasking are the same XOR; position 1 (index 0) stays.
void ApplyMask(std::string& line) {
    std::size_t key = 2 % LineKey.size();  // (i mod 26) + 1, counted from 0, for i = 2
    for (std::size_t i = 1; i < line.size(); ++i) {
        line[i] = static_cast<char>(line[i] ^ LineKey[key]);
        if (++key == LineKey.size()) key = 0;
    }
}

void Substitute(std::string& line, const ByteMap& map) {
    for (char& c : line) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
}

}  // namespace

std::string DecodeDataLine(std::string_view stored) {
    // Reversal comes first, so the unmasked first byte is the stored line's last byte.
    std::string line(stored.rbegin(), stored.rend());
    ApplyMask(line);
    Substitute(line, kDecode);
    return line;
}

std::string EncodePlainLine(std::string_view plain) {
    std::string line(plain);
    Substitute(line, kEncode);
    ApplyMask(line);
    std::reverse(line.begin(), line.end());
    return line;
}

}  // namespace lusaflex::engine
