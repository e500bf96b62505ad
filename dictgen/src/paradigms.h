#pragma once
// The linguistic data of the conjugator, loaded from the text tables in
// dictgen/data: regular classes, irregular verbs and the lexicon lists.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tense.h"

namespace lusaflex::dictgen {

using TenseForms = std::map<Tense, std::vector<std::string>>;

struct ConjugationClass {
    std::string name;
    std::string ending;      // infinitive suffix the endings replace
    std::string base;        // class that supplies the tenses this one lacks
    bool automatic = false;  // chosen by the infinitive's ending
    std::vector<std::string> except;
    char spelling = 0;   // 'a': -ar junction rules, 'e': -er/-ir rules
    TenseForms endings;  // "0" already turned into ""
};

struct IrregularVerb {
    std::string infinitive;
    std::string className;  // empty: chosen by the infinitive
    std::string suffix;     // the part compounds repeat
    TenseForms forms;
    std::optional<std::string> futureStem;
    std::vector<std::string> compounds;
    bool allCompounds = false;  // every verb ending in the suffix
    int order = 0;              // position in the table
};

enum class SlotSet { P1, P236, P1236, Subj, Subj1236 };

// from/to: one vowel each; an empty `from` puts an acute accent on the stem's
// last vowel, whatever it is (averiguar → averíguo). No slots: the verb keeps
// its stem (and escapes the default e>i of -ir verbs).
struct Alternation {
    std::u32string from, to;
    std::vector<SlotSet> slots;
};

// A lexicon list entry: a verb, or "*suffix" for every verb ending so.
template <typename T>
struct ByVerb {
    std::map<std::string, T> verbs;
    std::vector<std::pair<std::string, T>> suffixes;  // longest first
    const T* Find(const std::string& infinitive) const;
};

enum class Defect { None, NoFirstPerson, OnlyArrhizotonic };

struct Paradigms {
    std::map<std::string, ConjugationClass> classes;
    TenseForms common;  // fut, cond, pinf after the infinitive
    std::map<std::string, IrregularVerb> irregular;
    std::map<std::string, std::string> compoundAccents;  // tem → tém
    ByVerb<Alternation> alternations;
    ByVerb<std::string> classOf;  // class named by a list
    ByVerb<Defect> defects;
    std::map<std::string, std::vector<std::string>> participles;
    std::vector<std::string> commonVerbs;
    std::map<std::string, std::string> preferredVerb;  // shared form → verb it shows
    // Forms the line does not show but the index finds: older or regional
    // variants (dize, adéquo), and spellings from before the 1990 agreement
    // that no general rule derives (pára).
    std::map<std::string, std::vector<std::string>> variantForms;
    std::map<std::string, std::vector<std::string>> oldSpellings;
};

template <typename T>
const T* ByVerb<T>::Find(const std::string& infinitive) const {
    if (auto it = verbs.find(infinitive); it != verbs.end()) return &it->second;
    for (const auto& [suffix, value] : suffixes)
        if (infinitive.size() >= suffix.size() &&
            infinitive.compare(infinitive.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &value;
    return nullptr;
}

// Reads classes.txt, irregular.txt and lexicon.txt from dir; throws DataError
// with file:line on any fault.
Paradigms LoadParadigms(const std::string& dir);

}  // namespace lusaflex::dictgen
