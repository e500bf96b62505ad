#include "engine/lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/index_file.h"
#include "engine/line_coding.h"
#include "engine/tests/temp_dir.h"
#include "engine/unicode_text.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_text_box.h"

namespace lusaflex::engine {
namespace {

using platform::FakePictureBox;
using platform::FakeTextBox;
using testing::Record;
using testing::TempDir;

const std::string kNotFound = "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n";

class LookUpVerbTest : public ::testing::Test {
  protected:
    LookUpVerbTest() {
        shade.colourDepth = 24;
        shade.baseRed = shade.baseGreen = shade.baseBlue = 255;
    }

    void Build(const std::vector<PlainEntry>& entries) {
        ASSERT_TRUE(WriteDictionary(entries, dir.path().string()).refused.empty());
        Open();
    }
    void Open() {
        dictionary.OpenIndex(dir.File("pldef"));
        dictionary.OpenData(dir.File("lsfbase"));
    }
    std::string LookUp(std::string_view word) {
        text.SetText(word);
        LookUpVerb(text, pane, shade, dictionary);
        return pane.PrintedText();
    }

    TempDir dir;
    Dictionary dictionary;
    ShadeState shade;
    FakeTextBox text;
    FakePictureBox pane;
};

TEST_F(LookUpVerbTest, FindsFirstMiddleAndLastRecords) {
    std::vector<PlainEntry> entries;
    for (const char* verb :
         {"abrir", "amar", "bater", "comer", "dizer", "estar", "fazer", "ir", "zunir"}) {
        entries.push_back({std::string(verb) + " xp " + verb, {}});
    }
    Build(entries);
    for (const char* verb : {"abrir", "estar", "zunir", "comer", "ir"}) {
        EXPECT_EQ(LookUp(verb).substr(0, 17 + std::strlen(verb)),
                  "Verbo conjugado: " + UpperCase(verb))
            << verb;
    }
    for (const char* word : {"aaa", "abrirr", "zz", "dizes", "am"})
        EXPECT_EQ(LookUp(word), kNotFound) << word;
}

TEST_F(LookUpVerbTest, ReadsNoMoreRecordsThanTheBinarySearchNeeds) {
    std::vector<PlainEntry> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back({"v" + std::to_string(1000 + i) + "r", {}});
    // digits belong to the code alphabet: spell the numbers in plain letters
    for (auto& e : entries) {
        for (char& c : e.line) {
            if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        }
    }
    Build(entries);
    const auto limit = static_cast<std::uint64_t>(std::floor(std::log2(1000.0))) + 1;
    std::uint64_t before = dictionary.index()->reads();
    for (const auto& e : entries) {
        LookUp(e.line);
        ASSERT_LE(dictionary.index()->reads() - before, limit) << e.line;
        ASSERT_EQ(pane.Prints().size(), 1u);
        before = dictionary.index()->reads();
    }
    LookUp("zzz");
    EXPECT_LE(dictionary.index()->reads() - before, limit);
}

TEST_F(LookUpVerbTest, NormalisesTheWordAndCutsItTo21Characters) {
    Build({{"amar xp amo", {}}, {"inconstitucionalizaríamos xp", {}}});
    EXPECT_EQ(LookUp("  Amar  "), "Verbo conjugado: AMAR\nPresente\namo\n");
    EXPECT_EQ(LookUp("AMAR"), "Verbo conjugado: AMAR\nPresente\namo\n");
    EXPECT_EQ(LookUp("INCONSTITUCIONALIZARÍAMOS"),
              "Verbo conjugado: INCONSTITUCIONALIZARÍAMOS\nPresente\n");
    EXPECT_EQ(LookUp("inconstitucionalizaríxyz"),
              "Verbo conjugado: INCONSTITUCIONALIZARÍAMOS\nPresente\n");
    EXPECT_EQ(LookUp("\tamar"), kNotFound);  // only blanks are trimmed
}

TEST_F(LookUpVerbTest, ShortWordsLeaveThePaneAlone) {
    Build({{"amar xp amo", {}}});
    LookUp("amar");
    const auto events = pane.events();
    for (const char* word : {"", "a", "   a   ", " ", "Á"}) {
        LookUp(word);
        EXPECT_EQ(pane.events().size(), events.size()) << '"' << word << '"';
    }
}

TEST_F(LookUpVerbTest, PreparesThePaneAndPlacesTheNotFoundReport) {
    Build({{"amar xp amo", {}}});
    pane.SetForeColor(platform::Rgb(0, 128, 0));
    EXPECT_EQ(LookUp("zebra"), kNotFound);
    EXPECT_EQ(pane.ClsCount(), 1);
    ASSERT_EQ(pane.Fills().size(), 45u);
    EXPECT_EQ(pane.Fills()[0].colour, platform::Rgb(255, 255, 255));
    const auto prints = pane.Prints();
    EXPECT_EQ(std::tuple(prints[0].x, prints[0].y), std::tuple(50.0f, 100.0f));
    EXPECT_EQ(std::tuple(prints[1].x, prints[1].y), std::tuple(50.0f, 100.0f + 225 + 50));
    EXPECT_EQ(prints[1].colour, platform::Rgb(0, 128, 0));  // the report keeps the pane's colour
    EXPECT_EQ(shade.shadeBands, 45);

    // Again: cleared and shaded anew, the same pane.
    const auto first = pane.Prints();
    LookUp("zebra");
    EXPECT_EQ(pane.ClsCount(), 2);
    EXPECT_EQ(pane.PrintedText(), kNotFound);
    EXPECT_EQ(pane.Fills().size(), 45u);

    // After a rendering the report is black.
    LookUp("amar");
    LookUp("zebra");
    EXPECT_EQ(pane.Prints()[0].colour, 0u);
}

TEST_F(LookUpVerbTest, EightBitDisplaysGetNoShade) {
    Build({{"amar xp amo", {}}});
    shade.colourDepth = 8;
    LookUp("amar");
    EXPECT_TRUE(pane.Fills().empty());
    EXPECT_EQ(pane.Prints()[0].y, 100.0f);
}

TEST_F(LookUpVerbTest, EmptyShortOnlyAndFragmentedIndexes) {
    dir.Write("lsfbase", EncodePlainLine("amar xp amo") + "\r\n");
    const std::string amar = "Verbo conjugado: AMAR\nPresente\namo\n";
    struct Case {
        std::string pldef;
        std::string forAmar;
        std::string forAbrir;
    };
    const Case cases[] = {
        {"", kNotFound, kNotFound},
        {"amar   *1", kNotFound, kNotFound},     // shorter than a record
        {Record("amar", "1"), amar, kNotFound},  // the only record
        {Record("abrir", "1") + Record("amar", "1") + "amar *1", amar,
         amar},  // fragment never read
    };
    for (const Case& c : cases) {
        dir.Write("pldef", c.pldef);
        Dictionary fresh;
        fresh.OpenIndex(dir.File("pldef"));
        fresh.OpenData(dir.File("lsfbase"));
        text.SetText("amar");
        LookUpVerb(text, pane, shade, fresh);
        EXPECT_EQ(pane.PrintedText(), c.forAmar) << c.pldef;
        text.SetText("abrir");
        LookUpVerb(text, pane, shade, fresh);
        EXPECT_EQ(pane.PrintedText(), c.forAbrir) << c.pldef;
        text.SetText("zzz");
        LookUpVerb(text, pane, shade, fresh);
        EXPECT_EQ(pane.PrintedText(), kNotFound) << c.pldef;
    }
}

TEST_F(LookUpVerbTest, AMissingIndexFindsNothing) {
    Dictionary none;
    text.SetText("amar");
    LookUpVerb(text, pane, shade, none);
    EXPECT_EQ(pane.PrintedText(), kNotFound);
    none.OpenIndex(dir.File("pldef"));
    LookUpVerb(text, pane, shade, none);
    EXPECT_EQ(pane.PrintedText(), kNotFound);
}

TEST_F(LookUpVerbTest, TheTitleComesFromTheDataLine) {
    dir.Write("lsfbase", EncodePlainLine("fazer xpp fizemos") + "\r\n");
    dir.Write("pldef", Record("fizemos", "00000001"));
    Open();
    EXPECT_EQ(LookUp("fizemos"), "Verbo conjugado: FAZER\nPretérito Perfeito\nfizemos\n");
}

TEST_F(LookUpVerbTest, ADamagedDictionaryIsReportedInThePane) {
    const std::string line = EncodePlainLine("amar xp amo") + "\r\n";
    struct Case {
        std::string pldef;
        std::string word;
        std::string shown;
    };
    const Case cases[] = {
        {Record("amar", "00000000"), "amar",
         "Dicionário danificado!\npldef, registro 1:\nposição 0 fora de lsfbase.\n"},
        {Record("amar", "abc"), "amar",
         "Dicionário danificado!\npldef, registro 1:\nposição 0 fora de lsfbase.\n"},
        {Record("amar", "-4"), "amar",
         "Dicionário danificado!\npldef, registro 1:\nposição -4 fora de lsfbase.\n"},
        {Record("amar", "14"), "amar",
         "Dicionário danificado!\npldef, registro 1:\nposição 14 fora de lsfbase.\n"},
        // Inside the file but on the LF that ends the line, not at a line start.
        {Record("amar", "13"), "amar",
         "Dicionário danificado!\nlsfbase, posição 13:\nnão é o início de uma linha.\n"},
        {Record("amar", "2"), "amar",
         "Dicionário danificado!\nlsfbase, posição 2:\nnão é o início de uma linha.\n"},
        // A record without "*" met on the way stops the search: it cannot tell which way to go.
        {Record("abrir", "1") + std::string(30, 'x') + Record("amar", "1"), "amar",
         "Dicionário danificado!\npldef, registro 2:\nnão tem \"*\".\n"},
        {Record("abrir", "1") + std::string(30, 'x') + Record("amar", "1"), "zzz",
         "Dicionário danificado!\npldef, registro 2:\nnão tem \"*\".\n"},
    };
    for (const Case& c : cases) {
        TempDir own;
        own.Write("pldef", c.pldef);
        own.Write("lsfbase", line);
        Dictionary damaged;
        damaged.OpenIndex(own.File("pldef"));
        damaged.OpenData(own.File("lsfbase"));
        text.SetText(c.word);
        EXPECT_NO_THROW(LookUpVerb(text, pane, shade, damaged));
        EXPECT_EQ(pane.PrintedText(), c.shown) << c.pldef;
    }
}

TEST_F(LookUpVerbTest, AnUnopenedDataFileIsReportedInThePane) {
    dir.Write("pldef", Record("amar", "1"));
    Dictionary noData;
    noData.OpenIndex(dir.File("pldef"));
    EXPECT_THROW(noData.OpenData(dir.File("lsfbase")), std::runtime_error);
    text.SetText("amar");
    LookUpVerb(text, pane, shade, noData);
    EXPECT_EQ(pane.PrintedText(), "Dicionário danificado!\nlsfbase:\nnão foi aberto.\n");
    text.SetText("zebra");
    LookUpVerb(text, pane, shade, noData);
    EXPECT_EQ(pane.PrintedText(), kNotFound);
}

TEST_F(LookUpVerbTest, OneCharacterIsLookedUpOnlyWhenItIsAKey) {
    Build({{"ser xp sou és é", {"é", "sou"}}, {"amar xp amo", {}}});
    EXPECT_EQ(LookUp(" É "), "Verbo conjugado: SER\nPresente\nsou és é\n");
    EXPECT_EQ(LookUp("«é»"), "Verbo conjugado: SER\nPresente\nsou és é\n");
    LookUp("amar");
    const auto events = pane.events();
    for (const char* word : {"a", "e", "   x   ", "ê", "\"a\"", "-", "..."}) {
        LookUp(word);
        EXPECT_EQ(pane.events().size(), events.size()) << '"' << word << '"';
    }
    // A damaged index cannot tell whether a character is a key: ignored too.
    dir.Write("pldef", std::string(30, 'x'));
    Dictionary damaged;
    damaged.OpenIndex(dir.File("pldef"));
    damaged.OpenData(dir.File("lsfbase"));
    EXPECT_EQ(AnswerLookup(damaged, "é").kind, LookupAnswer::Kind::Ignored);
    EXPECT_EQ(AnswerLookup(damaged, "sé").kind, LookupAnswer::Kind::Damaged);
}

TEST_F(LookUpVerbTest, PunctuationAroundTheWordIsLeftOut) {
    Build({{"fazer xp faço fazes faz", {"faço", "faz", "d'água", "bem-te-vi"}}});
    const std::string fazer = "Verbo conjugado: FAZER\nPresente\nfaço fazes faz\n";
    for (const char* word :
         {"\"fazer\"", "“Faço”", "‘faz’", "'faz'", "«faço»", "‹faz›", "„faz“", "faço,", "faço.", "faz;", "faz:",
          "faz!", "Faz?", "(faz)", "[faço]", "{faz}", "faço-", "faz…", "faz...", " -Faço! ", "‚faz‘",
          "(“faço”),", "d'água", "'d'água'", "bem-te-vi.", "  «FAZER»  "}) {
        EXPECT_EQ(LookUp(word), fazer) << word;
    }
    // Only the ends: inside, the word is as typed.
    EXPECT_EQ(LookUp("fa.z"), kNotFound);
    EXPECT_EQ(LookUp("fa zer"), kNotFound);
    EXPECT_EQ(LookUp("\tfazer"), kNotFound);  // tabs are no blanks
    EXPECT_EQ(LookUp("—fazer"), kNotFound);  // nor dashes punctuation
    EXPECT_EQ(EntryWord("  «Fazê-lo!»  "), "fazê-lo");
    EXPECT_EQ(EntryWord("..."), "");
}

TEST_F(LookUpVerbTest, AHyphenatedWordNotFoundIsRetriedByItsPartBeforeTheFirstHyphen) {
    Build({{"fazer xp faço", {"fazê"}},
           {"dizer xfpr direi", {"dir"}},
           {"bem-querer xp bem-quero", {"bem-quero"}},
           {"querer xp quero", {}}});
    EXPECT_EQ(LookUp("fazê-lo"), "Verbo conjugado: FAZER\nPresente\nfaço\n");
    EXPECT_EQ(LookUp("Fazê-lo."), "Verbo conjugado: FAZER\nPresente\nfaço\n");
    EXPECT_EQ(LookUp("dir-te-ei"), "Verbo conjugado: DIZER\nFuturo do Presente\ndirei\n");
    // A hyphenated key is found whole, before any retry.
    EXPECT_EQ(LookUp("bem-quero"), "Verbo conjugado: BEM-QUERER\nPresente\nbem-quero\n");
    EXPECT_EQ(LookUp("querer-lhe-ia"), "Verbo conjugado: QUERER\nPresente\nquero\n");
    // Neither the word nor its first part: the report.
    EXPECT_EQ(LookUp("xyz-lo"), kNotFound);
    EXPECT_EQ(LookUp("zz-faço"), kNotFound);  // only the part before the first hyphen
    // A word too long for the index is retried by its first part too.
    EXPECT_EQ(LookUp("fazê-lo-íamos-todos-nós-juntos"), "Verbo conjugado: FAZER\nPresente\nfaço\n");
}

TEST_F(LookUpVerbTest, TheRetryCostsAtMostASecondSearch) {
    std::vector<PlainEntry> entries;
    for (int i = 0; i < 1000; ++i) {
        std::string verb = "v" + std::to_string(1000 + i) + "r";
        for (char& c : verb) {
            if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        }
        entries.push_back({verb, {}});
    }
    Build(entries);
    const auto limit = static_cast<std::uint64_t>(std::floor(std::log2(1000.0))) + 1;
    for (const auto& e : entries) {
        const std::uint64_t before = dictionary.index()->reads();
        EXPECT_EQ(LookUp(e.line + "-se").substr(0, 17), "Verbo conjugado: ");
        ASSERT_LE(dictionary.index()->reads() - before, 2 * limit) << e.line;
    }
    const std::uint64_t before = dictionary.index()->reads();
    EXPECT_EQ(LookUp("zzz-se"), kNotFound);
    EXPECT_LE(dictionary.index()->reads() - before, 2 * limit);
}

}  // namespace
}  // namespace lusaflex::engine
