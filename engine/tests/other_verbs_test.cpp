// A form of several verbs: the third file ploutros, found by a lower-bound
// search, its verbs named under the title, and every damage of it shown as
// the conjugation without that line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_damage.h"
#include "engine/dictionary_writer.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "engine/tests/damaged_dictionaries.h"
#include "engine/tests/layout_text.h"
#include "engine/tests/temp_dir.h"

namespace lusaflex::engine {
namespace {

using namespace testing;

// "number:key" of each record found.
std::vector<std::string> Found(const std::vector<FoundRecord>& found) {
    // Keeps each found record's number and verb in the order found, so a test sees both which
    // records came back and in what order. RecordVerb is dereferenced, so every record found must
    // have a star.
    std::vector<std::string> keys;
    for (const FoundRecord& f : found) {
        keys.push_back(std::to_string(f.number) + ":" + *RecordVerb(f.record.view()));
    }
    return keys;
}

TEST(SearchAll, FindsEveryRecordOfARepeatedKeyWhereverItStands) {
    TempDir dir;
    // Nine sorted records in which aa, cc and ee repeat, with the repeats at the start, in the
    // middle and at the end of the file.
    const char* keys[] = {"aa", "aa", "bb", "cc", "cc", "cc", "dd", "ee", "ee"};
    std::string bytes;
    for (const char* key : keys) bytes += Record(key, "1");
    dir.Write("ploutros", bytes + "ee   *1");  // the fragment is never read
    const IndexFile index(dir.File("ploutros"));
    using V = std::vector<std::string>;
    EXPECT_EQ(Found(SearchAll(index, "aa")), (V{"1:aa", "2:aa"}));
    EXPECT_EQ(Found(SearchAll(index, "bb")), (V{"3:bb"}));
    EXPECT_EQ(Found(SearchAll(index, "cc")), (V{"4:cc", "5:cc", "6:cc"}));
    EXPECT_EQ(Found(SearchAll(index, "ee")), (V{"8:ee", "9:ee"}));
    // Prefixes, extensions, gaps between keys, a word past the last key and the empty key all find
    // nothing.
    for (const char* absent : {"a", "ab", "c", "ccc", "de", "zz", ""}) {
        EXPECT_TRUE(SearchAll(index, absent).empty()) << absent;
    }
    // A missing file counts as an empty index, so the search finds nothing instead of failing.
    EXPECT_TRUE(SearchAll(IndexFile(dir.File("missing")), "aa").empty());
}

TEST(SearchAll, ReadsALowerBoundSearchAndTheRunAfterIt) {
    TempDir dir;
    std::string bytes;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        std::string key = "k";
        // Builds k followed by the decimal digits of i spelled as the letters a to j, in order:
        // each digit is inserted at position 1 as the number is divided, so 123 becomes kbcd. For
        // i = 0 the size check makes the key ka.
        for (int n = i; n > 0 || key.size() == 1; n /= 10)
            key.insert(1, 1, static_cast<char>('a' + n % 10));
        // Every fifth key three times over.
        for (int copy = 0; copy < (i % 5 == 0 ? 3 : 1); ++copy) keys.push_back(key);
    }
    // The search relies on key order, so the keys are sorted. 200 keys appear three times and 800
    // once, 1400 records in all.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) bytes += Record(key, "1");
    dir.Write("ploutros", bytes);
    const IndexFile index(dir.File("ploutros"));
    const auto records = static_cast<double>(keys.size());
    // ceil(log2(1401)) = 11 reads for the lower bound. The check adds one read per record found
    // and one more for the record that ends the run.
    const auto bound = static_cast<std::uint64_t>(std::ceil(std::log2(records + 1)));
    for (const std::string& key : std::set<std::string>(keys.begin(), keys.end())) {
        const std::uint64_t before = index.reads();
        const auto found = SearchAll(index, key);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(std::count(keys.begin(), keys.end(), key)))
            << key;
        ASSERT_LE(index.reads() - before, bound + found.size() + 1) << key;
    }
}

TEST(SearchAll, ARecordWithoutStarIsDamage) {
    TempDir dir;
    // The middle one of three records has no star; the search for bb meets it, cannot tell which
    // way to go and throws.
    dir.Write("ploutros", Record("aa", "1") + std::string(30, 'x') + Record("cc", "1"));
    EXPECT_THROW(SearchAll(IndexFile(dir.File("ploutros")), "bb"), DictionaryDamage);
}

