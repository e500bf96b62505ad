/*
 * Tests WriteDictionary, which turns PlainEntry lines and their extra and preferred keys into
 * three files. lsfbase holds the encoded lines in input order, each ended by CRLF. pldef holds one
 * 30-byte record per distinct key, sorted by code point, pointing at the position of its first
 * owner's line. ploutros appears only when a key has several owners and holds their other records.
 * The helpers read the files back through Dictionary, SearchIndex, IndexFile and DataFile, so most
 * checks are round trips. The report counts lines, pldef records and ploutros records, and lists
 * refused entries with a Portuguese reason.
 */
#include "engine/dictionary_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data_file.h"
#include "engine/dictionary.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/tests/temp_dir.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

using testing::TempDir;

// The decoded line the dictionary in dir gives for word, or nothing.
std::optional<std::string> LineFor(const std::string& dir, const std::string& word) {
    // A fresh Dictionary on each call sees whatever the last WriteDictionary in dir left there.
    Dictionary dictionary;
    dictionary.OpenIndex(dir + "/pldef");
    dictionary.OpenData(dir + "/lsfbase");
    const auto found = SearchIndex(*dictionary.index(), SearchKey(word));
    if (!found) return std::nullopt;
    // The record's position is the 1-based byte offset of the owner's line; the stored bytes are
    // masked Windows-1252, so they are decoded and converted to UTF-8 to compare with the input.
    const auto stored = dictionary.data()->ReadDataLine(*RecordPosition(found->record.view()));
    return Cp1252ToUtf8(DecodeDataLine(stored));
}

// Lists pldef's keys in file order; records are numbered from 1 to RecordCount.
std::vector<std::string> IndexVerbs(const std::string& path) {
    const IndexFile index(path);
    std::vector<std::string> verbs;
    for (std::int64_t r = 1; r <= static_cast<std::int64_t>(index.RecordCount()); ++r) {
        verbs.push_back(*RecordVerb(index.ReadIndexRecord(r).view()));
    }
    return verbs;
}

TEST(WriteDictionary, LinesComeBackByteForByte) {
    const std::vector<PlainEntry> entries = {
        {"amar xmi xp amo amas ama amamos amais amam", {"amo", "amamos"}},
        {"aguar xs xp águe águes águe aguemos agueis águem", {"águe"}},
        {"abolir xmi xp — aboles abole abolimos abolis abolem", {}},
        {"kiwiar xg kiwiando ç w", {}},
        {"pôr xpa posto", {"posto"}},
        {"açar xi xa aça", {}},
        {"azar xfn xip azar", {}},
    };
    TempDir dir;
    const WriteReport report = WriteDictionary(entries, dir.path().string());
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(report.lines, entries.size());
    // Seven verbs plus the four extra keys amo, amamos, águe and posto give eleven records; here
    // each verb and each extra key gets its own record.
    EXPECT_EQ(report.records, entries.size() + 4);
    for (const PlainEntry& e : entries) {
        const std::string verb = e.line.substr(0, e.line.find(' '));
        EXPECT_EQ(LineFor(dir.path().string(), verb), e.line) << verb;
        for (const std::string& key : e.extraKeys)
            EXPECT_EQ(LineFor(dir.path().string(), key), e.line) << key;
    }
}

