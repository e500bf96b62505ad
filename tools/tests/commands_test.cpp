/*
 * Tests the command-line commands end to end in a temporary folder, capturing their streams
 * instead of the process's own. DictTool builds a dictionary from source text with BuildCommand,
 * then runs lookup, check or dump over the same folder; ParseSource is tested directly on
 * in-memory input. Most cases compare whole outputs and exit codes, so any change of wording,
 * order or colour in a command shows up here.
 */
#include "tools/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/dictionary_writer.h"
#include "engine/line_coding.h"
#include "engine/tests/temp_dir.h"
#include "tools/source_file.h"

namespace lusaflex::tools {
namespace {

using engine::testing::Record;
using engine::testing::TempDir;

// One command's exit code and everything it wrote to out and err.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Command is any callable that takes the two streams and returns the exit code; the lambdas below
// bind the folder and the arguments.
template <typename Command>
ToolRun Capture(Command command) {
    std::ostringstream out, err;
    const int code = command(out, err);
    return {code, out.str(), err.str()};
}

class DictTool : public ::testing::Test {
  protected:
    // ASSERT_EQ inside a void helper returns only from Build, so the calling test goes on after a
    // failed build.
    void Build(const std::string& source) {
        dir.Write("src.txt", source);
        const ToolRun run = Capture(
            [&](auto& o, auto& e) { return BuildCommand(dir.File("src.txt"), Dir(), o, e); });
        ASSERT_EQ(run.code, 0) << run.err;
    }
    std::string Dir() const { return dir.path().string(); }
    ToolRun Lookup(const std::string& word, bool colour = false) {
        return Capture([&](auto& o, auto& e) { return LookupCommand(Dir(), word, o, e, colour); });
    }
    ToolRun Check() {
        return Capture([&](auto& o, auto& e) { return CheckCommand(Dir(), o, e); });
    }
    ToolRun Dump() {
        return Capture([&](auto& o, auto& e) { return DumpCommand(Dir(), o, e); });
    }

    // Each test gets its own fixture, and with it an empty folder.
    TempDir dir;
};

TEST(ParseSource, LinesKeysCommentsAndLineEnds) {
    std::istringstream in(
        "# comentário\n\namar xp amo amas\tamo amas\r\nfazer xpp fiz\t fiz  fez\t\nir xp vou\n");
    const SourceFile file = ParseSource(in);
    ASSERT_EQ(file.lines.size(), 3u);
    EXPECT_EQ(file.lines[0].number, 3u);
    EXPECT_EQ(file.lines[0].entry.line, "amar xp amo amas");
    EXPECT_EQ(file.lines[0].entry.extraKeys, (std::vector<std::string>{"amo", "amas"}));
    EXPECT_EQ(file.lines[1].entry.extraKeys, (std::vector<std::string>{"fiz", "fez"}));
    EXPECT_EQ(file.lines[2].number, 5u);
    EXPECT_TRUE(file.lines[2].entry.extraKeys.empty());
}

TEST_F(DictTool, LookupPrintsThePaneWithHeadingsColouredOnlyOnRequest) {
    Build("amar xmi xp amo amas\tamo\n");
    // "Amo" finds the key amo; the plain output holds no escape codes.
    const ToolRun plain = Lookup("Amo");
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out,
              "Verbo conjugado: AMAR\namo: presente do indicativo, eu\nINDICATIVO\nPresente\namo "
              "amas\n");
    // "amar" is the verb itself, so no form line is shown; colour wraps only the headings, while
    // the forms row stays plain.
    const ToolRun coloured = Lookup("amar", true);
    EXPECT_EQ(coloured.out,
              "Verbo conjugado: AMAR\n\033[1;31mINDICATIVO\033[0m\n\033[1;34mPresente\033[0m\namo "
              "amas\n");
    // The form line and the form met in the form line's colour.
    EXPECT_EQ(Lookup("amo", true).out,
              "Verbo conjugado: AMAR\n\033[35mamo: presente do indicativo, eu\033[0m\n\033[1;31m"
              "INDICATIVO\033[0m\n\033[1;34mPresente\033[0m\n\033[35mamo\033[0m amas\n");
    const ToolRun missing = Lookup("zebra");
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n");
    // A one-letter word that is not in the dictionary prints nothing at all, unlike "zebra".
    EXPECT_EQ(Lookup("a").out, "");
}

TEST_F(DictTool, LookupShowsDamageAndNamesItOnStderr) {
    // A hand-made record points at 500 in a 13-byte lsfbase. The answer is Damaged, the exit is 2,
    // the pane shows the report, and stderr names the folder and the record.
    dir.Write("pldef", Record("amar", "500"));
    dir.Write("lsfbase", engine::EncodePlainLine("amar xp amo") + "\r\n");
    const ToolRun run = Lookup("amar");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out,
              "Dicionário danificado!\npldef, registro 1:\nposição 500 fora de lsfbase.\n");
    EXPECT_NE(run.err.find(Dir()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("registro 1"), std::string::npos) << run.err;
}

TEST_F(DictTool, BuildReportsRefusedLinesBySourceLine) {
    // The third line holds the digit 3, which the build refuses. The comment line still counts, so
    // the error points at :3. The other two lines still make a dictionary that checks clean, and
    // the exit is 1.
    dir.Write("src.txt", "amar xp amo\n# nada\nbeber xp b3bo\nir xp vou\n");
    const ToolRun run =
        Capture([&](auto& o, auto& e) { return BuildCommand(dir.File("src.txt"), Dir(), o, e); });
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err,
              dir.File("src.txt") + ":3: beber: contém o caractere '3' do alfabeto de código\n");
    EXPECT_EQ(run.out, "2 linhas, 2 registros, 1 linhas recusadas\n");
    EXPECT_EQ(Check().code, 0);
}

