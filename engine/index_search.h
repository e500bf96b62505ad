#pragma once
// The binary search of the index on disk, one record read per step.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/index_file.h"

namespace lusaflex::engine {

inline constexpr std::size_t kMinWordChars = 2;
inline constexpr std::size_t kMaxVerbChars = 21;

// Lower case, outer blanks removed; not yet cut to kMaxVerbChars.
std::string NormaliseWord(std::string_view text);
// The key a word is searched and stored under: normalised, cut to 21 characters.
std::string SearchKey(std::string_view text);

struct FoundRecord {
    std::int64_t number = 0;
    IndexRecord record;
};

// Finds key (ordinal comparison by code point) with high starting at the real
// record count. Throws DictionaryDamage for a visited record without "*",
// since the search cannot tell which way to go from it.
std::optional<FoundRecord> SearchIndex(const IndexFile& index, std::string_view key);

// Every record of key in an index whose keys may repeat (the third file,
// ploutros), in file order: a lower-bound binary search over the whole
// records, then the consecutive records while they hold key. At most
// ceil(log2(records + 1)) + matches + 1 reads. Throws DictionaryDamage as
// SearchIndex does.
std::vector<FoundRecord> SearchAll(const IndexFile& index, std::string_view key);

}  // namespace lusaflex::engine
