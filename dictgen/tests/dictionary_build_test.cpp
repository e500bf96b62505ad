/*
 * Tests BuildEntries, which turns a conjugator and a set of verbs into dictionary entries whose
 * order decides which verb a form shared by several verbs leads to. SmallDictionary builds and
 * writes one dictionary per suite and reads words back through VerbShownFor. The other tests read
 * the entry order and the extra keys under different WordEvidence: prose counts, an older word
 * list, European infinitives, and verbs known only from a prefix rule. It ends with
 * LostCommonVerbs, which reports each common verb that went missing and why.
 */
#include "dictionary_build.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
    // The objects are built once and shared by every test of the suite; TearDownTestSuite removes
    // the directory and frees them.
    static void SetUpTestSuite() {
        dir_ = new fs::path(fs::temp_directory_path() /
                            ("dictgen-dict-" + std::to_string(::getpid())));
        fs::create_directories(*dir_);
        // built_ must exist before report_, since the writer is given built_->entries.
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
    // One written line per verb: 16 verbs give 16 lines.
    EXPECT_EQ(report_->lines, kVerbs.size());
    // Each infinitive must lead back to its own line.
    for (const auto& verb : kVerbs) EXPECT_EQ(VerbShownFor(dir_->string(), verb), verb);
}

TEST_F(SmallDictionary, SharedFormsGoToTheIrregularVerbFirst) {
    struct Case {
        const char* word;
        const char* verb;
    };
    // Each word is a form of one or more of kVerbs. The expected verb is the one whose line the
    // index must give, and the query in capitals, "CANTO", must still reach cantar.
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
    // A word that is no form of any listed verb has no index record.
    EXPECT_EQ(VerbShownFor(dir_->string(), "casa"), std::nullopt);
}

// Building the same input again into a subdirectory must give byte-identical pldef and lsfbase, so
// nothing in the build may depend on an unordered iteration.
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
    // "xyz" goes to unconjugated with no entry, while cantar still gets its one entry.
    auto built = BuildEntries(TestConjugator(), {"cantar", "xyz"});
    ASSERT_EQ(built.unconjugated.size(), 1u);
    EXPECT_EQ(built.unconjugated[0].verb, "xyz");
    EXPECT_EQ(built.entries.size(), 1u);
}

TEST(BuildEntries, APreferenceForAFormTheVerbLacksIsADataError) {
    Paradigms paradigms = LoadParadigms(DataDir());
    // preferredVerb names the verb a form should go to; cantamos is no form of criar, so building
    // with both verbs throws.
    paradigms.preferredVerb["cantamos"] = "criar";
    Conjugator conjugator(std::move(paradigms));
    EXPECT_THROW(BuildEntries(conjugator, {"cantar", "criar"}), std::runtime_error);
    EXPECT_NO_THROW(BuildEntries(conjugator, {"cantar"}));  // criar absent: nothing to move
}

// The verbs of the entries in the order the writer sees them.
std::vector<std::string> VerbOrder(const DictionaryEntries& built) {
    std::vector<std::string> verbs;
    // The verb is the text before the first space; a line with no space is returned whole, since
    // find gives npos.
    for (const auto& e : built.entries) verbs.push_back(e.line.substr(0, e.line.find(' ')));
    return verbs;
}

bool HasKey(const DictionaryEntries& built, const std::string& verb, const std::string& key) {
    // Only the first entry whose line starts with verb plus a space is checked, so "ser" never
    // matches a line starting "serrar". The function returns false when no entry matches.
    for (const auto& e : built.entries)
        if (e.line.starts_with(verb + " "))
            return std::find(e.extraKeys.begin(), e.extraKeys.end(), key) != e.extraKeys.end();
    return false;
}

