// lusaflex-dict check over the table of damaged dictionaries: each fault is
// named by file, record and what is wrong, at a cost that does not grow with
// the size of the files (the sparse rows hold 2 GB of holes).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/damaged_dictionaries.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

using namespace engine::testing;

// report: what the check must say, after the path of `file`; empty: it finds
// nothing to report, since the format allows what the row did.
struct Row {
    // The fault's name in the shared table of damaged dictionaries; with dashes turned into
    // underscores it is also the test's name.
    std::string fault;
    // The file name that the report must start with, joined to the temporary folder by dir.File;
    // not used when report is empty.
    std::string file;
    std::string report;
};

const std::vector<Row>& Rows() {
    // Several reports end where the path of the other file would follow. The test only checks that
    // stderr starts with the expected text, so these are prefixes.
    static const std::vector<Row> rows = {
        {"empty-index", "", ""},
        {"index-shorter-than-a-record", "pldef",
         ": 29 bytes, não é múltiplo de 30 (fragmento de 29 bytes no fim)"},
        {"trailing-fragment", "pldef",
         ": 102 bytes, não é múltiplo de 30 (fragmento de 12 bytes no fim)"},
        {"record-without-star", "pldef", ": registro 2: não tem \"*\""},
        {"position-without-digits", "pldef", ": registro 2: posição 0 fora de "},
        {"position-zero", "pldef", ": registro 2: posição 0 fora de "},
        {"position-negative", "pldef", ": registro 2: posição -27 fora de "},
        {"position-beyond-lsfbase", "pldef", ": registro 2: posição 91 fora de "},
        {"position-mid-line", "pldef", ": registro 2: a posição 33 não é início de linha"},
        {"data-without-final-cr", "pldef",
         ": registro 3: a linha da posição 57 não termina em CR LF"},
        // Stored bytes are masked: these two decode to characters like any other.
        {"data-with-nul-and-eof-bytes", "", ""},
        {"unsorted-index", "pldef",
         ": registro 2: \"amar\" vem depois de \"partir\" do registro anterior"},
        {"duplicate-keys", "pldef", ": registro 2: \"amar\" repete \"amar\" do registro anterior"},
        {"missing-lsfbase", "lsfbase", ": não existe"},
        // The program takes a missing index for an empty one; the check says what is there.
        {"missing-pldef", "pldef", ": não existe"},
        {"pldef-is-a-directory", "pldef", ": não foi possível ler (pasta ou sem permissão)"},
        {"lsfbase-is-a-directory", "lsfbase", ": não foi possível ler (pasta ou sem permissão)"},
        {"unreadable-files", "pldef", ": não foi possível ler (pasta ou sem permissão)"},
        {"sparse-2gb-lsfbase", "pldef", ": registro 2: a posição 99999990 não é início de linha"},
        {"sparse-2gb-pldef", "pldef",
         ": 2147483648 bytes, não é múltiplo de 30 (fragmento de 8 bytes no fim)"},
    };
    return rows;
}

// Lets gtest print a failing parameter by its fault name rather than by the struct's bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.fault; }

// Keeps the table and the fault generator in step: a fault added without a row, or a row without a
// fault, fails here instead of going untested.
TEST(CheckDamaged, EveryFaultHasItsRow) {
    std::set<std::string> faults, rows;
    for (const DictionaryFault& fault : DictionaryFaults()) faults.emplace(fault.name);
    for (const Row& row : Rows()) rows.insert(row.fault);
    EXPECT_EQ(faults, rows);
}

class CheckDamagedTest : public ::testing::TestWithParam<Row> {};

