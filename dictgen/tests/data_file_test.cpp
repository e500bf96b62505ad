/*
 * Tests ParseDataText, which splits a text into blocks of fields, and checks that its errors begin
 * with "file:line:". It then loads LoadParadigms from a temporary copy of the real tables with
 * faulty text appended, and checks that the error points at that text. Fields that come before any
 * header form a block of their own, and a header's "key=value" and bare words become its
 * attributes. Some faults surface only when a verb is conjugated, not when the tables are loaded.
 */
#include "data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "paradigms.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

TEST(DataFile, ReadsHeadersFieldsAndComments) {
    auto file = ParseDataText("t.txt",
                              "acento: a=b   # comentário\n"
                              "\n"
                              "[classe ar termina=ar auto]\n"
                              "alternancia e>i p1 s: sentir mentir\n");
    // The field above the first header makes block 0, so one header yields two blocks.
    ASSERT_EQ(file.blocks.size(), 2u);
    EXPECT_EQ(file.blocks[0].fields.at(0).values, std::vector<std::string>{"a=b"});
    const auto& block = file.blocks[1];
    EXPECT_EQ(block.kind, "classe");
    EXPECT_EQ(block.name, "ar");
    EXPECT_EQ(block.attrs.at("termina"), "ar");
    EXPECT_TRUE(block.attrs.count("auto"));
    const auto& field = block.fields.at(0);
    EXPECT_EQ(field.line, 4);
    EXPECT_EQ(field.key, "alternancia");
    // Words between the key and ':' are params, and the words after ':' are values.
    EXPECT_EQ(field.params, (std::vector<std::string>{"e>i", "p1", "s"}));
    EXPECT_EQ(field.values, (std::vector<std::string>{"sentir", "mentir"}));
}

TEST(DataFile, ErrorsNameFileAndLine) {
    struct Bad {
        const char* text;
        const char* where;
    };
    for (const Bad& bad : {Bad{"ok: a\nsem dois pontos\n", "t.txt:2: linha sem ':'"},
                           Bad{"\n\n[classe ar\n", "t.txt:3: cabeçalho sem ']'"},
                           Bad{"[classe ar a=1 a=2]\n", "t.txt:1: atributo repetido"},
                           Bad{"[]\n", "t.txt:1: cabeçalho vazio"},
                           Bad{"a: b\nc: d\xE9\n", "t.txt:2: texto que não é UTF-8"}}) {
        try {
            ParseDataText("t.txt", bad.text);
            ADD_FAILURE() << "aceitou: " << bad.text;
        } catch (const DataError& e) {
            // rfind(where, 0) == 0 means the message starts with the exact "t.txt:N: text" prefix,
            // not just contains it.
            EXPECT_EQ(std::string(e.what()).rfind(bad.where, 0), 0u) << e.what();
        }
    }
}

// A copy of the real tables with one file replaced, to see that loading
// points at the faulty line.
class BrokenTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the test name keep each test's directory apart, and
        // overwrite_existing lets SetUp run again over a directory that already exists.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("dictgen-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        for (const char* name : {"classes.txt", "irregular.txt", "lexicon.txt", "inventory.txt"})
            std::filesystem::copy_file(DataDir() + "/" + name, dir_ / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Opening in append mode keeps the copied lines, so the appended text's line numbers follow
    // the file's existing line count.
    void Append(const char* name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::app) << text;
    }
    // Returns the DataError message, or an empty string when loading succeeds. Other exception
    // types pass through to the test.
    std::string LoadError() {
        try {
            LoadParadigms(dir_.string());
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
    int LineCount(const char* name) {
        std::ifstream in(dir_ / name);
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
    std::filesystem::path dir_;
};

TEST_F(BrokenTables, WrongNumberOfFormsIsReportedAtItsLine) {
    // If irregular.txt has N lines ending in a newline, the appended "\n" is line N+1, the header
    // is N+2 and the two-form "pres" field is N+3. That is line + 1.
    int line = LineCount("irregular.txt") + 2;
    Append("irregular.txt", "\n[verbo fingir]\npres: finjo finges\n");
    std::string error = LoadError();
    EXPECT_NE(error.find("irregular.txt:" + std::to_string(line + 1) + ":"), std::string::npos)
        << error;
    EXPECT_NE(error.find("6 formas"), std::string::npos) << error;
}

TEST_F(BrokenTables, UnknownTenseAndUnknownClassAreReported) {
    Append("lexicon.txt", "classe inexistente: cantar\n");
    EXPECT_NE(LoadError().find("lexicon.txt:"), std::string::npos);
    // Running SetUp again recopies every table over the old files, dropping the lexicon line
    // appended above, so only the classes.txt change is loaded next.
    SetUp();
    Append("classes.txt", "[classe nova termina=ir base=ir]\nfuturo: a b c d e f\n");
    EXPECT_NE(LoadError().find("tempo desconhecido: futuro"), std::string::npos);
}

TEST_F(BrokenTables, VerbListedTwiceIsRefused) {
    // The expected message shows the appended line duplicates falir's existing lexicon entry.
    Append("lexicon.txt", "defectivo sem-p1: falir\n");
    EXPECT_NE(LoadError().find("verbo já listado: falir"), std::string::npos);
}

TEST_F(BrokenTables, AlternationOnAVowelTheStemLacksFailsForThatVerb) {
    Append("lexicon.txt", "alternancia o>u p1 s: partir\n");
    // Loading accepts the bad alternation; only conjugating partir must throw a runtime_error that
    // names the verb.
    Conjugator conjugator(LoadParadigms(dir_.string()));
    try {
        conjugator.Conjugate("partir");
        ADD_FAILURE() << "conjugou partir com alternância impossível";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("partir"), std::string::npos);
    }
}

TEST(Conjugator, RefusesWordsNoClassConjugates) {
    // Both a word of no class and the empty string are refused with invalid_argument.
    EXPECT_THROW(TestConjugator().Conjugate("casa"), std::invalid_argument);
    EXPECT_THROW(TestConjugator().Conjugate(""), std::invalid_argument);
}

}  // namespace
}  // namespace lusaflex::dictgen
