// What a user gets from each damaged dictionary: the files are opened as
// start-up opens them (a failing open is skipped), then words are looked up.
// Nothing may crash, hang or throw; a word the damage does not touch is still
// shown whole.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "engine/tests/damaged_dictionaries.h"
#include "engine/tests/layout_text.h"

namespace lusaflex::engine {
namespace {

using namespace testing;

const std::string kNotFound = "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n";
const std::string kAmar = "Verbo conjugado: AMAR\nINDICATIVO\nPresente\namo amas ama\n";
const std::string kBeber = "Verbo conjugado: BEBER\nINDICATIVO\nPresente\nbebo bebes bebe\n";
const std::string kPartir = "Verbo conjugado: PARTIR\nINDICATIVO\nPresente\nparto partes parte\n";

std::string Damage(const std::string& where, const std::string& problem) {
    return "Dicionário danificado!\n" + where + ":\n" + problem + ".\n";
}

// shown: the pane's whole text, or its beginning when `prefix` is set.
struct Lookup {
    std::string word;
    std::string shown;
    bool prefix = false;
};

struct Row {
    std::string fault;
    std::vector<Lookup> lookups;
    std::set<std::string> openFailures;  // files whose open must fail, naming them
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"empty-index", {{"amar", kNotFound}, {"partir", kNotFound}}, {}},
        {"index-shorter-than-a-record", {{"amar", kNotFound}}, {}},
        {"trailing-fragment",
         {{"amar", kAmar}, {"beber", kBeber}, {"partir", kPartir}, {"zunir", kNotFound}},
         {}},
        // Record 2 is the first probe of every search.
        {"record-without-star",
         {{"amar", Damage("pldef, registro 2", "não tem \"*\"")},
          {"partir", Damage("pldef, registro 2", "não tem \"*\"")}},
         {}},
        {"position-without-digits",
         {{"beber", Damage("pldef, registro 2", "posição 0 fora de lsfbase")},
          {"amar", kAmar},
          {"partir", kPartir}},
         {}},
        {"position-zero",
         {{"beber", Damage("pldef, registro 2", "posição 0 fora de lsfbase")}, {"amar", kAmar}},
         {}},
        {"position-negative",
         {{"beber", Damage("pldef, registro 2", "posição -27 fora de lsfbase")}, {"amar", kAmar}},
         {}},
        {"position-beyond-lsfbase",
         {{"beber", Damage("pldef, registro 2", "posição 91 fora de lsfbase")},
          {"partir", kPartir}},
         {}},
        // Not the tail of another verb's line shown as a conjugation: the position is damage.
        {"position-mid-line",
         {{"beber", Damage("lsfbase, posição 33", "não é o início de uma linha")},
          {"amar", kAmar},
          {"partir", kPartir}},
         {}},
        {"data-without-final-cr", {{"partir", kPartir}, {"amar", kAmar}}, {}},
        // The two bytes garble the end of amar's last form and nothing else.
        {"data-with-nul-and-eof-bytes",
         {{"amar", "Verbo conjugado: AMAR\nINDICATIVO\nPresente\namo amas a", true},
          {"beber", kBeber}},
         {}},
        // The search cannot reach a record that sorts out of place.
        {"unsorted-index", {{"amar", kAmar}, {"beber", kBeber}, {"partir", kNotFound}}, {}},
        // The record the search lands on decides: here the duplicate that leads to beber's line.
        {"duplicate-keys", {{"amar", kBeber}, {"beber", kBeber}}, {}},
        {"missing-lsfbase",
         {{"amar", Damage("lsfbase", "não foi aberto")}, {"zebra", kNotFound}},
         {"lsfbase"}},
        {"missing-pldef", {{"amar", kNotFound}}, {}},
        // An index that is there but cannot be read is not an empty one.
        {"pldef-is-a-directory", {{"amar", Damage("pldef", "não foi aberto")}}, {"pldef"}},
        {"lsfbase-is-a-directory", {{"amar", Damage("lsfbase", "não foi aberto")}}, {"lsfbase"}},
        {"unreadable-files", {{"amar", Damage("pldef", "não foi aberto")}}, {"pldef", "lsfbase"}},
        {"sparse-2gb-lsfbase",
         {{"beber", Damage("lsfbase, posição 99999990", "não é o início de uma linha")},
          {"amar", kAmar},
          {"partir", kPartir}},
         {}},
        {"sparse-2gb-pldef", {{"amar", Damage("pldef, registro 35791394", "não tem \"*\"")}}, {}},
    };
    return rows;
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.fault; }

