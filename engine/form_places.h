#pragma once
// Where a word stands in a verb's line: the (mood, tense, person) slots whose
// form the reader met, found by comparing the word with the line itself, so
// that any pair of dictionary files serves and none has to carry them.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/token_list.h"

namespace lusaflex::engine {

struct Heading;

// One form of a line and where it stands: after which mood and tense tags,
// and at which place among that tense's forms.
struct Slot {
    std::size_t token = 0;           // in the TokenList; 0: the verb itself
    const Heading* mood = nullptr;   // nullptr: no mood tag before it
    const Heading* tense = nullptr;  // nullptr: no tense tag before it
    std::size_t index = 0;           // from 0, among the forms since the tense tag
};

// Every form that follows a tense tag, in the line's order.
std::vector<Slot> LineSlots(const TokenList& tokens);

// A slot's person: as the imperative writes it ("você") and as one of the six
// grammatical persons (eu, tu, ele, nós, vós, eles; você is ele, vocês eles).
struct Person {
    std::string_view written;
    std::string_view grammatical;
};
// None for the gerund and the participle, and for a form past the persons of
// its tense (a line from another writer may list more).
std::optional<Person> SlotPerson(const Slot& slot);

// One place of the word in a verb's line.
struct FormPlace {
    // The slot; for the impersonal infinitive (the host of "fazê-lo") token
    // is 0 and the tense is the personal infinitive's, without a person.
    Slot slot;
    std::string form;         // the slot's form as the line writes it
    std::string spelling;     // the word's standard spelling, when the word was another
    std::string participle;   // an inflected participle's gender and number ("feminino plural")
    std::string pronoun;      // a clitic's pronoun as it stands alone ("o", "lhe")
    bool mesoclitic = false;  // "dir-lhe-ia": the line names only the tense it carries

    bool Infinitive() const { return slot.token == 0; }
};

// The places of word (an entry's word: lower case, not cut) in the verb's
// line: every slot whose form equals it or equals it in another spelling, the
// slots an inflected participle or a clitic form comes from. None for the
// verb's own infinitive, and never for a missing form ("—").
std::vector<FormPlace> FindFormPlaces(const TokenList& verb, std::string_view word);

// The line the pane shows under the title: "fizemos: pretérito perfeito do
// indicativo, nós", places joined by "; ", persons of one form by "/", a word
// in another spelling first with its standard one ("vêem → veem: ...").
// Empty without places.
std::string FormLine(std::string_view word, std::span<const FormPlace> places);

}  // namespace lusaflex::engine
