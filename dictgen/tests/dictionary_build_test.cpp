#include "dictionary_build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary_lookup.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

namespace fs = std::filesystem;

// Verbs whose forms collide, so the rule that picks one of them shows.
const std::set<std::string> kVerbs = {"ser",    "ir",         "ver",    "vir",    "vender", "fazer",
                                      "cantar", "pôr",        "compor", "manter", "parar",  "ficar",
                                      "prever", "satisfazer", "crer",   "criar"};

class SmallDictionary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(fs::temp_directory_path() /
                            ("dictgen-dict-" + std::to_string(::getpid())));
        fs::create_directories(*dir_);
        built_ = new DictionaryEntries(BuildEntries(TestConjugator(), kVerbs));
        report_ = new engine::WriteReport(engine::WriteDictionary(built_->entries, dir_->string()));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir_);
        delete dir_;
        delete built_;
        delete report_;
    }
    static fs::path* dir_;
    static DictionaryEntries* built_;
    static engine::WriteReport* report_;
};
fs::path* SmallDictionary::dir_ = nullptr;
DictionaryEntries* SmallDictionary::built_ = nullptr;
engine::WriteReport* SmallDictionary::report_ = nullptr;

TEST_F(SmallDictionary, EveryVerbIsStoredAndNothingRefused) {
    EXPECT_TRUE(built_->unconjugated.empty());
    EXPECT_TRUE(report_->refused.empty());
    EXPECT_EQ(report_->lines, kVerbs.size());
    for (const auto& verb : kVerbs) EXPECT_EQ(VerbShownFor(dir_->string(), verb), verb);
}

TEST_F(SmallDictionary, SharedFormsGoToTheIrregularVerbFirst) {
    struct Case {
        const char* word;
        const char* verb;
    };
    for (const Case& c : {Case{"fui", "ser"},
                          Case{"foi", "ser"},
                          Case{"fosse", "ser"},
                          Case{"vimos", "ver"},
                          Case{"vier", "vir"},
                          Case{"vir", "vir"},
                          Case{"vai", "ir"},
                          Case{"fizemos", "fazer"},
                          Case{"cantávamos", "cantar"},
                          Case{"pus", "pôr"},
                          Case{"compôs", "compor"},
                          Case{"mantém", "manter"},
                          Case{"previsto", "prever"},
                          Case{"satisfeito", "satisfazer"},
                          Case{"para", "parar"},
                          Case{"fiquei", "ficar"},
                          Case{"CANTO", "cantar"},
                          Case{"cria", "criar"},
                          Case{"crias", "criar"},
                          Case{"creste", "crer"}})
        EXPECT_EQ(VerbShownFor(dir_->string(), c.word), c.verb) << c.word;
    EXPECT_EQ(VerbShownFor(dir_->string(), "casa"), std::nullopt);
}

TEST_F(SmallDictionary, SameInputGivesTheSameBytes) {
    fs::path again = *dir_ / "again";
    fs::create_directories(again);
    engine::WriteDictionary(BuildEntries(TestConjugator(), kVerbs).entries, again.string());
    for (const char* name : {"pldef", "lsfbase"}) {
        std::ifstream a(*dir_ / name, std::ios::binary), b(again / name, std::ios::binary);
        std::stringstream sa, sb;
        sa << a.rdbuf();
        sb << b.rdbuf();
        EXPECT_EQ(sa.str(), sb.str()) << name;
    }
}

TEST(BuildEntries, ReportsWordsItCannotConjugate) {
    auto built = BuildEntries(TestConjugator(), {"cantar", "xyz"});
    ASSERT_EQ(built.unconjugated.size(), 1u);
    EXPECT_EQ(built.unconjugated[0].verb, "xyz");
    EXPECT_EQ(built.entries.size(), 1u);
}

TEST(BuildEntries, APreferenceForAFormTheVerbLacksIsADataError) {
    Paradigms paradigms = LoadParadigms(DataDir());
    paradigms.preferredVerb["cantamos"] = "criar";
    Conjugator conjugator(std::move(paradigms));
    EXPECT_THROW(BuildEntries(conjugator, {"cantar", "criar"}), std::runtime_error);
    EXPECT_NO_THROW(BuildEntries(conjugator, {"cantar"}));  // criar absent: nothing to move
}

TEST(LostCommonVerbs, NamesEachWayACommonVerbCanGoMissing) {
    DictionaryEntries built;
    built.unconjugated.push_back({"ter", "sem classe"});
    engine::WriteReport report;
    report.refused.push_back({"ser", "byte 13"});
    report.refused.push_back({"raro", "byte 13"});
    auto lost = LostCommonVerbs({"ser", "ter", "ir", "cantar"}, {"ser", "ter", "cantar", "raro"},
                                built, report);
    std::vector<std::string> verbs;
    for (const auto& p : lost) verbs.push_back(p.verb);
    EXPECT_EQ(verbs, (std::vector<std::string>{"ser", "ter", "ir"}));
}

}  // namespace
}  // namespace lusaflex::dictgen
