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
    std::vector<std::string> shared;   // keys of two verbs (with a third file only)
};

// Built on first use for each record count and removed when the process ends.
// sharedForms: every line also claims the first form of the next one, which
// makes that form a key of two verbs and writes a third file, ploutros.
const BenchDictionary& DictionaryWithRecords(std::size_t records, bool sharedForms = false);

}  // namespace lusaflex::bench