TEST(WriteDictionary, StoredBytesThatStopTextReadersComeBack) {
    // Masked into 0x00 (w at 14), 0x1A (w at 26), 0x81 (ì at 26), 0x8D (á at
    // 4), 0x8F (ý at 27), 0x90 (ÿ at 2) and 0x9D (ù at 3).
    const std::vector<PlainEntry> entries = {
        {"amorwxxxxxxxxw", {}},
        {"b" + std::string(24, 'x') + "w", {}},
        {"c" + std::string(24, 'x') + "ì", {}},
        {"amoá", {}},
        {"d" + std::string(25, 'x') + "ý", {}},
        {"xÿ", {}},
        {"xxù", {}},
    };
    TempDir dir;
    ASSERT_TRUE(WriteDictionary(entries, dir.path().string()).refused.empty());
    const std::string stored = dir.Read("lsfbase");
    // Each of these bytes must really be stored, so the round trip below shows the reader takes
    // them as data.
    for (const char byte : {'\x00', '\x1A', '\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        EXPECT_NE(stored.find(byte), std::string::npos) << int(static_cast<unsigned char>(byte));
    }
    for (const PlainEntry& e : entries) {
        EXPECT_EQ(LineFor(dir.path().string(), e.line), e.line);
    }
}

TEST(WriteDictionary, WritesFixedRecordsInCodePointOrder) {
    TempDir dir;
    WriteDictionary({{"azar xp azo", {}}, {"açar xp aço", {}}, {"amar xp amo", {"—x"}}},
                    dir.path().string());
    // ç (U+00E7) sorts after z, and the dash (U+2014) after both, though its
    // Windows-1252 byte 0x97 is smaller than ç's 0xE7.
    EXPECT_EQ(IndexVerbs(dir.File("pldef")),
              (std::vector<std::string>{"amar", "azar", "açar", "—x"}));
    const std::string pldef = dir.Read("pldef");
    // Four records of 30 bytes: the key padded with spaces to 21 characters, a '*', then an
    // 8-digit position.
    ASSERT_EQ(pldef.size(), 4u * 30);
    // lsfbase keeps input order: azar's and açar's lines take 13 bytes each (11 bytes plus CRLF,
    // since ç is one byte in Windows-1252), so amar's line starts at 1 + 13 + 13 = 27.
    EXPECT_EQ(pldef.substr(0, 30), "amar                 *00000027");
    EXPECT_EQ(dir.Read("lsfbase").substr(0, 13), EncodePlainLine("azar xp azo") + "\r\n");
}

TEST(WriteDictionary, KeysAreLowerCasedCutAndClaimedOnce) {
    const std::string longVerb = "inconstitucionalizaríamos";  // 25 characters
    const std::vector<PlainEntry> entries = {
        {"amar xp amo ama", {"AMA", "amo"}},
        {"ama xp substantivo", {}},          // its own verb beats amar's earlier claim
        {"amarrar xp amarro amo", {"amo"}},  // amar claimed "amo" first
        {longVerb + " xp", {}},
    };
    TempDir dir;
    const auto report = WriteDictionary(entries, dir.path().string());
    // The four verbs plus amar's "amo" make five; "AMA" lowercases to "ama", which the verb ama
    // owns, and amarrar's "amo" is a second claim, so neither adds a pldef record.
    EXPECT_EQ(report.records, 5u);
    EXPECT_EQ(LineFor(dir.path().string(), "ama"), entries[1].line);
    EXPECT_EQ(LineFor(dir.path().string(), "amo"), entries[0].line);
    EXPECT_EQ(LineFor(dir.path().string(), longVerb), entries[3].line);
    // substr(0, 23) takes 23 UTF-8 bytes, which is 22 characters because í takes two bytes; the
    // search key and the stored key are both cut to the first 21.
    EXPECT_EQ(LineFor(dir.path().string(), longVerb.substr(0, 23)),
              entries[3].line);  // 22 characters, cut to the same 21
}

// Builds a line of count tokens: "verbo" followed by count - 1 copies of "f".
std::string Numbered(int count) {
    std::string line = "verbo";
    for (int i = 2; i <= count; ++i) line += " f";
    return line;
}

TEST(WriteDictionary, RefusesLinesItCannotStoreAndSaysWhy) {
    struct Case {
        PlainEntry entry;
        std::string verb;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"amar x7 amo", {}}, "amar", "contém o caractere '7' do alfabeto de código"},
        {{"amar xp Qe", {}}, "amar", "contém o caractere 'Q' do alfabeto de código"},
        {{Numbered(101), {}}, "verbo", "tem 101 palavras; o máximo é 100"},
        {{"amar xp ő", {}}, "amar", "contém o caractere 'ő' (U+0151), fora do Windows-1252"},
        {{"amar xmi w", {}},
         "amar",
         "o caractere 'w' na posição 10 vira o byte 13 (CR) depois da máscara"},
        {{" amar xp", {}}, "", "linha sem verbo (vazia ou começa por espaço)"},
        {{"amar xp amo", {"a*b"}}, "amar", "a chave 'a*b' contém '*'"},
        {{"amar xp amo", {"ő"}},
         "amar",
         "a chave 'ő' contém o caractere 'ő' (U+0151), fora do Windows-1252"},
        {{"amar xp \xFF", {}}, "amar", "não é UTF-8 válido"},
        {{"amar xp amo", {"amo-"}},
         "amar",
         "a chave 'amo-' começa ou termina por pontuação e nenhuma pesquisa a encontraria"},
        {{"amar xp amo", {"«amo"}},
         "amar",
         "a chave '«amo' começa ou termina por pontuação e nenhuma pesquisa a encontraria"},
    };
    std::vector<PlainEntry> entries = {{"abrir xp abro", {}}};
    for (const Case& c : cases) entries.push_back(c.entry);
    TempDir dir;
    const auto report = WriteDictionary(entries, dir.path().string());
    EXPECT_EQ(report.lines, 1u);
    // lines and records count abrir alone, so each case is refused whole, not just the offending
    // part.
    EXPECT_EQ(report.records, 1u);  // no key of a refused line is written
    ASSERT_EQ(report.refused.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(report.refused[i].verb, cases[i].verb) << i;
        EXPECT_EQ(report.refused[i].reason, cases[i].reason) << i;
        // entry is the index in entries, where abrir sits at 0, so case i is entry i + 1.
        EXPECT_EQ(report.refused[i].entry, i + 1);
    }
    // amo is a form or key of several refused cases, and none of them may reach pldef.
    EXPECT_EQ(LineFor(dir.path().string(), "amo"), std::nullopt);
}

