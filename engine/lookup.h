#pragma once
// The one lookup operation: AnswerLookup searches the dictionary for an
// entry's word and answers with data (the verbs found, not found, damage).
// What the pane shows of an answer is laid out by engine/layout.h.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary.h"
#include "engine/dictionary_damage.h"
#include "engine/form_places.h"
#include "engine/token_list.h"

namespace lusaflex::engine {

// The word an entry is searched by, not yet cut to 21 characters: lower case,
// without the blanks and the punctuation at its two ends (quotes " “ ” ‘ ’ '
// « » ‹ › „ ‚, the marks , . ; : ! ?, brackets ( ) [ ] { }, the hyphen -, the
// ellipsis …). Punctuation inside the word stays ("d'água", "fazê-lo"); tabs
// and dashes (– —) are no punctuation here. A huge entry costs what its ends
// and its first characters cost.
std::string EntryWord(std::string_view text);

// What a lookup of one entry found.
struct LookupAnswer {
    enum class Kind {
        Ignored,   // nothing to look up: the pane is left as it is
        NotFound,  // the two-line not-found report
        Found,     // verbs holds at least one verb
        Damaged,   // damage says what is wrong; the pane says so
    };
    Kind kind = Kind::Ignored;
    // The entry's word (EntryWord), as the form line and the JSON name it.
    std::string word;
    // Found: the verbs the searched key belongs to, each as its data line's
    // tokens: the index's own verb first, then the others of the third file
    // in its order.
    std::vector<TokenList> verbs;
    // Found: for each of verbs, the places of the word in its line (none for
    // its infinitive, or where a line from another writer has no such form).
    std::vector<std::vector<FormPlace>> places;
    // Damaged: the fault that stopped the lookup. Found: a fault of the third
    // file met on the way; its verbs are then left out (verbs holds only the
    // first) and the conjugation is shown without the others' line.
    std::optional<DictionaryDamage> damage;
};

// Searches the dictionary for the entry's word:
//   - no character: Ignored, nothing read;
//   - cut to 21 characters and searched in pldef (binary search, at most
//     floor(log2 n) + 1 records read);
//   - not found and holding a hyphen ("fazê-lo", "dir-te-ei"): searched again
//     by its part before the first hyphen; at most twice the reads of one
//     search;
//   - still not found: NotFound, or Ignored for a word of one character (a
//     one-character word is looked up only when it is a key);
//   - found: the verb's line, then the key's records in the third file and
//     their lines, each with the word's places in it.
// Never throws for a damaged dictionary.
LookupAnswer AnswerLookup(Dictionary& dictionary, std::string_view entry);

}  // namespace lusaflex::engine
