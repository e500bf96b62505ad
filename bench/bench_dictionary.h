#pragma once
// Dictionary files of a chosen size, written once per run into a temporary
// folder with the engine's own writer, shaped like the shipped dictionary:
// conjugation lines of about 75 tokens, each reached by its verb and 63 forms.
#include <cstddef>
#include <string>
#include <vector>

namespace lusaflex::bench {

struct BenchDictionary {
    std::string dir;
    std::vector<std::string> keys;     // every index key, in the index's order
    std::vector<std::string> missing;  // words between the keys, never found
    std::string sampleLine;            // one plain line, UTF-8
};

// Built on first use for each record count and removed when the process ends.
const BenchDictionary& DictionaryWithRecords(std::size_t records);

}  // namespace lusaflex::bench