using Roles = std::vector<LineRole>;

// Fixture that also opens the third file ploutros; Show keeps the last layout so that ShownRoles
// can report its roles.
class OtherVerbsTest : public ::testing::Test {
  protected:
    void Build(const std::vector<PlainEntry>& entries) {
        ASSERT_TRUE(WriteDictionary(entries, dir.path().string()).refused.empty());
        Open();
    }
    void Open() {
        dictionary.OpenIndex(dir.File("pldef"));
        dictionary.OpenData(dir.File("lsfbase"));
        dictionary.OpenOthers(dir.File("ploutros"));
    }
    std::string Show(const LookupAnswer& answer, std::size_t shown = 0) {
        layout = LayOutAnswer(answer, shown);
        return LaidOutText(layout);
    }
    std::string LookUp(std::string_view word) { return Show(AnswerLookup(dictionary, word)); }
    // The roles of the lines shown last, top to bottom.
    Roles ShownRoles() const {
        Roles roles;
        for (const LaidOutLine& line : layout.lines) roles.push_back(line.role);
        return roles;
    }

    TempDir dir;
    Dictionary dictionary;
    AnswerLayout layout;
};

// fui is a key of three verbs, foi of two and é of ser alone, so one dictionary serves the one-,
// two- and three-verb cases.
const std::vector<PlainEntry> kFuiVerbs = {
    {"ser xp sou és é", {"fui", "foi", "é"}},
    {"ir xp vou vais vai", {"fui", "foi"}},
    {"fuir xp fuo", {"fui"}},
};

TEST_F(OtherVerbsTest, AFormOfSeveralVerbsNamesTheOthersUnderTheTitle) {
    Build(kFuiVerbs);
    const LookupAnswer answer = AnswerLookup(dictionary, "fui");
    ASSERT_EQ(answer.kind, LookupAnswer::Kind::Found);
    ASSERT_EQ(answer.verbs.size(), 3u);
    EXPECT_FALSE(answer.damage.has_value());
    // ser is shown first, with the other two joined by commas on one line.
    EXPECT_EQ(Show(answer),
              "Verbo conjugado: SER\nTambém forma de: IR, FUIR\nPresente\nsou és é\n");

    EXPECT_EQ(ShownRoles(),
              (Roles{LineRole::Title, LineRole::OtherVerbs, LineRole::Tense, LineRole::Text}));

    // From the entry as typed, as the tool and the first show of the window.
    EXPECT_EQ(LookUp("FUI"),
              "Verbo conjugado: SER\nTambém forma de: IR, FUIR\nPresente\nsou és é\n");
}

TEST_F(OtherVerbsTest, EachVerbInTurnNamesTheOthersStartingWithTheNext) {
    Build(kFuiVerbs);
    const LookupAnswer answer = AnswerLookup(dictionary, "fui");
    // Showing verb 1 lists the others from the next one round to the start: FUIR, then SER.
    EXPECT_EQ(Show(answer, 1),
              "Verbo conjugado: IR\nTambém forma de: FUIR, SER\nPresente\nvou vais vai\n");
    EXPECT_EQ(Show(answer, 2), "Verbo conjugado: FUIR\nTambém forma de: SER, IR\nPresente\nfuo\n");
    EXPECT_EQ(Show(answer, 3), Show(answer, 0));  // after the last, the first again
    // Two verbs: each names the other.
    const LookupAnswer foi = AnswerLookup(dictionary, "foi");
    ASSERT_EQ(foi.verbs.size(), 2u);
    EXPECT_EQ(Show(foi, 0), "Verbo conjugado: SER\nTambém forma de: IR\nPresente\nsou és é\n");
    EXPECT_EQ(Show(foi, 1), "Verbo conjugado: IR\nTambém forma de: SER\nPresente\nvou vais vai\n");
}

TEST_F(OtherVerbsTest, AFormOfOneVerbAndAReportHaveNoSuchLine) {
    Build(kFuiVerbs);
    // ir is found as one verb only, so no others line appears.
    EXPECT_EQ(Show(AnswerLookup(dictionary, "ir")),
              "Verbo conjugado: IR\nPresente\nvou vais vai\n");
    EXPECT_EQ(ShownRoles(), (Roles{LineRole::Title, LineRole::Tense, LineRole::Text}));
    EXPECT_EQ(AnswerLookup(dictionary, "ir").verbs.size(), 1u);
    EXPECT_EQ(Show(AnswerLookup(dictionary, "zebra")),
              "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n");
    // The report's two lines are plain text.
    EXPECT_EQ(ShownRoles(), (Roles{LineRole::Text, LineRole::Text}));
}

