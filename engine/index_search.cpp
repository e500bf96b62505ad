#include "engine/index_search.h"

#include <cmath>

#include "engine/dictionary_damage.h"
#include "engine/unicode_text.h"

namespace lusaflex::engine {

std::string NormaliseWord(std::string_view text) {
    return std::string(TrimBlanks(LowerCase(text)));
}

std::string SearchKey(std::string_view text) {
    return CutToChars(NormaliseWord(text), kMaxVerbChars);
}

std::optional<FoundRecord> SearchIndex(const IndexFile& index, std::string_view key) {
    std::int64_t low = 1;
    double high = index.RecordCount();
    for (;;) {
        // Exact half, truncated toward zero (-0.5 gives 0).
        const std::int64_t probe =
            low + static_cast<std::int64_t>(std::trunc((high - static_cast<double>(low)) / 2));
        if (static_cast<double>(probe) > high || probe < low) return std::nullopt;
        FoundRecord found{probe, index.ReadIndexRecord(probe)};
        const auto verb = RecordVerb(found.record.view());
        if (!verb)
            throw DictionaryDamage(index.path(), "registro " + std::to_string(probe),
                                   "não tem \"*\"");
        // UTF-8 bytes compare in code point order.
        const int order = key.compare(*verb);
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
