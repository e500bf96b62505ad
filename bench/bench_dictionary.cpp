/*
 * Builds synthetic on-disk dictionaries for the benchmarks and caches one per record count and
 * shared-forms choice. Build generates entries of a head word and up to 63 tagged forms, has the
 * engine's writer write them into a fresh temporary folder, and then derives shuffled lists of
 * every key and of words that are absent. The temporary folders are kept in a static list and
 * removed only at program exit, so each returned dictionary's files stay on disk for as long as
 * benchmarks may read them.
 */
#include "bench/bench_dictionary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/dictionary_writer.h"
#include "engine/line_coding.h"

namespace lusaflex::bench {
namespace {

// Each entry is a head word plus up to this many forms, so one line covers 64 records.
constexpr std::size_t kFormsPerLine = 63;
// A tag goes before every sixth form, so a full line of 63 forms uses each of the 11 tags exactly
// once.
constexpr const char* kTags[] = {"xmi", "xp", "xpi", "xpp", "xpmqp", "xfpr",
                                 "xfp", "xs", "xf",  "xi",  "xa"};

// Distinct words of plain letters only: digits would be refused by the writer.
std::string Word(std::size_t n) {
    // The word is "v" followed by n's six lowest digits in base PlainAlphabet.size(), lowest digit
    // first; n = 0 gives "v" and six copies of PlainAlphabet[0].
    std::string word = "v";
    for (int i = 0; i < 6; ++i) {
        word += engine::PlainAlphabet[n % engine::PlainAlphabet.size()];
        n /= engine::PlainAlphabet.size();
    }
    return word;
}

// Removes its directory tree on destruction and ignores any error from the removal.
struct Folder {
    std::filesystem::path path;
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

BenchDictionary Build(std::size_t records, bool sharedForms) {
    // Each Folder sits behind a unique_ptr, so the reference taken below stays valid when the
    // vector grows.
    static std::vector<std::unique_ptr<Folder>> folders;
    folders.push_back(std::make_unique<Folder>());
    Folder& folder = *folders.back();
    // The random suffix keeps separate runs from sharing one folder.
    folder.path = std::filesystem::temp_directory_path() /
                  ("lusaflex-bench-" + std::to_string(records) + (sharedForms ? "-shared-" : "-") +
                   std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder.path);

    BenchDictionary dictionary;
    dictionary.dir = folder.path.string();
    std::vector<engine::PlainEntry> entries;
    // Spread the words over the whole alphabet so the search goes deep.
    const std::size_t stride = 7919;
    // With records = 130, entries start at 0, 64 and 128, and the last entry holds head 128 and
    // form 129 only.
    for (std::size_t first = 0; first < records; first += kFormsPerLine + 1) {
        engine::PlainEntry entry;
        entry.line = Word(first * stride);
        for (std::size_t f = 1; f <= kFormsPerLine && first + f < records; ++f) {
            if ((f - 1) % 6 == 0) entry.line += std::string(" ") + kTags[((f - 1) / 6) % 11];
            const std::string form = Word((first + f) * stride);
            entry.line += " " + form;
            entry.extraKeys.push_back(form);
        }
        entries.push_back(std::move(entry));
    }
    dictionary.sampleLine = entries.front().line;
    // Each entry also gets the next entry's first form as an extra key, so that key leads to two
    // entries; shared collects these keys.
    if (sharedForms) {
        for (std::size_t e = 0; e + 1 < entries.size(); ++e) {
            if (entries[e + 1].extraKeys.empty()) continue;
            entries[e].extraKeys.push_back(entries[e + 1].extraKeys.front());
            dictionary.shared.push_back(entries[e + 1].extraKeys.front());
        }
        std::shuffle(dictionary.shared.begin(), dictionary.shared.end(), std::mt19937(44));
    }
    const auto report = engine::WriteDictionary(entries, dictionary.dir);
    // The writer must refuse nothing and count exactly one record per generated word, even though
    // shared forms add keys.
    if (!report.refused.empty() || report.records != records) {
        throw std::runtime_error("bench dictionary: unexpected refusals or record count");
    }
    for (const auto& e : entries) {
        // The head word is the text before the first space.
        dictionary.keys.push_back(e.line.substr(0, e.line.find(' ')));
        dictionary.keys.insert(dictionary.keys.end(), e.extraKeys.begin(), e.extraKeys.end());
    }
    // Sorting and removing duplicates drops the second copy of each shared key.
    std::sort(dictionary.keys.begin(), dictionary.keys.end());
    dictionary.keys.erase(std::unique(dictionary.keys.begin(), dictionary.keys.end()),
                          dictionary.keys.end());
    // "w" is in no generated word: each of these falls between two keys.
    for (std::size_t i = 0; i < dictionary.keys.size(); i += 97) {
        dictionary.missing.push_back(dictionary.keys[i] + "w");
    }
    // Fixed seeds give every run the same lookup order.
    std::shuffle(dictionary.keys.begin(), dictionary.keys.end(), std::mt19937(42));
    std::shuffle(dictionary.missing.begin(), dictionary.missing.end(), std::mt19937(43));
    return dictionary;
}

}  // namespace

// std::map nodes never move, so the returned reference stays valid when later pairs are built.
const BenchDictionary& DictionaryWithRecords(std::size_t records, bool sharedForms) {
    static std::map<std::pair<std::size_t, bool>, BenchDictionary> built;
    const auto key = std::pair(records, sharedForms);
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, Build(records, sharedForms)).first;
    return it->second;
}

}  // namespace lusaflex::bench