TEST(WriteDictionary, AKeyCutAfterAHyphenIsFoundByTheLongerWord) {
    TempDir dir;
    const std::string key = "inconstitucionalizar-se";  // cut to "...izar-"
    ASSERT_TRUE(
        WriteDictionary({{"inconstitucionalizar xp", {key}}}, dir.path().string()).refused.empty());
    // The search key is cut the same way, so the full word finds the record even though the stored
    // key ends in a hyphen, which a key ending in punctuation when given whole may not.
    EXPECT_EQ(LineFor(dir.path().string(), key), "inconstitucionalizar xp");
}

TEST(WriteDictionary, AcceptsExactlyAHundredTokens) {
    TempDir dir;
    // 100 tokens is the limit itself; the refusal case above shows 101 is refused.
    EXPECT_TRUE(WriteDictionary({{Numbered(100), {}}}, dir.path().string()).refused.empty());
}

TEST(WriteDictionary, SameInputSameBytes) {
    const std::vector<PlainEntry> entries = {{"ser xp sou", {"sou", "é"}}, {"ir xp vou", {"vou"}}};
    TempDir a, b;
    WriteDictionary(entries, a.path().string());
    WriteDictionary(entries, b.path().string());
    // Two builds into different directories must give identical bytes, so the output follows from
    // the entries alone.
    EXPECT_EQ(a.Read("pldef"), b.Read("pldef"));
    EXPECT_EQ(a.Read("lsfbase"), b.Read("lsfbase"));
}

