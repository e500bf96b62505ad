// Writes seed inputs for the fuzz targets into <out>/<target>/: a small real
// dictionary made by the writer from a few conjugation lines, its records,
// its stored lines and lookups over it. With a second argument, a directory
// holding a full pldef and lsfbase, records and lines sampled from it join in.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_file.h"
#include "engine/dictionary_writer.h"
#include "engine/fuzz/fuzz_support.h"
#include "engine/index_file.h"

using namespace lusaflex::engine;
namespace fs = std::filesystem;

namespace {

// Each entry is a data line for the writer, made of the verb, then tags from the heading table,
// each followed by its forms, then the keys it should also be found by. Between them the entries
// give a full verb, an irregular one with a circumflex, missing forms written "—", a line of
// nominal forms only, a short line, an overlong key and keys shared by several lines.
const std::vector<PlainEntry> kLines = {
    {"amar xmi xp amo amas ama amamos amais amam xpi amava amavas amava amávamos amáveis amavam "
     "xpp amei amaste amou amamos amastes amaram xpmqp amara amaras amara amáramos amáreis amaram "
     "xfpr amarei amarás amará amaremos amareis amarão xfp amaria amarias amaria amaríamos "
     "amaríeis "
     "amariam xs xp ame ames ame amemos ameis amem xpi amasse amasses amasse amássemos amásseis "
     "amassem xf amar amares amar amarmos amardes amarem xi xa ama ame amemos amai amem xfn xip "
     "amar "
     "amares amar amarmos amardes amarem xg amando xpa amado",
     {"amo", "amamos", "amávamos"}},
    {"pôr xmi xp ponho pões põe pomos pondes põem xpp pus puseste pôs pusemos pusestes puseram "
     "xfn xg pondo xpa posto",
     {"ponho", "pus", "posto"}},
    {"abolir xmi xp — aboles abole abolimos abolis abolem xi xa abole — — aboli —", {}},
    {"kiwiar xfn xg kiwiando xpa kiwiado", {}},
    {"açucarar xs xp açucare açucares açucare", {"açucare"}},
    // A key of 21 two-byte characters: its head is longer than 21 bytes.
    {"çççççççççççççççççççççççç xp ç", {}},
    // "amo" and "pus" of several lines: a third file.
    {"amor xp amo", {"amo", "pus"}, {"pus"}},
};

// Each seed is one file, and its directory is made on every call so that any new target under out
// can be named.
void Put(const fs::path& dir, const std::string& name, std::string_view bytes) {
    fs::create_directories(dir);
    fuzz::WriteFile((dir / name).string(), bytes);
}

// Two bytes, low byte first, as the lookup fuzzer's Parse reads them back; only the low 16 bits
// are kept, so 70000 is written as 4464.
void PutLength(std::string& in, std::size_t size) {
    in += static_cast<char>(size & 0xFF);
    in += static_cast<char>((size >> 8) & 0xFF);
}

// others: the third file's bytes, when there is one.
std::string LookupInput(std::string_view word, std::string_view index, std::string_view data,
                        bool noData = false, const std::string* others = nullptr) {
    // The layout is flags, word length, word, index length, index, an optional length and third
    // file, then the data with no length, since the data takes the rest of the input.
    std::string in;
    in += static_cast<char>((noData ? 1 : 0) | (others != nullptr ? 2 : 0));
    in += static_cast<char>(word.size());
    in += word;
    PutLength(in, index.size());
    in += index;
    if (others != nullptr) {
        PutLength(in, others->size());
        in += *others;
    }
    in += data;
    return in;
}

// Records and their lines from the dictionary in dir, `count` spread over it.
void Sample(const fs::path& dir, const fs::path& out, std::size_t count, const std::string& tag) {
    const IndexFile index((dir / "pldef").string());
    const DataFile data((dir / "lsfbase").string());
    const auto records = static_cast<std::int64_t>(index.RecordCount());
    if (records < 1) return;
    std::string pldef, lsfbase;
    for (std::size_t s = 0; s < count; ++s) {
        // Spreads count samples evenly over records 1 to records; with 101 records and 64 samples,
        // s = 0 gives 1 and s = 63 gives 1 + 63 * 100 / 64 = 99. With fewer records than samples,
        // one record is written again under several names.
        const std::int64_t r =
            1 + static_cast<std::int64_t>(s) * (records - 1) / static_cast<std::int64_t>(count);
        const IndexRecord record = index.ReadIndexRecord(r);
        Put(out / "index_record", tag + "-record-" + std::to_string(s), record.view());
        const auto position = RecordPosition(record.view());
        // A record with no "*" or a position below 1 gives only its index-record seed.
        if (!position || *position < 1) continue;
        std::string line;
        // A position past the data file's end throws, and the sample then drops its line and
        // lookup seeds.
        try {
            line = data.ReadDataLine(*position);
        } catch (const std::exception&) {
            continue;
        }
        Put(out / "decode_line", tag + "-line-" + std::to_string(s), line);
        // A one-record dictionary for the lookup: the record moved to position 1.
        std::string moved(record.view().substr(0, 22));
        moved += "00000001";
        const std::string verb = RecordVerb(record.view()).value_or("");
        // The sampled line with CR LF after it is the whole data file of this seed.
        Put(out / "lookup", tag + "-lookup-" + std::to_string(s),
            LookupInput(verb, moved, line + "\r\n"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: fuzz_seeds <pasta de saída> [pasta com pldef e lsfbase]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path made = out / "dictionary";
    fs::create_directories(made);
    // Writes pldef, lsfbase and ploutros into made; the reads below and Sample need these files,
    // so the writer runs first.
    WriteDictionary(kLines, made.string());
    const std::string pldef = fuzz::ReadFile((made / "pldef").string());
    const std::string lsfbase = fuzz::ReadFile((made / "lsfbase").string());

    // The writer fuzzer's format: entries joined by LF, and each extra key after a TAB.
    std::string plain;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        Put(out / "decode_line", "plain-" + std::to_string(i), kLines[i].line);
        if (i > 0) plain += '\n';
        plain += kLines[i].line;
        for (const auto& key : kLines[i].extraKeys) plain += '\t' + key;
    }
    Put(out / "writer", "lines", plain);
    // Entries with an upper-case verb, a digit as a form, a key holding "*", a leading blank, an
    // empty entry and a repeated "amar", as input for the writer.
    Put(out / "writer", "refused", "Amar xp 7\nkiwiar xp w\tw*\n ser\n\namar xp amo\tamo");
    Sample(made, out, 64, "made");

    // The words cover exact verbs, padding, upper case, inflected forms, an absent word, a single
    // letter, a long word, blanks past the key length, and two-byte capitals.
    const std::vector<std::string> words = {"amar",
                                            "  Amar  ",
                                            "amamos",
                                            "pôr",
                                            "PÔR",
                                            "ponho",
                                            "abolir",
                                            "kiwiar",
                                            "açucarar",
                                            "zzz",
                                            "a",
                                            "inconstitucionalizaríamos",
                                            "amar" + std::string(120, ' '),
                                            "amar" + std::string(120, ' ') + "x",
                                            std::string(100, ' ') + "pôr" + std::string(100, ' '),
                                            "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ"};
    for (std::size_t w = 0; w < words.size(); ++w) {
        Put(out / "lookup", "word-" + std::to_string(w), LookupInput(words[w], pldef, lsfbase));
    }
    const std::string ploutros = fuzz::ReadFile((made / "ploutros").string());
    // Forms shared by several lines, with quotes, clitics and a one-letter word, for lookups that
    // also consult the third file.
    const std::vector<std::string> othersWords = {"amo",    "pus", "“Pus”", "amo-te",
                                                  "pus-lo", "é",   "a"};
    for (std::size_t w = 0; w < othersWords.size(); ++w) {
        Put(out / "lookup", "others-" + std::to_string(w),
            LookupInput(othersWords[w], pldef, lsfbase, false, &ploutros));
    }
    // The index itself given as the third file.
    Put(out / "lookup", "others-damaged", LookupInput("amo", pldef, lsfbase, false, &pldef));
    Put(out / "lookup", "no-data", LookupInput("amar", pldef, lsfbase, true));
    // A partial record after the whole ones, so the index size is not a multiple of the record
    // size.
    Put(out / "lookup", "fragment", LookupInput("amar", pldef + "amar *1", lsfbase));
    // Thirty bytes with no "*", so the one record has neither a verb nor a position.
    Put(out / "lookup", "no-star", LookupInput("amar", std::string(30, 'a'), lsfbase));

    // The real dictionary is sampled only when both of its files are there.
    if (argc > 2 && fs::exists(fs::path(argv[2]) / "pldef") &&
        fs::exists(fs::path(argv[2]) / "lsfbase")) {
        Sample(argv[2], out, 200, "real");
    }
    return 0;
}
