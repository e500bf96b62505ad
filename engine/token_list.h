#pragma once
// The tokens of one plain line: token 1 is the verb, then tags and forms.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lusaflex::engine {

struct TokenList {
    static constexpr std::size_t kCapacity = 100;
    // Slots 1..count hold the tokens (UTF-8, lower case); slot 0 is never used.
    std::array<std::string, kCapacity + 1> slots;
    std::size_t count = 0;

    const std::string& operator[](std::size_t i) const { return slots[i]; }
};

// Splits at every blank; adjacent blanks give empty tokens. Tokens past the
// 100th are dropped: the table has 100 slots and nothing is written beyond.
TokenList SplitTokens(std::string_view plainUtf8);

// How many tokens SplitTokens would find, without the limit.
std::size_t CountTokens(std::string_view plain);

}  // namespace lusaflex::engine