TEST(BuildEntries, TheVerbRealProseUsesMoreComesFirst) {
    // segue is a form of both; without counts segar wins alphabetically.
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"segar", "seguir"})),
              (std::vector<std::string>{"segar", "seguir"}));
    WordEvidence evidence;
    // seguiu belongs only to seguir, segou only to segar, and segue to both. Counting only
    // unshared forms gives 7 to 1, so seguir moves first.
    evidence.counts = {{"seguiu", 7}, {"segue", 500}, {"segou", 1}};
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"segar", "seguir"}, evidence)),
              (std::vector<std::string>{"seguir", "segar"}));
    // A shared form's count says nothing about which verb it is.
    evidence.counts = {{"segue", 500}, {"segou", 1}};
    // With seguiu gone, the shared segue's 500 is ignored, and the order stays the one with no
    // counts.
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"segar", "seguir"}, evidence)),
              (std::vector<std::string>{"segar", "seguir"}));
}

TEST(BuildEntries, WhereProseIsSilentAVerbTheOlderWordListKnowsComesFirst) {
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"lambar", "lamber"})),
              (std::vector<std::string>{"lambar", "lamber"}));
    WordEvidence evidence;
    // With no prose counts, being in the older list is enough to move lamber ahead of lambar.
    evidence.oldWords = {"lamber"};
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"lambar", "lamber"}, evidence)),
              (std::vector<std::string>{"lamber", "lambar"}));
}

TEST(BuildEntries, AVerbOnlyAPrefixRuleFormsNeverComesBeforeABaseVerbThatIsKnown) {
    WordEvidence evidence;
    // acabar has prose counts but is marked prefixOnly; caber, known only from the older list,
    // still comes first.
    evidence.counts = {{"acabou", 900}, {"acabar", 900}};
    evidence.prefixOnly = {"acabar"};
    evidence.oldWords = {"caber"};
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"acabar", "caber"}, evidence)),
              (std::vector<std::string>{"caber", "acabar"}));
}

TEST(BuildEntries, AVerbNoProseAndNoSecondListKnowsNeverTakesAKnownVerbsForms) {
    // desfaçar is an entry of the word list, desfazer only its prefix rule's;
    // prose or a second list knows desfazer alone, so desfaça opens it.
    const auto evidenceFrom = [](const char* source) {
        // Each source name adds one kind of evidence on top of prefixOnly; "" adds none. Wrapping
        // the literal in std::string compares text, not pointers.
        WordEvidence evidence;
        evidence.prefixOnly = {"desfazer"};
        if (source == std::string("prose")) evidence.counts = {{"desfaz", 19}};
        if (source == std::string("older list")) evidence.oldWords = {"desfazer"};
        if (source == std::string("European list")) evidence.europeanInfinitives = {"desfazer"};
        return evidence;
    };
    for (const char* source : {"prose", "older list", "European list"}) {
        const DictionaryEntries built =
            BuildEntries(TestConjugator(), {"desfaçar", "desfazer"}, evidenceFrom(source));
        EXPECT_EQ(VerbOrder(built), (std::vector<std::string>{"desfazer", "desfaçar"})) << source;
        // Being ordered second does not take desfaça away from desfaçar's extra keys.
        EXPECT_TRUE(HasKey(built, "desfaçar", "desfaça")) << source;  // still one of its owners
    }
    // Where nothing knows either, the word list's entry still comes first.
    EXPECT_EQ(VerbOrder(BuildEntries(TestConjugator(), {"desfaçar", "desfazer"}, evidenceFrom(""))),
              (std::vector<std::string>{"desfaçar", "desfazer"}));
}

TEST(BuildEntries, SpellingsNotOfTodayNeverTakeAnotherVerbsRealForm) {
    WordEvidence evidence;
    // fara: fará typed without its accent, and farar's own present.
    EXPECT_TRUE(HasKey(BuildEntries(TestConjugator(), {"fazer"}, evidence), "fazer", "fara"));
    // Alone, fazer keeps "fara" as an unaccented key. With farar built too, the real form goes to
    // farar and fazer loses it.
    const auto both = BuildEntries(TestConjugator(), {"fazer", "farar"}, evidence);
    EXPECT_FALSE(HasKey(both, "fazer", "fara"));
    EXPECT_TRUE(HasKey(both, "farar", "fara"));
}

