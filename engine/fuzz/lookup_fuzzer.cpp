// A whole lookup over an arbitrary small dictionary with an arbitrary word.
// Input: flags (1 byte; bit 0: no lsfbase), word length (1 byte), the word,
// index length (2 bytes, little-endian), the pldef bytes, then the lsfbase bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/file_names.h"
#include "engine/dictionary.h"
#include "engine/dictionary_damage.h"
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
    std::string_view word, index, data;
};

Input Parse(std::string_view bytes) {
    Input in;
    auto take = [&](std::size_t n) {
        const auto part = bytes.substr(0, n);
        bytes.remove_prefix(part.size());
        return part;
    };
    const auto flags = take(1);
    in.noData = !flags.empty() && (flags[0] & 1) != 0;
    const auto wordLength = take(1);
    in.word = take(wordLength.empty() ? 0 : static_cast<unsigned char>(wordLength[0]));
    const auto indexLength = take(2);
    std::size_t length = 0;
    for (std::size_t i = indexLength.size(); i-- > 0;) length = length * 256 + static_cast<unsigned char>(indexLength[i]);
    in.index = take(length);
    in.data = bytes;
    return in;
}

std::string Shown(const FakePictureBox& pane) {
    std::string out;
    for (const auto& p : pane.Prints()) out += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.colour) + ":" + p.text + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Parse(fuzz::AsText(data, size));
    const std::string dir = fuzz::ScratchDir();
    fuzz::WriteFile(FileInDirectory(dir, "pldef"), in.index);
    fuzz::WriteFile(FileInDirectory(dir, "lsfbase"), in.data);

    Dictionary dictionary;
    dictionary.OpenIndex(FileInDirectory(dir, "pldef"));
    if (!in.noData) dictionary.OpenData(FileInDirectory(dir, "lsfbase"));

    // What the search alone says about the whole word, on an index of its own.
    enum class Search { Short, Missing, Found, Damaged } search = Search::Short;
    const std::string key = SearchKey(in.word);
    if (CharCount(key) >= kMinWordChars) {
        try {
            search = SearchIndex(IndexFile(FileInDirectory(dir, "pldef")), key) ? Search::Found : Search::Missing;
        } catch (const DictionaryDamage&) {
            search = Search::Damaged;
        }
    }

    const lusaflex::platform::FakeTextBox text1(in.word);
    FakePictureBox pane;
    ShadeState shade;
    shade.colourDepth = 24;
    LookUpVerb(text1, pane, shade, dictionary);

    const std::uint64_t reads = dictionary.index()->reads();
    const double count = dictionary.index()->RecordCount();
    if (search == Search::Short) {
        Require(pane.events().empty() && reads == 0, "a word under two characters touched the pane or the index");
        return 0;
    }
    const double bound = count < 1 ? 0 : std::floor(std::log2(count)) + 1;
    Require(static_cast<double>(reads) <= bound, "the search read more records than a binary search may");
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

    // Nothing of one lookup leaks into the next.
    const std::string once = Shown(pane);
    LookUpVerb(text1, pane, shade, dictionary);
    Require(Shown(pane) == once, "a second identical lookup shows something else");
    return 0;
}
