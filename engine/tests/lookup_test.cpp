/*
 * Drives AnswerLookup end to end over dictionaries written to a temporary directory, either by
 * WriteDictionary or byte by byte with Record and EncodePlainLine. Each test opens the index pldef
 * and the data file lsfbase into a Dictionary, looks a word up and compares the laid-out text or
 * the answer's kind. The index's read counter bounds the cost of the binary search. Together the
 * tests fix how an entry is normalised, cut, stripped of punctuation and retried by its first
 * hyphenated part, and how damage in either file becomes a report instead of an exception.
 */
#include "engine/lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/index_file.h"
#include "engine/layout.h"
#include "engine/line_coding.h"
#include "engine/tests/layout_text.h"
#include "engine/tests/temp_dir.h"
#include "engine/unicode_text.h"

namespace lusaflex::engine {
namespace {

using testing::LaidOutText;
using testing::Record;
using testing::TempDir;

// The two-line report for a word missing from the index.
const std::string kNotFound = "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n";

// What the pane shows for the entry, but the form line (form_places_test's);
// "" when the lookup ignores it.
std::string Shown(Dictionary& dictionary, std::string_view entry) {
    // Always lays out the answer's first verb.
    return LaidOutText(LayOutAnswer(AnswerLookup(dictionary, entry), 0), false);
}

// Fixture with a temporary directory and a dictionary opened on its pldef and lsfbase; Build
// writes the entries first and asserts that WriteDictionary refused none of them.
class LookupTest : public ::testing::Test {
  protected:
    void Build(const std::vector<PlainEntry>& entries) {
        ASSERT_TRUE(WriteDictionary(entries, dir.path().string()).refused.empty());
        Open();
    }
    // Open can be called again after a test has written the files by hand.
    void Open() {
        dictionary.OpenIndex(dir.File("pldef"));
        dictionary.OpenData(dir.File("lsfbase"));
    }
    std::string LookUp(std::string_view word) { return Shown(dictionary, word); }

