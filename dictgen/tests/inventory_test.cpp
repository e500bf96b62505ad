#include "inventory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

namespace fs = std::filesystem;

class SmallHunspell : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dictgen-inventory-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Prefix flags as pt_BR writes them: accented capitals, a condition
        // on the first letter, a strip for words starting with h.
        std::ofstream(dir_ / "t.aff")
            << "SET UTF-8\nFLAG UTF-8\n"
               "PFX À Y 3\nPFX À 0 re [^rs]\nPFX À 0 rer r\nPFX À 0 res s\n"
               "PFX Ñ Y 2\nPFX Ñ 0 co [^h]\nPFX Ñ h co h\n"
               "SFX a Y 1\nSFX a ar o ar\n";
        std::ofstream(dir_ / "t.dic") << "8\n"
                                         "cantar/akÀ\n"    // verb, with re-
                                         "rasgar/aÀ\n"     // re- before r doubles it
                                         "habitar/aÑ\n"    // co- drops the h
                                         "cantarolar/k\n"  // enclitic flag only: not a verb here
                                         "casa/BÀ\n"       // noun
                                         "Lamar/a\n"       // proper name
                                         "Ébrar/a\n"       // proper name, accented capital
                                         "vá/f\n";         // verb form, not an infinitive
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SmallHunspell, TakesFlaggedInfinitivesAndTheirPrefixedForms) {
    auto verbs = ReadHunspellVerbs((dir_ / "t.dic").string(), (dir_ / "t.aff").string());
    EXPECT_EQ(verbs, (std::set<std::string>{"cantar", "recantar", "rasgar", "rerrasgar", "habitar",
                                            "coabitar"}));
}

TEST_F(SmallHunspell, OwnListsAddAndRemove) {
    InventoryLists lists{{"precaver"}, {"rerrasgar"}};
    auto verbs = BuildInventory((dir_ / "t.dic").string(), (dir_ / "t.aff").string(), lists);
    EXPECT_TRUE(verbs.count("precaver"));
    EXPECT_FALSE(verbs.count("rerrasgar"));
}

TEST_F(SmallHunspell, MissingFileIsNamed) {
    try {
        ReadHunspellVerbs((dir_ / "nada.dic").string(), (dir_ / "t.aff").string());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nada.dic"), std::string::npos);
    }
}

TEST_F(SmallHunspell, MalformedPrefixRuleIsNamedByLine) {
    std::ofstream(dir_ / "t.aff", std::ios::app) << "PFX Â Y 1\nPFX Â 0\n";
    try {
        ReadHunspellVerbs((dir_ / "t.dic").string(), (dir_ / "t.aff").string());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("t.aff:13"), std::string::npos) << e.what();
    }
}

TEST(RealInventory, HoldsTheVerbsOfThePtBrDictionary) {
    if (!HaveHunspell()) GTEST_SKIP() << "sem o dicionário pt_BR do hunspell";
    auto verbs = BuildInventory(HunspellDic(), HunspellAff(), LoadInventoryData(DataDir()));
    // Far fewer would mean flags or prefixes are being missed.
    EXPECT_GT(verbs.size(), 20000u);
    for (const char* verb :
         {"cantar", "pôr", "compor", "ser", "ir", "refazer", "desfazer", "coabitar", "precaver"})
        EXPECT_TRUE(verbs.count(verb)) << verb;
    for (const char* word : {"por", "casa", "cantarolando"})
        EXPECT_FALSE(verbs.count(word)) << word;
}

}  // namespace
}  // namespace lusaflex::dictgen
