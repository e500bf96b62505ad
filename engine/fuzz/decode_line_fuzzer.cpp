// Arbitrary bytes as a stored data line: decoded, converted, split into tokens
// and laid out. The same bytes taken as a plain line must survive the coding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/fuzz/fuzz_support.h"
#include "engine/layout.h"
#include "engine/line_coding.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

using namespace lusaflex::engine;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);

    const std::string plain = DecodeDataLine(bytes);
    Require(plain.size() == bytes.size(), "decoding changed the line's length");
    const std::string utf8 = Cp1252ToUtf8(plain);
    Require(DecodeUtf8(utf8).has_value(), "Windows-1252 text became malformed UTF-8");
    Require(Utf8ToCp1252(utf8) == plain, "Windows-1252 text does not convert back");

    const TokenList tokens = SplitTokens(utf8);
    Require(tokens.count >= 1 && tokens.count <= TokenList::kCapacity,
            "token count out of the table");
    Require(tokens.slots[0].empty(), "slot 0 was written");
    if (CountTokens(utf8) <= TokenList::kCapacity) {
        std::string joined = tokens[1];
        for (std::size_t i = 2; i <= tokens.count; ++i) joined += ' ' + tokens[i];
        Require(joined == LowerCase(utf8), "tokens do not join back into the lower-cased line");
    } else {
        Require(tokens.count == TokenList::kCapacity, "a long line did not fill the table");
    }

    Require(!LayOutConjugation(tokens).lines.empty(), "a found line laid out nothing");

    // Taken as a plain line: whatever holds no code character codes and decodes back.
    if (bytes.find_first_of(CodeAlphabet) == std::string_view::npos) {
        const std::string stored = EncodePlainLine(bytes);
        Require(stored.size() == bytes.size(), "coding changed the line's length");
        Require(DecodeDataLine(stored) == bytes, "coding does not decode back");
    }
    return 0;
}
