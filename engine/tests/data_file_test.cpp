/*
 * Tests DataFile::ReadDataLine, which takes a 1-based byte position in lsfbase and returns the
 * bytes from there up to the next CR or the end of the file. Every byte other than CR counts as
 * data, including LF, 0x1A and 0. A position counts only if it is byte 1 or follows a LF.
 * Positions outside the file, inside a line, or with no CR within kMaxLine throw DictionaryDamage,
 * and a missing file makes the constructor throw a runtime_error that names the path.
 */
#include "engine/data_file.h"

#include <gtest/gtest.h>

#include "engine/dictionary_damage.h"
#include "engine/tests/temp_dir.h"

namespace lusaflex::engine {
namespace {

using testing::TempDir;

TEST(DataFile, ReadsFromThePositionUpToTheNextCarriageReturn) {
    TempDir dir;
    // The first literal holds a 0 byte, so it is built with its explicit length of 16; "x" then
    // sits at position 17, right after that literal's LF.
    const std::string bytes = std::string(
                                  "first\r\nse\x1A"
                                  "c\0nd\r\n",
                                  16) +
                              "x\ny\r" + "last";
    dir.Write("lsfbase", bytes);
    const DataFile data(dir.File("lsfbase"));
    EXPECT_EQ(data.ReadDataLine(1), "first");
    EXPECT_EQ(data.ReadDataLine(8), std::string("se\x1A"
                                                "c\0nd",
                                                7));  // binary: 0x1A and 0 are data
    EXPECT_EQ(data.ReadDataLine(17), "x\ny");         // a lone LF stays in the line
}

TEST(DataFile, ALineEndsAtTheEndOfTheFileToo) {
    TempDir dir;
    dir.Write("lsfbase", "ab\r\nlast");
    EXPECT_EQ(DataFile(dir.File("lsfbase")).ReadDataLine(5), "last");
}

// A position inside a line would show the tail of another verb's line as if
// it were a conjugation: only the file's first byte and a byte after a LF start a line.
TEST(DataFile, APositionInsideALineIsDamage) {
    TempDir dir;
    dir.Write("lsfbase", "first\r\nsecond\r\nx\ry");
    const DataFile data(dir.File("lsfbase"));
    EXPECT_EQ(data.ReadDataLine(8), "second");
    // In "first\r\nsecond\r\nx\ry", positions 7 and 15 are the LFs themselves, 14 is a CR, 6 and 2
    // and 3 are mid-line, and 18 follows a lone CR, so none of them starts a line.
    for (const std::int64_t position : {2, 3, 6, 7, 14, 15, 18}) {
        EXPECT_THROW(data.ReadDataLine(position), DictionaryDamage) << position;
    }
}

TEST(DataFile, ReadsLinesLongerThanOneRead) {
    TempDir dir;
    const std::string longLine(10000, 'q');
    dir.Write("lsfbase", "ab\r\n" + longLine + "\r\nnext\r\n");
    const DataFile data(dir.File("lsfbase"));
    EXPECT_EQ(data.ReadDataLine(5), longLine);
}

TEST(DataFile, ALineWithNoCarriageReturnInSightIsDamage) {
    TempDir dir;
    // A tail of kMaxLine + 10000 bytes with no CR puts every byte within reach of position 5 in
    // the same unended line.
    dir.Write("lsfbase", "ab\r\n" + std::string(DataFile::kMaxLine + 10000, 'q'));
    EXPECT_THROW(DataFile(dir.File("lsfbase")).ReadDataLine(5), DictionaryDamage);
}

TEST(DataFile, PositionsOutsideTheFileAreDamage) {
    TempDir dir;
    dir.Write("lsfbase", "abc\r\n");
    const DataFile data(dir.File("lsfbase"));
    // The file is 5 bytes long, so 6 is one past its end; the last check shows a refused position
    // leaves the object usable.
    for (const std::int64_t position : {0, -1, 6, 1000}) {
        EXPECT_THROW(data.ReadDataLine(position), DictionaryDamage) << position;
    }
    EXPECT_EQ(data.ReadDataLine(1), "abc");
}

TEST(DataFile, AMissingFileCannotBeOpened) {
    TempDir dir;
    try {
        DataFile data(dir.File("lsfbase"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("lsfbase"), std::string::npos);
    }
}

}  // namespace
}  // namespace lusaflex::engine
