// Whole lines of a few verbs, one per class of ending, against a reviewed
// golden file; any change to the layout or a paradigm shows here.
#include <gtest/gtest.h>

#include <fstream>

#include "plain_line.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

TEST(GoldenLines, MatchTheReviewedFile) {
    std::ifstream in(std::string(LUSAFLEX_DICTGEN_TESTS_DIR) + "/golden_lines.txt");
    ASSERT_TRUE(in);
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::string verb = line.substr(0, line.find(' '));
        EXPECT_EQ(PlainLine(TestConjugator().Conjugate(verb)), line);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace lusaflex::dictgen