TEST_F(OtherVerbsTest, ManyOthersWrapLikeTheFormsOnLinesOfTheirOwnRole) {
    // Four 18-letter verbs share the key comum. "Também forma de: BCDEFGHIJKLMNOPQRS," is 36
    // characters, and the next name would pass the limit, so it wraps onto a second OtherVerbs
    // line.
    std::vector<PlainEntry> entries;
    for (const char* verb :
         {"abcdefghijklmnopqr", "bcdefghijklmnopqrs", "cdefghijklmnopqrst", "defghijklmnopqrstu"}) {
        entries.push_back({std::string(verb) + " xp", {"comum"}});
    }
    Build(entries);
    EXPECT_EQ(Show(AnswerLookup(dictionary, "comum")),
              "Verbo conjugado: ABCDEFGHIJKLMNOPQR\n"
              "Também forma de: BCDEFGHIJKLMNOPQRS,\n"
              "CDEFGHIJKLMNOPQRST, DEFGHIJKLMNOPQRSTU\n"
              "Presente\n");
    EXPECT_EQ(ShownRoles(), (Roles{LineRole::Title, LineRole::OtherVerbs, LineRole::OtherVerbs,
                                   LineRole::Tense}));
}

TEST_F(OtherVerbsTest, WithoutTheThirdFileEverythingIsAsBefore) {
    Build(kFuiVerbs);
    // The same pair beside no third file (an open file cannot be removed on Windows).
    TempDir pair;
    pair.Write("pldef", dir.Read("pldef"));
    pair.Write("lsfbase", dir.Read("lsfbase"));
    Dictionary twoFiles;
    twoFiles.OpenIndex(pair.File("pldef"));
    twoFiles.OpenData(pair.File("lsfbase"));
    // A missing third file is no error when opening; the lookup then sees only ser and notes no
    // damage.
    EXPECT_NO_THROW(twoFiles.OpenOthers(pair.File("ploutros")));
    const LookupAnswer answer = AnswerLookup(twoFiles, "fui");
    EXPECT_EQ(answer.verbs.size(), 1u);
    EXPECT_FALSE(answer.damage.has_value());
    EXPECT_EQ(Show(answer), "Verbo conjugado: SER\nPresente\nsou és é\n");
    // Never opened at all: the same.
    Dictionary unopened;
    unopened.OpenIndex(pair.File("pldef"));
    unopened.OpenData(pair.File("lsfbase"));
    EXPECT_EQ(Show(AnswerLookup(unopened, "fui")), "Verbo conjugado: SER\nPresente\nsou és é\n");
}

TEST_F(OtherVerbsTest, TheRetriedKeyIsTheOneWhoseOthersAreNamed) {
    // fazê is a key of both verbs, so after the retry both are named; Show keeps form lines, so
    // the line for fazê-lo follows the others' line.
    Build({{"fazer xp faço", {"fazê"}}, {"fazar xp fazo", {"fazê"}}});
    EXPECT_EQ(LookUp("fazê-lo"),
              "Verbo conjugado: FAZER\nTambém forma de: FAZAR\nfazê-lo: infinitivo + "
              "o\nPresente\nfaço\n");
}

// What each damaged third file gives: the conjugation, with or without the
// other verbs' line, and whether the lookup noted the damage.
struct OthersRow {
    // The fault's name as OthersFaults lists it, which also names the test case.
    std::string fault;
    bool line;            // the others' line is shown
    bool damage;          // the answer carries the third file's damage
    std::string problem;  // part of the damage's text
};

