#pragma once
// Word data from outside our tables: counts of words in real Brazilian
// Portuguese prose (data/frequency.txt) and a plain word list in the spelling
// before the 1990 agreement (Debian's wbrazilian), read as sets of words.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace lusaflex::dictgen {

using WordCounts = std::unordered_map<std::string, std::uint64_t>;
using WordSet = std::unordered_set<std::string>;

// "word count" lines, "#" comments. Throws DataError with file:line on a line
// that is not a word and a whole number, or on a word given twice.
WordCounts LoadWordCounts(const std::string& path);

// One word per line, as /usr/share/dict lists are; capitalised entries (names)
// are left out, and those `keep` refuses. Throws std::runtime_error naming the
// file when it cannot be read or is not UTF-8.
WordSet LoadWordList(const std::string& path,
                     const std::function<bool(const std::string&)>& keep = {});

}  // namespace lusaflex::dictgen