TEST_P(CheckDamagedTest, NamesTheFileTheRecordAndTheFault) {
    const Row& row = GetParam();
    // unreadable-files needs a system where permissions can deny reading; where the helper gives a
    // reason why they cannot, that row is skipped instead of failing.
    if (const std::string why = WhyFilesCannotBeMadeUnreadable();
        row.fault == "unreadable-files" && !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Each row gets a fresh folder, so the files of one fault cannot carry over into the next.
    TempDir dir;
    FindFault(row.fault).make(dir);
    std::ostringstream out, err;
    const int code = CheckCommand(dir.path().string(), out, err);
    // An empty report means the check must exit 0 and print its "ok: " line on stdout.
    if (row.report.empty()) {
        EXPECT_EQ(code, 0) << err.str();
        EXPECT_TRUE(out.str().starts_with("ok: ")) << out.str();
        return;
    }
    // A fault must exit 1, print nothing on stdout, and write exactly one line on stderr: the
    // first newline has to be the last character.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(), "");
    const std::string expected = "lusaflex-dict: " + dir.File(row.file) + row.report;
    EXPECT_TRUE(err.str().starts_with(expected))
        << "expected: " << expected << "\nsaid: " << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line per fault: " << err.str();
}

// Turns a name like "position-zero" into "position_zero", since gtest test names take only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, CheckDamagedTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : info.param.fault) name += c == '-' ? '_' : c;
                             return name;
                         });

// The third file's faults: the check names ploutros, the record and the
// fault; an empty report: the format allows it.
const std::vector<Row>& OthersRows() {
    static const std::vector<Row> rows = {
        {"others-trailing-fragment", "ploutros",
         ": 71 bytes, não é múltiplo de 30 (fragmento de 11 bytes no fim)"},
        {"others-record-without-star", "ploutros", ": registro 1: não tem \"*\""},
        {"others-position-zero", "ploutros", ": registro 2: posição 0 fora de "},
        {"others-position-beyond-lsfbase", "ploutros", ": registro 2: posição 91 fora de "},
        {"others-position-mid-line", "ploutros",
         ": registro 2: a posição 33 não é início de linha"},
        {"others-position-of-the-index-line", "ploutros",
         ": registro 1: a posição 1 é a linha do registro 1 de "},
        {"others-line-given-twice", "ploutros",
         ": registro 2: a posição 27 é a linha do registro 1, não a de outro verbo"},
        {"others-key-not-in-index", "ploutros", ": registro 3: a chave \"bbb\" não está em "},
        {"others-unsorted", "ploutros",
         ": registro 2: \"ama\" vem depois de \"amar\" do registro anterior"},
        {"others-is-a-directory", "ploutros", ": não foi possível ler (pasta ou sem permissão)"},
        {"others-sparse-2gb", "ploutros",
         ": 2147483648 bytes, não é múltiplo de 30 (fragmento de 8 bytes no fim)"},
    };
    return rows;
}

// Besides matching the table, a healthy dictionary with the third file must check clean, counting
// 4 records of which 2 are in ploutros.
TEST(CheckDamagedOthers, EveryFaultHasItsRowAndTheHealthySetIsSound) {
    std::set<std::string> faults, rows;
    for (const DictionaryFault& fault : OthersFaults()) faults.emplace(fault.name);
    for (const Row& row : OthersRows()) rows.insert(row.fault);
    EXPECT_EQ(faults, rows);

    TempDir dir;
    WriteHealthyDictionaryWithOthers(dir);
    std::ostringstream out, err;
    EXPECT_EQ(CheckCommand(dir.path().string(), out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "ok: 4 registros, 2 em ploutros\n");
}

class CheckDamagedOthersTest : public ::testing::TestWithParam<Row> {};

// Every row of this table is a fault, so there is no skip and no branch for an empty report.
TEST_P(CheckDamagedOthersTest, NamesTheThirdFileTheRecordAndTheFault) {
    const Row& row = GetParam();
    TempDir dir;
    FindOthersFault(row.fault).make(dir);
    std::ostringstream out, err;
    const int code = CheckCommand(dir.path().string(), out, err);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(), "");
    const std::string expected = "lusaflex-dict: " + dir.File(row.file) + row.report;
    EXPECT_TRUE(err.str().starts_with(expected))
        << "expected: " << expected << "\nsaid: " << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line per fault: " << err.str();
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckDamagedOthersTest, ::testing::ValuesIn(OthersRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : info.param.fault) name += c == '-' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace lusaflex::tools