TEST(WriteDictionary, NamesTheFileItCannotWrite) {
    TempDir dir;
    const std::string missing = dir.File("nao-existe");
    try {
        // missing names a directory that does not exist, so no output file can be created in it.
        WriteDictionary({{"amar xp amo", {}}}, missing);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

// The third file as (key, decoded line) pairs in file order; nothing when
// there is no third file.
std::optional<std::vector<std::pair<std::string, std::string>>> Others(const TempDir& dir) {
    if (!std::filesystem::exists(dir.path() / "ploutros")) return std::nullopt;
    const IndexFile others(dir.File("ploutros"));
    const DataFile data(dir.File("lsfbase"));
    std::vector<std::pair<std::string, std::string>> records;
    // ploutros has pldef's record layout, so the same IndexFile reader walks it from record 1.
    for (std::int64_t r = 1; r <= static_cast<std::int64_t>(others.RecordCount()); ++r) {
        const IndexRecord record = others.ReadIndexRecord(r);
        records.emplace_back(
            *RecordVerb(record.view()),
            Cp1252ToUtf8(DecodeDataLine(data.ReadDataLine(*RecordPosition(record.view())))));
    }
    return records;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(WriteDictionary, AKeyOfSeveralLinesGoesToTheFirstOwnerAndTheOthersToTheThirdFile) {
    const std::vector<PlainEntry> entries = {
        {"ir xp vou vais vai", {"vou", "fui", "foi"}},
        {"ser xp sou és é", {"sou", "fui", "foi"}},
        {"vir xp venho", {"vimos", "vem"}},
        {"ver xp vejo", {"vimos"}},
        {"fuir xp fuo", {"fui"}},  // a third owner of "fui"
    };
    TempDir dir;
    const WriteReport report = WriteDictionary(entries, dir.path().string());
    ASSERT_TRUE(report.refused.empty());
    // Five verbs plus the distinct keys vou, fui, foi, sou, vimos and vem give 11 pldef records;
    // the later owners of foi, fui (twice) and vimos give 4 ploutros records.
    EXPECT_EQ(report.records, 11u);
    EXPECT_EQ(report.others, 4u);
    EXPECT_EQ(LineFor(dir.path().string(), "fui"), entries[0].line);  // input order
    EXPECT_EQ(LineFor(dir.path().string(), "vimos"), entries[2].line);
    // ploutros is sorted by key, and the records of one key keep the owners' order.
    EXPECT_EQ(Others(dir), (Pairs{{"foi", entries[1].line},
                                  {"fui", entries[1].line},
                                  {"fui", entries[4].line},
                                  {"vimos", entries[3].line}}));
    // Whole records of the index's shape, in the index's order.
    const std::string ploutros = dir.Read("ploutros");
    ASSERT_EQ(ploutros.size(), 4 * IndexRecord::kSize);
    // Only the key and the '*' are checked against a literal; the 8 position bytes are taken from
    // the file itself.
    EXPECT_EQ(ploutros.substr(0, 30), "foi                  *" + ploutros.substr(22, 8));
    EXPECT_EQ(ploutros.substr(30, 21), std::string("fui") + std::string(18, ' '));
}

TEST(WriteDictionary, OwnersComeOwnVerbFirstThenPreferredThenListedEachInInputOrder) {
    PlainEntry criar{"criar xp crio crias cria", {"crio", "cria"}};
    PlainEntry crer{"crer xp creio crês crê", {"creio", "cria"}};
    PlainEntry cria{"cria xp substantivo", {}};
    PlainEntry recriar{"recriar xp recrio", {"cria"}};
    TempDir dir;

    // Without a preference: the key's own verb, then input order.
    ASSERT_TRUE(WriteDictionary({crer, criar, recriar, cria}, dir.path().string()).refused.empty());
    // cria's pldef record goes to its own verb even though three earlier lines list it.
    EXPECT_EQ(LineFor(dir.path().string(), "cria"), cria.line);
    EXPECT_EQ(Others(dir),
              (Pairs{{"cria", crer.line}, {"cria", criar.line}, {"cria", recriar.line}}));

    // A preferred claim beats the input order, not the key's own verb.
    criar.preferredKeys = {"cria"};
    recriar.preferredKeys = {"CRIA"};  // normalised as every key
    // The same directory is rebuilt, and the exact lists below show ploutros is replaced rather
    // than added to.
    ASSERT_TRUE(WriteDictionary({crer, criar, recriar, cria}, dir.path().string()).refused.empty());
    EXPECT_EQ(LineFor(dir.path().string(), "cria"), cria.line);
    EXPECT_EQ(Others(dir),
              (Pairs{{"cria", criar.line}, {"cria", recriar.line}, {"cria", crer.line}}));

    // Without the own verb, the first preferred claim gets pldef's record.
    ASSERT_TRUE(WriteDictionary({crer, criar, recriar}, dir.path().string()).refused.empty());
    // With the cria entry gone, criar, the first preferred claimant in input order, gets pldef;
    // recriar is preferred too and comes before crer, which only lists the key.
    EXPECT_EQ(LineFor(dir.path().string(), "cria"), criar.line);
    EXPECT_EQ(Others(dir), (Pairs{{"cria", recriar.line}, {"cria", crer.line}}));
}

TEST(WriteDictionary, APreferredKeyIsAClaimOfItsOwnAndALineOwnsAKeyOnce) {
    const std::vector<PlainEntry> entries = {
        {"tender xp tendo tendes tende", {"tende"}},
        // "tende" preferred only, not among its extra keys; listed twice, and its own verb too.
        {"tendar xp tendo", {"tendo", "tendo", "tendar"}, {"tende", "tende"}},
    };
    TempDir dir;
    const WriteReport report = WriteDictionary(entries, dir.path().string());
    ASSERT_TRUE(report.refused.empty());
    // tendar prefers tende, which beats tender's earlier plain listing; tendo is listed only by
    // tendar, and twice, so it has one record.
    EXPECT_EQ(LineFor(dir.path().string(), "tende"), entries[1].line);
    EXPECT_EQ(LineFor(dir.path().string(), "tendo"), entries[1].line);
    EXPECT_EQ(Others(dir), (Pairs{{"tende", entries[0].line}}));
    // Repeated keys and the line's own verb among its keys add no claims, so only tender's claim
    // on tende is left over.
    EXPECT_EQ(report.others, 1u);
}

TEST(WriteDictionary, NoSharedKeyNoThirdFileAndNoneLeftFromAnEarlierBuild) {
    TempDir dir;
    ASSERT_EQ(
        WriteDictionary({{"ir xp vou", {"fui"}}, {"ser xp sou", {"fui"}}}, dir.path().string())
            .others,
        1u);
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "ploutros"));
    const WriteReport report =
        WriteDictionary({{"ir xp vou", {"fui"}}, {"ser xp sou", {}}}, dir.path().string());
    // The second build has no key with two owners, so it writes no ploutros, removes the first
    // build's one, and leaves no ploutros.tmp.
    EXPECT_EQ(report.others, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ploutros"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ploutros.tmp"));
}

TEST(WriteDictionary, AThirdFileThatCannotBeRemovedStopsTheBuildBeforeAnythingIsWritten) {
    TempDir dir;
    // A non-empty directory stands where ploutros would go.
    std::filesystem::create_directories(dir.path() / "ploutros" / "inside");
    try {
        WriteDictionary({{"amar xp amo", {}}}, dir.path().string());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dir.File("ploutros")), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pldef"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "lsfbase"));
}

TEST(WriteDictionary, SameInputSameThirdFile) {
    const std::vector<PlainEntry> entries = {{"ser xp sou", {"sou", "fui"}},
                                             {"ir xp vou", {"vou", "fui"}, {"fui"}},
                                             {"fuir xp", {"fui"}}};
    TempDir a, b;
    WriteDictionary(entries, a.path().string());
    WriteDictionary(entries, b.path().string());
    EXPECT_EQ(a.Read("ploutros"), b.Read("ploutros"));
    // fui has three owners: ir prefers it and takes pldef, and ser and fuir leave two 30-byte
    // records.
    EXPECT_EQ(a.Read("ploutros").size(), 60u);
}

}  // namespace
}  // namespace lusaflex::engine