    TempDir dir;
    Dictionary dictionary;
};

TEST_F(LookupTest, FindsFirstMiddleAndLastRecords) {
    std::vector<PlainEntry> entries;
    for (const char* verb :
         {"abrir", "amar", "bater", "comer", "dizer", "estar", "fazer", "ir", "zunir"}) {
        entries.push_back({std::string(verb) + " xp " + verb, {}});
    }
    Build(entries);
    for (const char* verb : {"abrir", "estar", "zunir", "comer", "ir"}) {
        // 17 is the length of "Verbo conjugado: ", so only the title up to the end of the verb is
        // compared.
        EXPECT_EQ(LookUp(verb).substr(0, 17 + std::strlen(verb)),
                  "Verbo conjugado: " + UpperCase(verb))
            << verb;
    }
    // Prefixes and extensions of keys, and words before the first key or after the last, all miss.
    for (const char* word : {"aaa", "abrirr", "zz", "dizes", "am"})
        EXPECT_EQ(LookUp(word), kNotFound) << word;
}

TEST_F(LookupTest, ReadsNoMoreRecordsThanTheBinarySearchNeeds) {
    std::vector<PlainEntry> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back({"v" + std::to_string(1000 + i) + "r", {}});
    // digits belong to the code alphabet: spell the numbers in plain letters
    for (auto& e : entries) {
        for (char& c : e.line) {
            if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        }
    }
    Build(entries);
    // floor(log2 1000) + 1 = 10 reads is the most a binary search over 1000 records may take.
    const auto limit = static_cast<std::uint64_t>(std::floor(std::log2(1000.0))) + 1;
    std::uint64_t before = dictionary.index()->reads();
    for (const auto& e : entries) {
        // The entries have no forms, so the pane holds only the title.
        ASSERT_EQ(LookUp(e.line), "Verbo conjugado: " + UpperCase(e.line) + "\n");
        ASSERT_LE(dictionary.index()->reads() - before, limit) << e.line;
        before = dictionary.index()->reads();
    }
    // A word past the last key must stay within the same bound.
    LookUp("zzz");
    EXPECT_LE(dictionary.index()->reads() - before, limit);
}

TEST_F(LookupTest, NormalisesTheWordAndCutsItTo21Characters) {
    Build({{"amar xp amo", {}}, {"inconstitucionalizaríamos xp", {}}});
    // Blanks are trimmed and the word is lower-cased before the search.
    EXPECT_EQ(LookUp("  Amar  "), "Verbo conjugado: AMAR\nPresente\namo\n");
    EXPECT_EQ(LookUp("AMAR"), "Verbo conjugado: AMAR\nPresente\namo\n");
    EXPECT_EQ(LookUp("INCONSTITUCIONALIZARÍAMOS"),
              "Verbo conjugado: INCONSTITUCIONALIZARÍAMOS\nPresente\n");
    // Both words share their first 21 characters, "inconstitucionalizarí", so the cut entry finds
    // the same record.
    EXPECT_EQ(LookUp("inconstitucionalizaríxyz"),
              "Verbo conjugado: INCONSTITUCIONALIZARÍAMOS\nPresente\n");
    EXPECT_EQ(LookUp("\tamar"), kNotFound);  // only blanks are trimmed
}

TEST_F(LookupTest, ShortWordsAreIgnored) {
    Build({{"amar xp amo", {}}});
    // An empty or one-character entry that is not a key is ignored and lays out no lines.
    for (const char* word : {"", "a", "   a   ", " ", "Á"}) {
        const LookupAnswer answer = AnswerLookup(dictionary, word);
        EXPECT_EQ(answer.kind, LookupAnswer::Kind::Ignored) << '"' << word << '"';
        EXPECT_TRUE(LayOutAnswer(answer, 0).lines.empty()) << '"' << word << '"';
    }
}

TEST_F(LookupTest, EmptyShortOnlyAndFragmentedIndexes) {
    // The data file holds a single line, so position 1 is its start, and every record below points
    // there.
    dir.Write("lsfbase", EncodePlainLine("amar xp amo") + "\r\n");
    const std::string amar = "Verbo conjugado: AMAR\nPresente\namo\n";
    struct Case {
        std::string pldef;
        std::string forAmar;
        std::string forAbrir;
    };
    // In the last case abrir also points at amar's line and shows it, because the title comes from
    // the data line and not from the key.
    const Case cases[] = {
        {"", kNotFound, kNotFound},
        {"amar   *1", kNotFound, kNotFound},     // shorter than a record
        {Record("amar", "1"), amar, kNotFound},  // the only record
        {Record("abrir", "1") + Record("amar", "1") + "amar *1", amar,
         amar},  // fragment never read
    };
    for (const Case& c : cases) {
        dir.Write("pldef", c.pldef);
        // Each case uses a new dictionary opened on the rewritten pldef.
        Dictionary fresh;
        fresh.OpenIndex(dir.File("pldef"));
        fresh.OpenData(dir.File("lsfbase"));
        EXPECT_EQ(Shown(fresh, "amar"), c.forAmar) << c.pldef;
        EXPECT_EQ(Shown(fresh, "abrir"), c.forAbrir) << c.pldef;
        EXPECT_EQ(Shown(fresh, "zzz"), kNotFound) << c.pldef;
    }
}

TEST_F(LookupTest, AMissingIndexFindsNothing) {
    // A dictionary with nothing opened, and one whose index file does not exist, both answer not
    // found rather than damaged.
    Dictionary none;
    EXPECT_EQ(Shown(none, "amar"), kNotFound);
    none.OpenIndex(dir.File("pldef"));
    EXPECT_EQ(Shown(none, "amar"), kNotFound);
}

TEST_F(LookupTest, TheTitleComesFromTheDataLine) {
    // The record's key is the form fizemos, but the title is the first token of the data line.
    dir.Write("lsfbase", EncodePlainLine("fazer xpp fizemos") + "\r\n");
    dir.Write("pldef", Record("fizemos", "00000001"));
    Open();
    EXPECT_EQ(LookUp("fizemos"), "Verbo conjugado: FAZER\nPretérito Perfeito\nfizemos\n");
}

TEST_F(LookupTest, ADamagedDictionaryIsReportedInThePane) {
    // The stored line is 11 characters plus CR LF, 13 bytes: position 1 is its start, 13 its LF,
    // and 14 lies past the file.
    const std::string line = EncodePlainLine("amar xp amo") + "\r\n";
    struct Case {
        std::string pldef;
        std::string word;
        std::string shown;
    };
    // A position that is not numeric reads as 0 under the leading-number rule, just like 00000000.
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
        LookupAnswer answer;
        // Damage met during the lookup must come back as a Damaged answer, never as an exception.
        EXPECT_NO_THROW(answer = AnswerLookup(damaged, c.word));
        EXPECT_EQ(answer.kind, LookupAnswer::Kind::Damaged) << c.pldef;
        EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 0)), c.shown) << c.pldef;
    }
}

TEST_F(LookupTest, AnUnopenedDataFileIsReportedInThePane) {
    dir.Write("pldef", Record("amar", "1"));
    Dictionary noData;
    noData.OpenIndex(dir.File("pldef"));
    // OpenData throws for the missing lsfbase, but the index stays usable. A word it holds reports
    // the unopened data file, and a word it lacks is simply not found.
    EXPECT_THROW(noData.OpenData(dir.File("lsfbase")), std::runtime_error);
    EXPECT_EQ(Shown(noData, "amar"), "Dicionário danificado!\nlsfbase:\nnão foi aberto.\n");
    EXPECT_EQ(Shown(noData, "zebra"), kNotFound);
}

