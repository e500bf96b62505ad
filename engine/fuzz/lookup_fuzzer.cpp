// A whole lookup over an arbitrary small dictionary with an arbitrary word.
// Input: flags (1 byte; bit 0: no lsfbase; bit 1: a third file follows the
// index), word length (1 byte), the word, index length (2 bytes,
// little-endian), the pldef bytes, [ploutros length (2 bytes), the ploutros
// bytes,] then the lsfbase bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_damage.h"
#include "engine/file_names.h"
#include "engine/fuzz/fuzz_support.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "engine/unicode_text.h"

using namespace lusaflex::engine;
using fuzz::Require;

namespace {

struct Input {
    bool noData = false;
    bool others = false;
    std::string_view word, index, ploutros, data;
};

Input Parse(std::string_view bytes) {
    Input in;
    auto take = [&](std::size_t n) {
        const auto part = bytes.substr(0, n);
        bytes.remove_prefix(part.size());
        return part;
    };
    auto length = [&] {
        const auto field = take(2);
        std::size_t n = 0;
        for (std::size_t i = field.size(); i-- > 0;)
            n = n * 256 + static_cast<unsigned char>(field[i]);
        return n;
    };
    const auto flags = take(1);
    in.noData = !flags.empty() && (flags[0] & 1) != 0;
    in.others = !flags.empty() && (flags[0] & 2) != 0;
    const auto wordLength = take(1);
    in.word = take(wordLength.empty() ? 0 : static_cast<unsigned char>(wordLength[0]));
    in.index = take(length());
    if (in.others) in.ploutros = take(length());
    in.data = bytes;
    return in;
}

enum class Search { Missing, Found, Damaged };

// What the search alone says about one key, on an index of its own.
Search SearchAlone(const std::string& pldef, const std::string& key) {
    try {
        return SearchIndex(IndexFile(pldef), key) ? Search::Found : Search::Missing;
    } catch (const DictionaryDamage&) {
        return Search::Damaged;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Parse(fuzz::AsText(data, size));
    const std::string dir = fuzz::ScratchDir();
    const std::string pldef = FileInDirectory(dir, "pldef");
    const std::string ploutros = FileInDirectory(dir, "ploutros");
    fuzz::WriteFile(pldef, in.index);
    fuzz::WriteFile(FileInDirectory(dir, "lsfbase"), in.data);
    fuzz::WriteFile(ploutros, in.ploutros);

    Dictionary dictionary;
    dictionary.OpenIndex(pldef);
    if (!in.noData) dictionary.OpenData(FileInDirectory(dir, "lsfbase"));
    if (in.others) dictionary.OpenOthers(ploutros);

    // The keys a lookup tries: the word, then its part before the first hyphen.
    const std::string word = EntryWord(in.word);
    const std::size_t length = CharCount(word);
    std::vector<std::string> keys;
    if (length > 0) keys.push_back(CutToChars(word, kMaxVerbChars));
    if (const auto hyphen = word.find('-'); length > 0 && hyphen != std::string::npos && hyphen > 0)
        keys.push_back(CutToChars(word.substr(0, hyphen), kMaxVerbChars));
    Search search = Search::Missing;
    for (const std::string& key : keys) {
        search = SearchAlone(pldef, key);
        if (search != Search::Missing) break;
    }

    const AnswerLayout layout = LayOutAnswer(AnswerLookup(dictionary, in.word), 0);

    const std::uint64_t reads = dictionary.index()->reads();
    const double count = dictionary.index()->RecordCount();
    const double bound =
        count < 1 ? 0 : static_cast<double>(keys.size()) * (std::floor(std::log2(count)) + 1);
    Require(static_cast<double>(reads) <= bound,
            "the search read more records than its binary searches may");
    // Nothing to look up, or one character that is no key: nothing to show.
    if (length == 0 || (length == 1 && search != Search::Found)) {
        Require(layout.lines.empty(), "an ignored entry has something to show");
        Require(length > 0 || reads == 0, "an empty entry read the index");
        return 0;
    }
    const auto& lines = layout.lines;
    Require(!lines.empty(), "the lookup shows nothing");
    const std::string& first = lines.front().text;
    Require(first == kNotFoundReport || first == kDamagedReport || first.starts_with(kTitlePrefix),
            "the pane shows neither a result, nor the not-found report, nor the damage message");
    Require((first == kNotFoundReport) == (search == Search::Missing),
            "the lookup and the search disagree on whether the word is there");
    if (search == Search::Damaged)
        Require(first == kDamagedReport, "a damaged search was not reported");
    Require((lines.front().role == LineRole::Title) == first.starts_with(kTitlePrefix),
            "the title and the reports' first lines have their roles mixed up");
    // The others' lines, when there are any, stand right under the title; the
    // first begins with the prefix.
    for (std::size_t p = 0; p < lines.size(); ++p) {
        if (lines[p].role != LineRole::OtherVerbs) continue;
        Require(p > 0 && (lines[p - 1].role == LineRole::Title ||
                          lines[p - 1].role == LineRole::OtherVerbs),
                "the other verbs are named away from the title");
        Require(p > 1 || lines[p].text.starts_with(kOtherVerbsPrefix),
                "the other verbs' line lacks its prefix");
        Require(in.others, "other verbs were named without a third file");
    }
    Require(layout.spacing == (lines.front().role == LineRole::Title
                                   ? AnswerLayout::Spacing::AfterEachLine
                                   : AnswerLayout::Spacing::BetweenLines),
            "a conjugation spaced as a report, or a report as a conjugation");

    // Nothing of one lookup leaks into the next.
    const AnswerLayout again = LayOutAnswer(AnswerLookup(dictionary, in.word), 0);
    Require(again.lines == lines && again.spacing == layout.spacing,
            "a second identical lookup shows something else");
    return 0;
}
