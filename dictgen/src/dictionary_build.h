#pragma once
// Builds the shipped dictionary's entries from the inventory: one line per
// verb; every conjugated form, and the other spellings readers meet, as
// extra keys.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "conjugator.h"
#include "engine/dictionary_writer.h"
#include "engine/spelling_variants.h"
#include "extra_keys.h"
#include "word_lists.h"

namespace lusaflex::dictgen {

struct BuildProblem {
    std::string verb;
    std::string reason;
};

// What ranks the verbs and admits the keys that are not today's spelling.
struct WordEvidence {
    WordCounts counts;                 // words of real prose, data/frequency.txt
    WordSet oldWords;                  // the word list in the spelling before 1990
    PortugalWords portugalWords;       // European Portuguese: word list and prose
    WordSet europeanInfinitives;       // the European word list's words in -r
    std::set<std::string> prefixOnly;  // verbs only a prefix rule of the word list forms
};

// The word lists and counts beside the inventory: data/frequency.txt, the
// list of the spelling before 1990, and Portugal's (a European Portuguese
// word list and data/portugal.txt, words of European Portuguese text).
void LoadWordEvidence(const std::string& dataDir, const std::string& oldList,
                      const std::string& portugalList, WordEvidence& evidence);

struct DictionaryEntries {
    std::vector<engine::PlainEntry> entries;     // most common verb first
    std::vector<std::vector<KeyKind>> keyKinds;  // per entry, per extra key
    std::vector<BuildProblem> unconjugated;      // verbs no rule conjugates
    std::array<std::size_t, kKeyKindCount> keysOfKind{};
};

// The entries in the order that decides which verb a shared key opens (the
// writer gives a key to its first claimant after the key's own verb): a verb
// that prose or a second word list (the older, the European) knows before one
// that none knows, then
// a verb of the word list's entries before one that only a prefix rule forms, then
// the verb whose unshared forms are more frequent in real prose, then one the
// older word list knows, then, for what that cannot tell,
// irregular verbs in the order of irregular.txt, their compounds, and the regular verbs
// alphabetically. A form the lexicon gives to one verb ("preferir") is that verb's preferred key;
// the other verbs keep it as an ordinary key. A key that is not today's spelling of a form (clitic
// stem, unaccented, pre-1990) never takes a real form of another verb; clitic stems and unaccented
// keys are also left out when they are words of their own.
DictionaryEntries BuildEntries(const Conjugator& conjugator, const std::set<std::string>& verbs,
                               const WordEvidence& evidence = {});

// The common verbs (lexicon "comum") that miss the dictionary: absent from
// the inventory, unconjugated, or refused by the writer. Any of them fails
// the build.
std::vector<BuildProblem> LostCommonVerbs(const std::vector<std::string>& common,
                                          const std::set<std::string>& verbs,
                                          const DictionaryEntries& built,
                                          const engine::WriteReport& report);

}  // namespace lusaflex::dictgen