TEST_F(LookupTest, OneCharacterIsLookedUpOnlyWhenItIsAKey) {
    // é and sou are keys of ser, so é is a one-character entry that is a key.
    Build({{"ser xp sou és é", {"é", "sou"}}, {"amar xp amo", {}}});
    EXPECT_EQ(LookUp(" É "), "Verbo conjugado: SER\nPresente\nsou és é\n");
    EXPECT_EQ(LookUp("«é»"), "Verbo conjugado: SER\nPresente\nsou és é\n");
    // a, e and ê are no keys, and entries made only of punctuation shrink to at most one
    // character.
    for (const char* word : {"a", "e", "   x   ", "ê", "\"a\"", "-", "..."}) {
        EXPECT_EQ(AnswerLookup(dictionary, word).kind, LookupAnswer::Kind::Ignored)
            << '"' << word << '"';
    }
    // A damaged index cannot tell whether a character is a key: ignored too.
    dir.Write("pldef", std::string(30, 'x'));
    Dictionary damaged;
    damaged.OpenIndex(dir.File("pldef"));
    damaged.OpenData(dir.File("lsfbase"));
    // Thirty bytes without a star make one damaged record. é is ignored, while the two-character
    // sé reaches the search and reports the damage.
    EXPECT_EQ(AnswerLookup(damaged, "é").kind, LookupAnswer::Kind::Ignored);
    EXPECT_EQ(AnswerLookup(damaged, "sé").kind, LookupAnswer::Kind::Damaged);
}

TEST_F(LookupTest, PunctuationAroundTheWordIsLeftOut) {
    // The keys include an apostrophe and hyphens, which must survive inside the word.
    Build({{"fazer xp faço fazes faz", {"faço", "faz", "d'água", "bem-te-vi"}}});
    const std::string fazer = "Verbo conjugado: FAZER\nPresente\nfaço fazes faz\n";
    for (const char* word :
         {"\"fazer\"", "“Faço”", "‘faz’",    "'faz'",      "«faço»",     "‹faz›",    "„faz“",
          "faço,",     "faço.",  "faz;",     "faz:",       "faz!",       "Faz?",     "(faz)",
          "[faço]",    "{faz}",  "faço-",    "faz…",       "faz...",     " -Faço! ", "‚faz‘",
          "(“faço”),", "d'água", "'d'água'", "bem-te-vi.", "  «FAZER»  "}) {
        // Quotes, brackets and the listed marks are peeled from both ends, also when nested or
        // surrounded by blanks, and the rest is lower-cased.
        EXPECT_EQ(LookUp(word), fazer) << word;
    }
    // Only the ends: inside, the word is as typed.
    EXPECT_EQ(LookUp("fa.z"), kNotFound);
    EXPECT_EQ(LookUp("fa zer"), kNotFound);
    EXPECT_EQ(LookUp("\tfazer"), kNotFound);  // tabs are no blanks
    EXPECT_EQ(LookUp("—fazer"), kNotFound);   // nor dashes punctuation
    // EntryWord gives the normalised word itself: trimmed, without end punctuation and
    // lower-cased, but keeping its inner hyphen.
    EXPECT_EQ(EntryWord("  «Fazê-lo!»  "), "fazê-lo");
    EXPECT_EQ(EntryWord("..."), "");
}

TEST_F(LookupTest, AHyphenatedWordNotFoundIsRetriedByItsPartBeforeTheFirstHyphen) {
    // fazê and dir are keys only as first parts of hyphenated forms, and querer is found by its
    // own name.
    Build({{"fazer xp faço", {"fazê"}},
           {"dizer xfpr direi", {"dir"}},
           {"bem-querer xp bem-quero", {"bem-quero"}},
           {"querer xp quero", {}}});
    EXPECT_EQ(LookUp("fazê-lo"), "Verbo conjugado: FAZER\nPresente\nfaço\n");
    EXPECT_EQ(LookUp("Fazê-lo."), "Verbo conjugado: FAZER\nPresente\nfaço\n");
    // dir-te-ei fails as a whole and is retried as dir.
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

TEST_F(LookupTest, TheRetryCostsAtMostASecondSearch) {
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
        // A -se form is no key, so each lookup costs a failed search plus the retry, at most 2 ×
        // 10 reads.
        EXPECT_EQ(LookUp(e.line + "-se").substr(0, 17), "Verbo conjugado: ");
        ASSERT_LE(dictionary.index()->reads() - before, 2 * limit) << e.line;
    }
    const std::uint64_t before = dictionary.index()->reads();
    // With both parts missing, the two searches still stay within the bound.
    EXPECT_EQ(LookUp("zzz-se"), kNotFound);
    EXPECT_LE(dictionary.index()->reads() - before, 2 * limit);
}

}  // namespace
}  // namespace lusaflex::engine