const std::vector<OthersRow>& OthersRows() {
    // Each row's expectations for looking up ama in the dictionary its fault builds. An empty
    // problem matches any text, and appears only where no damage is expected.
    static const std::vector<OthersRow> rows = {
        {"others-trailing-fragment", true, false, ""},
        {"others-record-without-star", false, true, "registro 1: não tem \"*\""},
        {"others-position-zero", false, true, "registro 2: posição 0 fora de lsfbase"},
        {"others-position-beyond-lsfbase", false, true, "registro 2: posição 91 fora de lsfbase"},
        {"others-position-mid-line", false, true, "posição 33: não é o início de uma linha"},
        {"others-position-of-the-index-line", false, true,
         "registro 1: a linha da posição 1 já foi dada"},
        {"others-line-given-twice", false, true, "registro 2: a linha da posição 27 já foi dada"},
        // A stray key after the right ones leaves them whole.
        {"others-key-not-in-index", true, false, ""},
        // Out of order, the search meets no record of the key: nothing to name.
        {"others-unsorted", false, false, ""},
        {"others-is-a-directory", false, true, "ploutros: não foi aberto"},
        {"others-sparse-2gb", false, true, "não tem \"*\""},
    };
    return rows;
}

// Lets GoogleTest print a row by its fault name.
void PrintTo(const OthersRow& row, std::ostream* os) { *os << row.fault; }

TEST(DamagedOthers, EveryFaultHasItsRow) {
    std::set<std::string> faults, rows;
    // The two name sets must match, so a new fault in OthersFaults needs a row here and every row
    // needs a fault.
    for (const DictionaryFault& fault : OthersFaults()) faults.emplace(fault.name);
    for (const OthersRow& row : OthersRows()) rows.insert(row.fault);
    EXPECT_EQ(faults, rows);
}

TEST(DamagedOthers, TheHealthySetNamesBothOthers) {
    TempDir dir;
    WriteHealthyDictionaryWithOthers(dir);
    Dictionary dictionary;
    // An empty result from OpenDictionary means it reported nothing for the healthy set.
    EXPECT_TRUE(OpenDictionary(dictionary, dir.path().string()).empty());
    // ama is a key of three verbs: AMAR is shown and the other two are named.
    EXPECT_EQ(LaidOutText(LayOutAnswer(AnswerLookup(dictionary, "ama"), 0)),
              "Verbo conjugado: AMAR\nTambém forma de: BEBER, PARTIR\nama: presente do "
              "indicativo, ele\nINDICATIVO\nPresente\namo amas ama\n");
}

class DamagedOthersTest : public ::testing::TestWithParam<OthersRow> {};

TEST_P(DamagedOthersTest, NeverBlocksTheLookup) {
    const OthersRow& row = GetParam();
    TempDir dir;
    FindOthersFault(row.fault).make(dir);
    Dictionary dictionary;
    dictionary.OpenIndex(dir.File("pldef"));
    dictionary.OpenData(dir.File("lsfbase"));
    // Opening the damaged third file may or may not throw; when it throws, the message must name
    // the file's path.
    try {
        dictionary.OpenOthers(dir.File("ploutros"));
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(dir.File("ploutros")), std::string::npos)
            << error.what();
    }
    LookupAnswer answer;
    // Whatever the fault, the lookup must answer Found without throwing.
    ASSERT_NO_THROW(answer = AnswerLookup(dictionary, "ama"));
    ASSERT_EQ(answer.kind, LookupAnswer::Kind::Found);
    const std::string others = row.line ? "Também forma de: BEBER, PARTIR\n" : "";
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 0)),
              "Verbo conjugado: AMAR\n" + others +
                  "ama: presente do indicativo, ele\nINDICATIVO\nPresente\namo amas ama\n");
    // Checks whether the damage was noted and, if so, that its text holds the row's problem.
    EXPECT_EQ(answer.damage.has_value(), row.damage);
    if (answer.damage) {
        EXPECT_NE(std::string(answer.damage->what()).find(row.problem), std::string::npos)
            << answer.damage->what();
    }
    // Start-up opens the pair all the same and reports nothing.
    Dictionary opened;
    EXPECT_TRUE(OpenDictionary(opened, dir.path().string()).empty());
    // Words of one verb are untouched.
    ASSERT_NO_THROW(answer = AnswerLookup(dictionary, "beber"));
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 0)),
              "Verbo conjugado: BEBER\nINDICATIVO\nPresente\nbebo bebes bebe\n");
}

// Each row becomes a case named after its fault, with hyphens turned into underscores, since
// GoogleTest accepts only letters, digits and underscores in names.
INSTANTIATE_TEST_SUITE_P(Faults, DamagedOthersTest, ::testing::ValuesIn(OthersRows()),
                         [](const ::testing::TestParamInfo<OthersRow>& info) {
                             std::string name;
                             for (const char c : info.param.fault) name += c == '-' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace lusaflex::engine