TEST(DamagedDictionary, HealthyPairIsWhatTheFaultsStartFrom) {
    TempDir dir;
    WriteHealthyDictionary(dir);
    const std::string lsfbase = dir.Read("lsfbase");
    EXPECT_EQ(lsfbase.size(), 90u);
    for (const std::int64_t at : {kAmarAt, kBeberAt, kPartirAt}) {
        EXPECT_TRUE(at == 1 || lsfbase[static_cast<std::size_t>(at) - 2] == '\n') << at;
    }
    EXPECT_EQ(dir.Read("pldef").substr(21, 9), "*00000001");
}

TEST(DamagedDictionary, EveryFaultHasItsRowAndEveryRowItsFault) {
    std::set<std::string> faults, rows;
    for (const DictionaryFault& fault : DictionaryFaults()) faults.emplace(fault.name);
    for (const Row& row : Rows()) rows.insert(row.fault);
    EXPECT_EQ(faults, rows);
}

// Found by fuzzing the writer: a key cut to 21 characters just after an inner
// blank was written, trimmed on reading, and never matched by any search.
TEST(DamagedDictionary, TheWriterNeverWritesAKeyNoSearchCanFind) {
    const std::string cutBeforeBlank = "abcdefghijklmnopqrst uvw";  // blank at character 21
    TempDir dir;
    const auto report = WriteDictionary(
        {{"amar xp amo", {cutBeforeBlank}}, {"beber xp bebo", {"abcdefghijklmnopqrstu vw"}}},
        dir.path().string());
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].verb, "amar");
    EXPECT_NE(report.refused[0].reason.find("termina em espaço"), std::string::npos)
        << report.refused[0].reason;
    Dictionary dictionary;
    dictionary.OpenIndex(dir.File("pldef"));
    dictionary.OpenData(dir.File("lsfbase"));
    EXPECT_EQ(LaidOutText(LayOutAnswer(AnswerLookup(dictionary, "abcdefghijklmnopqrstu vw"), 0)),
              "Verbo conjugado: BEBER\nPresente\nbebo\n");
}

class DamagedDictionaryTest : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedDictionaryTest, NeverCrashesAndShowsWhatTheDamageAllows) {
    const Row& row = GetParam();
    if (const std::string why = WhyFilesCannotBeMadeUnreadable();
        row.fault == "unreadable-files" && !why.empty()) {
        GTEST_SKIP() << why;
    }
    TempDir dir;
    FindFault(row.fault).make(dir);

    Dictionary dictionary;
    std::set<std::string> failed;
    for (const OpenFailure& failure : OpenDictionary(dictionary, dir.path().string())) {
        failed.emplace(failure.file);
        EXPECT_NE(failure.message.find(dir.File(failure.file)), std::string::npos)
            << "the error does not name the file: " << failure.message;
    }
    EXPECT_EQ(failed, row.openFailures);

    for (const Lookup& lookup : row.lookups) {
        LookupAnswer answer;
        ASSERT_NO_THROW(answer = AnswerLookup(dictionary, lookup.word)) << lookup.word;
        const std::string shown = LaidOutText(LayOutAnswer(answer, 0));
        if (lookup.prefix) {
            EXPECT_TRUE(shown.starts_with(lookup.shown)) << lookup.word << " shows:\n" << shown;
            EXPECT_EQ(shown.find("danificado"), std::string::npos) << lookup.word;
        } else {
            EXPECT_EQ(shown, lookup.shown) << lookup.word;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedDictionaryTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : info.param.fault) name += c == '-' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace lusaflex::engine