TEST_F(DictTool, BuildNamesAMissingSource) {
    const ToolRun run =
        Capture([&](auto& o, auto& e) { return BuildCommand(dir.File("nada.txt"), Dir(), o, e); });
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("nada.txt"), std::string::npos);
}

// Build makes the nested folders itself. A path under a regular file cannot be created and gives
// exit 2 with a one-line message.
TEST_F(DictTool, BuildCreatesAMissingFolderAndNamesOneItCannotCreate) {
    dir.Write("src.txt", "amar xp amo\n");
    const std::string fresh = (dir.path() / "novo" / "dicionario").string();
    const ToolRun made =
        Capture([&](auto& o, auto& e) { return BuildCommand(dir.File("src.txt"), fresh, o, e); });
    EXPECT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(made.out, "1 linhas, 1 registros\n");
    EXPECT_EQ(Capture([&](auto& o, auto& e) { return CheckCommand(fresh, o, e); }).code, 0);

    // Under a plain file no folder can be made.
    const std::string blocked = dir.File("src.txt") + "/dicionario";
    const ToolRun refused =
        Capture([&](auto& o, auto& e) { return BuildCommand(dir.File("src.txt"), blocked, o, e); });
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "lusaflex-dict: " + blocked + ": não foi possível criar a pasta\n");
}

TEST_F(DictTool, DumpListsEveryKeyWithItsLine) {
    // Dump lists keys in index order, with "é" last. Positions are 1-based: "ser xp sou" plus CR
    // LF is 12 bytes from 1, so "ir xp vou" starts at 13.
    Build("ser xp sou\tsou é\nir xp vou\tvou\n");
    const ToolRun run = Dump();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              "ir\t13\tir xp vou\n"
              "ser\t1\tser xp sou\n"
              "sou\t1\tser xp sou\n"
              "vou\t13\tir xp vou\n"
              "é\t1\tser xp sou\n");
}

TEST_F(DictTool, CheckFindsTheFirstFaultAndSaysWhere) {
    // Each case rewrites both files in the same folder. The first case is the only sound one; its
    // second key's position is the zero-padded 1. Example: one 30-byte record plus "amar" is 34
    // bytes, a 4-byte fragment. Position 14 is one past the 13-byte file, and the two substrings
    // drop the LF, then CR LF.
    const std::string line = engine::EncodePlainLine("amar xp amo") + "\r\n";  // 13 bytes
    struct Case {
        std::string pldef;
        std::string lsfbase;
        std::string fault;  // empty: sound
    };
    const Case cases[] = {
        {Record("abrir", "1") + Record("amar", "00000001"), line, ""},
        {Record("amar", "1") + "amar", line,
         "34 bytes, não é múltiplo de 30 (fragmento de 4 bytes no fim)"},
        {Record("amar", "1") + Record("abrir", "1"), line,
         "registro 2: \"abrir\" vem depois de \"amar\""},
        {Record("amar", "1") + Record("amar", "1"), line, "registro 2: \"amar\" repete \"amar\""},
        {Record("amar", "1") + std::string(30, 'x'), line, "registro 2: não tem \"*\""},
        {Record("Amar", "1"), line, "registro 1: \"Amar\" não está em minúsculas"},
        {Record("amar", "0"), line, "registro 1: posição 0 fora de"},
        {Record("amar", "14"), line, "registro 1: posição 14 fora de"},
        {Record("amar", "3"), line, "registro 1: a posição 3 não é início de linha"},
        {Record("amar", "1"), line.substr(0, 12),
         "registro 1: a linha da posição 1 não termina em CR LF"},
        {Record("amar", "1"), line.substr(0, 11),
         "registro 1: a linha da posição 1 não termina em CR LF"},
        {Record("amar", "1"), engine::EncodePlainLine(" amar") + "\r\n", "não começa por um verbo"},
    };
    for (const Case& c : cases) {
        dir.Write("pldef", c.pldef);
        dir.Write("lsfbase", c.lsfbase);
        const ToolRun run = Check();
        if (c.fault.empty()) {
            EXPECT_EQ(run.code, 0) << run.err;
            EXPECT_EQ(run.out, "ok: 2 registros\n");
        } else {
            EXPECT_EQ(run.code, 1) << c.fault;
            EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(dir.File("pldef")), std::string::npos) << run.err;
        }
    }
}

