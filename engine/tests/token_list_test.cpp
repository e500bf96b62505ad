/*
 * Checks that SplitTokens breaks a line at every single blank into lower-case tokens stored from
 * slot 1, and keeps at most 100 of them. It also checks that CountTokens reports the count without
 * that cap.
 */
#include "engine/token_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lusaflex::engine {
namespace {

// Copies slots 1..count and skips the unused slot 0.
std::vector<std::string> Tokens(const TokenList& list) {
    return {list.slots.begin() + 1,
            list.slots.begin() + 1 + static_cast<std::ptrdiff_t>(list.count)};
}

TEST(SplitTokens, SplitsAtEveryBlank) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    };
    // An empty line still gives one empty token, and a blank at either end gives an empty token on
    // that side.
    const Case cases[] = {
        {"amar xmi xp amo", {"amar", "xmi", "xp", "amo"}},
        {"amar", {"amar"}},
        {"a  b", {"a", "", "b"}},
        {" a", {"", "a"}},
        {"a ", {"a", ""}},
        {"", {""}},
        {"AMAR Xmi ÁGUA", {"amar", "xmi", "água"}},
    };
    for (const Case& c : cases) {
        const TokenList list = SplitTokens(c.line);
        EXPECT_EQ(Tokens(list), c.tokens) << '"' << c.line << '"';
        EXPECT_TRUE(list.slots[0].empty());
    }
}

std::string Numbered(int count) {
    std::string line = "t1";
    for (int i = 2; i <= count; ++i) line += " t" + std::to_string(i);
    return line;
}

TEST(SplitTokens, FillsAllHundredSlotsAndDropsTokensBeyond) {
    const TokenList full = SplitTokens(Numbered(100));
    EXPECT_EQ(full.count, 100u);
    EXPECT_EQ(full[100], "t100");

    const TokenList over = SplitTokens(Numbered(150));
    EXPECT_EQ(over.count, 100u);
    EXPECT_EQ(over[100], "t100");
    // CountTokens counts blanks plus one, so it sees all 150 tokens even though the list kept only
    // 100.
    EXPECT_EQ(CountTokens(Numbered(150)), 150u);
}

}  // namespace
}  // namespace lusaflex::engine
