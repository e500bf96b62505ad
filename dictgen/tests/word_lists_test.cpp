/*
 * Tests the word-file loaders on small files written into a temporary directory for each process.
 * LoadWordCounts must skip # comments and empty lines, accept CR LF endings, and throw a DataError
 * that names the path and line of a bad line. LoadWordList must keep lower-case words only and
 * throw for a missing file or an invalid byte.
 */
#include "word_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data_file.h"

namespace lusaflex::dictgen {
namespace {

namespace fs = std::filesystem;

class WordFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs of this binary apart. SetUp recreates the directory
        // before each test and TearDown deletes it with every file in it, so names reused by
        // Write, such as bad.txt, never meet a stale file from another test.
        dir_ = fs::temp_directory_path() / ("dictgen-words-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST_F(WordFiles, CountsAreReadAndCommentsSkipped) {
    auto counts = LoadWordCounts(Write("f.txt", "# fonte\nde 80\nfará 3\r\n\nsão 12\n"));
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.at("fará"), 3u);
    EXPECT_EQ(counts.at("são"), 12u);
}

TEST_F(WordFiles, AMalformedCountNamesItsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text shows one kind of bad line: a missing count, a count that is not a number, an
    // extra field, an empty word, a repeated word (reported on its second line) and an invalid
    // byte. The search needs the path immediately followed by ":line: message", so the message
    // must start with the path exactly as it was passed.
    for (const Case& c :
         {Case{"de 1\nfará\n", ":2: esperado"}, Case{"de x\n", ":1: esperado"},
          Case{"de 1 2\n", ":1: esperado"}, Case{" 4\n", ":1: esperado"},
          Case{"de 1\nde 2\n", ":2: palavra repetida: de"}, Case{"fa\xFF 1\n", ":1: esperado"}}) {
        const std::string path = Write("bad.txt", c.text);
        try {
            LoadWordCounts(path);
            ADD_FAILURE() << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path + c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(WordFiles, AWordListKeepsLowerCaseWordsOnly) {
    auto words = LoadWordList(Write("w", "agüentar\nAnhangüera\nvôo\r\n"));
    EXPECT_EQ(words, (WordSet{"agüentar", "vôo"}));
    EXPECT_THROW(LoadWordList((dir_ / "nada").string()), std::runtime_error);
    EXPECT_THROW(LoadWordList(Write("bin", "a\xFF\n")), std::runtime_error);
}

}  // namespace
}  // namespace lusaflex::dictgen
