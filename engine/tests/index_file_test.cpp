/*
 * Checks how an index record of 30 bytes yields its verb and its position, and how IndexFile
 * counts and reads such records from a file. RecordVerb, LeadingNumber and RecordPosition are
 * tried on strings built by the Record helper. Then an IndexFile over a temporary file is asked
 * for its record count, for records by number and for its read counter.
 */
#include "engine/index_file.h"

#include <gtest/gtest.h>

#include "engine/dictionary_damage.h"
#include "engine/tests/temp_dir.h"

namespace lusaflex::engine {
namespace {

using testing::Record;
using testing::TempDir;

// The verb is cut at the first star and loses leading blanks but not tabs. It comes back as UTF-8
// from Windows-1252 bytes, and a 30-character record with no star gives no verb.
TEST(RecordFields, VerbIsTrimmedTextBeforeTheFirstStar) {
    struct Case {
        std::string record;
        std::optional<std::string> verb;
    };
    const Case cases[] = {
        {Record("amar", "00000001"), "amar"},
        {Record("   amar", "00000001"), "amar"},
        {Record("p\xF4r", "1"), "pôr"},
        {Record("\xE7"
                "a",
                "1"),
         "ça"},  // Windows-1252 bytes become Unicode
        {Record("\tamar", "1"), "\tamar"},
        {std::string(30, 'a'), std::nullopt},
        {"ab*cd" + std::string(25, ' '), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordVerb(c.record), c.verb) << c.record;
}

TEST(RecordFields, PositionFollowsTheLeadingNumberRule) {
    struct Case {
        std::string field;
        std::int64_t value;
    };
    // Blanks, tabs and newlines are skipped until the digits end, so "4 2" gives 42 and "- 3"
    // gives -3. The first other character stops the number, and one before any digit gives 0.
    const Case cases[] = {
        {"00000042", 42}, {"   42", 42}, {"42   ", 42}, {"4 2", 42},
        {"\t4\n2", 42},   {"42x7", 42},  {"x42", 0},    {"", 0},
        {"        ", 0},  {"-5", -5},    {"+7", 7},     {"99999999", 99999999},
        {"1.5", 1},       {"- 3", -3},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.field), c.value) << '"' << c.field << '"';
}

TEST(RecordFields, PositionTakesOnlyEightCharactersAfterTheStar) {
    EXPECT_EQ(RecordPosition(Record("amar", "123456789")), 12345678);
    EXPECT_EQ(RecordPosition(std::string(28, ' ') + "*7"), 7);  // the record ends sooner
    EXPECT_EQ(RecordPosition(std::string(30, 'x')), std::nullopt);
}

TEST(IndexFile, CountsRecordsAsARealNumberAndReadsThemByNumber) {
    TempDir dir;
    dir.Write("pldef", Record("abrir", "1") + Record("amar", "20") + "frag");
    const IndexFile index(dir.File("pldef"));
    // Two 30-byte records plus the 4-byte fragment make 64 bytes, so the count is 64/30, about
    // 2.13, and is not rounded.
    EXPECT_DOUBLE_EQ(index.RecordCount(), 64.0 / 30.0);
    EXPECT_EQ(RecordVerb(index.ReadIndexRecord(2).view()), "amar");
    EXPECT_EQ(RecordVerb(index.ReadIndexRecord(1).view()), "abrir");
    // Each ReadIndexRecord call counts one read, whatever order the numbers come in.
    EXPECT_EQ(index.reads(), 2u);
    EXPECT_THROW(index.ReadIndexRecord(3), DictionaryDamage);  // the fragment is no record
}

TEST(IndexFile, MissingIsEmptyButADirectoryIsAnError) {
    TempDir dir;
    EXPECT_DOUBLE_EQ(IndexFile(dir.File("pldef")).RecordCount(), 0.0);
    EXPECT_THROW(IndexFile(dir.path().string()), std::runtime_error);
}

}  // namespace
}  // namespace lusaflex::engine
