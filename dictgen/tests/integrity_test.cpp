// Every verb of the inventory gets a whole line in the shipped layout.
#include <gtest/gtest.h>

#include <sstream>

#include "inventory.h"
#include "plain_line.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

// Splitting on whitespace hides doubled spaces, so the test checks "  " separately on the raw
// line.
std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Tag positions of the layout, with how many forms follow each.
const std::vector<std::pair<std::string, int>> kTags = {
    {"xmi", 0}, {"xp", 6},  {"xpi", 6}, {"xpp", 6}, {"xpmqp", 6}, {"xfpr", 6},
    {"xfp", 6}, {"xs", 0},  {"xp", 6},  {"xpi", 6}, {"xf", 6},    {"xi", 0},
    {"xa", 5},  {"xfn", 0}, {"xip", 6}, {"xg", 1}};

// The test is skipped when the pt_BR hunspell dictionary is missing.
TEST(Integrity, EveryInventoryVerbHasAFullLine) {
    if (!HaveHunspell()) GTEST_SKIP() << "sem o dicionário pt_BR do hunspell";
    auto verbs = BuildInventory(HunspellDic(), HunspellAff(), LoadInventoryData(DataDir()));
    std::size_t failures = 0;
    for (const auto& verb : verbs) {
        std::string line;
        try {
            line = PlainLine(TestConjugator().Conjugate(verb));
        } catch (const std::exception& e) {
            ADD_FAILURE() << verb << ": " << e.what();
            // After more than 20 failures the test stops, so one systematic fault cannot flood the
            // output.
            if (++failures > 20) return;
            continue;
        }
        auto tokens = Tokens(line);
        bool ok = tokens.size() >= 85 && tokens.size() <= 100 && tokens[0] == verb &&
                  line.find("  ") == std::string::npos;
        std::size_t at = 1;
        // Each tag must stand at `at`, which then skips the tag and its forms. From 1, "xmi" with
        // 0 forms leads to 2, and "xp" with 6 forms leads to 9.
        for (const auto& [tag, count] : kTags) {
            if (!ok || at >= tokens.size() || tokens[at] != tag) {
                ok = false;
                break;
            }
            at += 1 + count;
        }
        // After the last tag must come "xpa" and at least one more token.
        ok = ok && at + 1 < tokens.size() && tokens[at] == "xpa";
        // Any ASCII digit or capital in any token fails the line; bytes above 127 pass.
        for (const auto& t : tokens)
            for (unsigned char c : t) ok = ok && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z');
        if (!ok) {
            ADD_FAILURE() << "linha malformada: " << line;
            if (++failures > 20) return;
        }
    }
}

}  // namespace
}  // namespace lusaflex::dictgen
