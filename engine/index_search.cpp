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

}  // namespace

std::optional<FoundRecord> SearchIndex(const IndexFile& index, std::string_view key) {
    std::int64_t low = 1;
    double high = index.RecordCount();
    for (;;) {
        // Exact half, truncated toward zero (-0.5 gives 0).
        const std::int64_t probe =
            low + static_cast<std::int64_t>(std::trunc((high - static_cast<double>(low)) / 2));
        if (static_cast<double>(probe) > high || probe < low) return std::nullopt;
        FoundRecord found{probe, index.ReadIndexRecord(probe)};
        const auto verb = RecordVerbBytes(found.record.view());
        // Without a "*" the search cannot tell which way to go on.
        if (!verb) {
            throw DictionaryDamage(index.path(), "registro " + std::to_string(probe),
                                   "não tem \"*\"");
        }
        const int order = CompareWithVerb(key, *verb);
        if (order > 0) {
            low = probe + 1;
        } else if (order < 0) {
            high = static_cast<double>(probe - 1);
        } else {
            return found;
        }
    }
}

}  // namespace lusaflex::engine
