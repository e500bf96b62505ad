#pragma once
// Builds the shipped dictionary's entries from the inventory: one line per
// verb, every conjugated form as an extra key.
#include <set>
#include <string>
#include <vector>

#include "conjugator.h"
#include "engine/dictionary_writer.h"

namespace lusaflex::dictgen {

struct BuildProblem {
    std::string verb;
    std::string reason;
};

struct DictionaryEntries {
    std::vector<engine::PlainEntry> entries;
    std::vector<BuildProblem> unconjugated;  // verbs no rule conjugates
};

// Order decides which verb a shared form points to (the writer keeps the
// first claim): irregular verbs in the order of irregular.txt, then their
// compounds, then the regular verbs in alphabetical order. A form the lexicon
// gives to one verb ("preferir") is claimed by that verb alone.
DictionaryEntries BuildEntries(const Conjugator& conjugator, const std::set<std::string>& verbs);

// The common verbs (lexicon "comum") that miss the dictionary: absent from
// the inventory, unconjugated, or refused by the writer. Any of them fails
// the build.
std::vector<BuildProblem> LostCommonVerbs(const std::vector<std::string>& common,
                                          const std::set<std::string>& verbs,
                                          const DictionaryEntries& built,
                                          const engine::WriteReport& report);

}  // namespace lusaflex::dictgen
