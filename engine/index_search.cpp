#include "engine/index_search.h"

#include <algorithm>
#include <cmath>

#include "engine/dictionary_damage.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {

std::string NormaliseWord(std::string_view text) {
    return std::string(TrimBlanks(LowerCase(text)));
}

std::string SearchKey(std::string_view text) {
    return CutToChars(NormaliseWord(text), kMaxVerbChars);
}

namespace {

// Ordinal order of key (UTF-8) against a stored verb (Windows-1252). UTF-8
// bytes compare in code point order, and an ASCII verb is its own UTF-8, so
// most steps need no conversion.
int CompareWithVerb(std::string_view key, std::string_view verb) {
    const bool ascii = std::all_of(verb.begin(), verb.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? key.compare(verb) : key.compare(Cp1252ToUtf8(verb));
}

// Reads record `number` into found and orders key against its verb: below
// zero when key comes first. One read; the step both searches take.
int CompareAt(const IndexFile& index, std::int64_t number, std::string_view key,
              FoundRecord& found) {
    found = FoundRecord{number, index.ReadIndexRecord(number)};
    const auto verb = RecordVerbBytes(found.record.view());
    // Without a "*" the search cannot tell which way to go on.
    if (!verb) {
        throw DictionaryDamage(index.path(), "registro " + std::to_string(number), "não tem \"*\"");
    }
    return CompareWithVerb(key, *verb);
}

}  // namespace

std::optional<FoundRecord> SearchIndex(const IndexFile& index, std::string_view key) {
    std::int64_t low = 1;
    double high = index.RecordCount();
    for (;;) {
        // Exact half, truncated toward zero (-0.5 gives 0).
        const std::int64_t probe =
            low + static_cast<std::int64_t>(std::trunc((high - static_cast<double>(low)) / 2));
        if (static_cast<double>(probe) > high || probe < low) return std::nullopt;
        FoundRecord found;
        const int order = CompareAt(index, probe, key, found);
        if (order > 0) {
            low = probe + 1;
        } else if (order < 0) {
            high = static_cast<double>(probe - 1);
        } else {
            return found;
        }
    }
}

std::vector<FoundRecord> SearchAll(const IndexFile& index, std::string_view key) {
    // Whole records only: a trailing fragment is never read.
    const auto records = static_cast<std::int64_t>(std::floor(index.RecordCount()));
    // The first record not below key lies in [low, high]; high = records + 1
    // stands for "none". The record last read at high is kept: when it holds
    // key it is the first match, and needs no second read.
    std::int64_t low = 1;
    std::int64_t high = records + 1;
    FoundRecord probe;
    std::optional<FoundRecord> atHigh;
    bool highMatches = false;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        const int order = CompareAt(index, middle, key, probe);
        if (order > 0) {
            low = middle + 1;
        } else {
            high = middle;
            atHigh = probe;
            highMatches = order == 0;
        }
    }
    std::vector<FoundRecord> found;
    std::int64_t number = low;
    if (atHigh && atHigh->number == low) {
        if (!highMatches) return found;
        found.push_back(*atHigh);
        ++number;
    }
    for (; number <= records; ++number) {
        if (CompareAt(index, number, key, probe) != 0) break;
        found.push_back(probe);
    }
    return found;
}

}  // namespace lusaflex::engine