// A lone "!" and "fo!i", whose mark is not leading, stay extra keys; tabs and blanks both separate
// keys.
TEST(ParseSource, AKeyWithAnExclamationMarkIsPreferred) {
    std::istringstream in("ser xp sou\tsou !fui\t!foi ! fo!i\n");
    const SourceFile file = ParseSource(in);
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0].entry.extraKeys, (std::vector<std::string>{"sou", "!", "fo!i"}));
    EXPECT_EQ(file.lines[0].entry.preferredKeys, (std::vector<std::string>{"fui", "foi"}));
}

// ser claims fui with "!", so fui's main record points at ser, at 12, and the other two claimants
// go to ploutros in source order, ir at 1 then fuir at 24. The keys fui, fuir, ir, ser, sou and
// vou make the 6 main records. The lookup shows the other verbs under the title, in their own
// colour when colour is on.
TEST_F(DictTool, AFormOfSeveralVerbsIsBuiltCheckedDumpedAndLookedUp) {
    dir.Write("src.txt", "ir xp vou\tvou fui\nser xp sou\tsou !fui\nfuir xp fuo\tfui\n");
    const ToolRun build =
        Capture([&](auto& o, auto& e) { return BuildCommand(dir.File("src.txt"), Dir(), o, e); });
    ASSERT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(build.out, "3 linhas, 6 registros, 2 registros em ploutros\n");

    const ToolRun check = Check();
    EXPECT_EQ(check.code, 0) << check.err;
    EXPECT_EQ(check.out, "ok: 6 registros, 2 em ploutros\n");

    const ToolRun dump = Dump();
    EXPECT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ(dump.out,
              "fui\t12\tser xp sou\n"
              "fuir\t24\tfuir xp fuo\n"
              "ir\t1\tir xp vou\n"
              "ser\t12\tser xp sou\n"
              "sou\t12\tser xp sou\n"
              "vou\t1\tir xp vou\n"
              "# ploutros\n"
              "fui\t1\tir xp vou\n"
              "fui\t24\tfuir xp fuo\n");

    const ToolRun plain = Lookup("Fui");
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out, "Verbo conjugado: SER\nTambém forma de: IR, FUIR\nPresente\nsou\n");
    EXPECT_EQ(plain.err, "");
    const ToolRun coloured = Lookup("fui", true);
    EXPECT_EQ(coloured.out,
              "Verbo conjugado: SER\n\033[32mTambém forma de: IR, "
              "FUIR\033[0m\n\033[1;34mPresente\033[0m\nsou\n");
}

// Offset 22 is the last eight bytes of the first 30-byte ploutros record, the position that check
// later reports as 9999. Lookup still shows IR, exits 0 and warns, naming ploutros and the record,
// while check fails on that record.
TEST_F(DictTool, LookupWarnsOfADamagedThirdFileAndShowsTheVerbAllTheSame) {
    Build("ir xp vou\tfui\nser xp sou\tfui\n");
    std::string ploutros = dir.Read("ploutros");
    ploutros.replace(22, 8, "00009999");
    dir.Write("ploutros", ploutros);
    const ToolRun run = Lookup("fui");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "Verbo conjugado: IR\nPresente\nvou\n");
    EXPECT_NE(run.err.find("aviso"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(dir.File("ploutros") + ", registro 1"), std::string::npos) << run.err;
    const ToolRun check = Check();
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.err.find(dir.File("ploutros") + ": registro 1: posição 9999 fora de"),
              std::string::npos)
        << check.err;
}

// The quotes around "É" are dropped and the word found as é. "fazê-lo," loses its comma and is
// retried without the clitic, finding the key fazê and showing the form as "infinitivo + o". "a",
// which has no key here, exits 1 silently.
TEST_F(DictTool, LookupLeavesOutPunctuationRetriesCliticsAndTakesAOneLetterKey) {
    Build("ser xp sou és é\té\nfazer xp faço\tfazê\n");
    EXPECT_EQ(Lookup("«É»").out, "Verbo conjugado: SER\né: presente, ele\nPresente\nsou és é\n");
    EXPECT_EQ(Lookup("fazê-lo,").out,
              "Verbo conjugado: FAZER\nfazê-lo: infinitivo + o\nPresente\nfaço\n");
    const ToolRun letter = Lookup("a");
    EXPECT_EQ(letter.code, 1);
    EXPECT_EQ(letter.out, "");
}

}  // namespace
}  // namespace lusaflex::tools