TEST(BuildEntries, AWordOfItsOwnIsNoMistypedForm) {
    WordEvidence evidence;
    EXPECT_TRUE(HasKey(BuildEntries(TestConjugator(), {"estar"}, evidence), "estar", "esta"));
    // Once "esta" is an older-list word of its own, it no longer counts as estar's unaccented
    // form.
    evidence.oldWords = {"esta", "estê"};
    const auto built = BuildEntries(TestConjugator(), {"estar", "pôr"}, evidence);
    EXPECT_FALSE(HasKey(built, "estar", "esta"));
    // A stem before a hyphen is in the word list too; only a frequent word
    // keeps it out (por, the preposition; já, not jaz's stem), never for the
    // infinitive's own stem (pô).
    evidence.oldWords = {"por", "pô", "já"};
    // Counts decide which listed stems are refused: por at 6000 and já at 900 are refused, while
    // pô stays because it is pôr's own infinitive stem.
    evidence.counts = {{"por", 6000}, {"pô", 40}, {"já", 900}};
    const auto stems = BuildEntries(TestConjugator(), {"pôr", "jazer"}, evidence);
    EXPECT_TRUE(HasKey(stems, "pôr", "pô"));
    EXPECT_FALSE(HasKey(stems, "pôr", "por"));
    EXPECT_FALSE(HasKey(stems, "jazer", "já"));
    EXPECT_FALSE(HasKey(stems, "jazer", "ja"));
}

TEST(BuildEntries, EachExtraKeyIsCountedUnderItsKind) {
    WordEvidence evidence;
    evidence.oldWords = {"agüentar"};
    const auto built = BuildEntries(TestConjugator(), {"aguentar", "fazer"}, evidence);
    std::map<std::string, KeyKind> kinds;
    for (std::size_t e = 0; e < built.entries.size(); ++e) {
        // keyKinds runs parallel to extraKeys: entry e's key k has kind keyKinds[e][k].
        ASSERT_EQ(built.keyKinds[e].size(), built.entries[e].extraKeys.size());
        // kinds is keyed by text, so the final check compares keysOfKind's total with the number
        // of distinct extra keys.
        for (std::size_t k = 0; k < built.keyKinds[e].size(); ++k)
            kinds[built.entries[e].extraKeys[k]] = built.keyKinds[e][k];
    }
    EXPECT_EQ(kinds.at("fizemos"), KeyKind::Form);
    EXPECT_EQ(kinds.at("feitas"), KeyKind::ParticipleInflection);
    EXPECT_EQ(kinds.at("fazê"), KeyKind::CliticStem);
    // "fizessemos" is "fizéssemos" written without its accent.
    EXPECT_EQ(kinds.at("fizessemos"), KeyKind::Unaccented);
    EXPECT_EQ(kinds.at("agüentar"), KeyKind::Pre1990);
    std::size_t total = 0;
    for (std::size_t n : built.keysOfKind) total += n;
    EXPECT_EQ(total, kinds.size());
}

TEST(LostCommonVerbs, NamesEachWayACommonVerbCanGoMissing) {
    DictionaryEntries built;
    built.unconjugated.push_back({"ter", "sem classe"});
    engine::WriteReport report;
    report.refused.push_back({"ser", "byte 13"});
    report.refused.push_back({"raro", "byte 13"});
    // ser is refused by the writer, ter is unconjugated, and ir is in the first set but not the
    // second. cantar is stored, and the refused "raro" is no common verb, so neither is reported.
    // The result follows the first set's order.
    auto lost = LostCommonVerbs({"ser", "ter", "ir", "cantar"}, {"ser", "ter", "cantar", "raro"},
                                built, report);
    std::vector<std::string> verbs;
    for (const auto& p : lost) verbs.push_back(p.verb);
    EXPECT_EQ(verbs, (std::vector<std::string>{"ser", "ter", "ir"}));
}

}  // namespace
}  // namespace lusaflex::dictgen
