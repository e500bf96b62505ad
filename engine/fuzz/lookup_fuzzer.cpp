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
#include "engine/lookup.h"
#include "engine/unicode_text.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_text_box.h"

using namespace lusaflex::engine;
using fuzz::Require;
using lusaflex::platform::FakePictureBox;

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
        for (std::size_t i = field.size(); i-- > 0;) n = n * 256 + static_cast<unsigned char>(field[i]);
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

std::string Shown(const FakePictureBox& pane) {
    std::string out;
    for (const auto& p : pane.Prints()) out += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.colour) + ":" + p.text + "\n";
    return out;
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

    const lusaflex::platform::FakeTextBox text1(in.word);
    FakePictureBox pane;
    ShadeState shade;
    shade.colourDepth = 24;
    LookUpVerb(text1, pane, shade, dictionary);

    const std::uint64_t reads = dictionary.index()->reads();
    const double count = dictionary.index()->RecordCount();
    const double bound = count < 1 ? 0 : static_cast<double>(keys.size()) * (std::floor(std::log2(count)) + 1);
    Require(static_cast<double>(reads) <= bound, "the search read more records than its binary searches may");
    // Nothing to look up, or one character that is no key: the pane is left alone.
    if (length == 0 || (length == 1 && search != Search::Found)) {
        Require(pane.events().empty(), "an ignored entry touched the pane");
        Require(length > 0 || reads == 0, "an empty entry read the index");
        return 0;
    }
    Require(pane.ClsCount() == 1, "the pane was not cleared exactly once");
    const auto prints = pane.Prints();
    Require(!prints.empty(), "the lookup printed nothing");
    const std::string& first = prints.front().text;
    Require(first == "Palavra não encontrada!" || first == "Dicionário danificado!" ||
                first.starts_with("Verbo conjugado: "),
            "the pane shows neither a result, nor the not-found report, nor the damage message");
    Require((first == "Palavra não encontrada!") == (search == Search::Missing),
            "the lookup and the search disagree on whether the word is there");
    if (search == Search::Damaged) Require(first == "Dicionário danificado!", "a damaged search was not reported");
    // The others' line, when there is one, stands right under the title.
    for (std::size_t p = 0; p < prints.size(); ++p) {
        if (prints[p].colour == kOtherVerbsColour && prints[p].text.starts_with(kOtherVerbsPrefix)) {
            Require(p == 1 && first.starts_with("Verbo conjugado: "), "the other verbs are named away from the title");
        }
    }
    Require(in.others || prints.size() < 2 || !prints[1].text.starts_with(kOtherVerbsPrefix),
            "other verbs were named without a third file");

    // Nothing of one lookup leaks into the next.
    const std::string once = Shown(pane);
    LookUpVerb(text1, pane, shade, dictionary);
    Require(Shown(pane) == once, "a second identical lookup shows something else");
    return 0;
}
