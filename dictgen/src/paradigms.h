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
    std::string ending;          // infinitive suffix the endings replace
    std::string base;            // class that supplies the tenses this one lacks
    bool automatic = false;      // chosen by the infinitive's ending
    std::vector<std::string> except;
    char spelling = 0;           // 'a': -ar junction rules, 'e': -er/-ir rules
    TenseForms endings;          // "0" already turned into ""
};

struct IrregularVerb {
    std::string infinitive;
    std::string className;       // empty: chosen by the infinitive
    std::string suffix;          // the part compounds repeat
    TenseForms forms;
    std::optional<std::string> futureStem;
    std::vector<std::string> compounds;
    bool allCompounds = false;   // every verb ending in the suffix
    int order = 0;               // position in the table
};

enum class SlotSet { P1, P236, P1236, Subj, Subj1236 };

struct Alternation {
    std::u32string from, to;
    std::vector<SlotSet> slots;
};

enum class Defect { None, NoFirstPerson, OnlyArrhizotonic };

struct Paradigms {
    std::map<std::string, ConjugationClass> classes;
    TenseForms common;                       // fut, cond, pinf after the infinitive
    std::map<std::string, IrregularVerb> irregular;
    std::map<std::string, std::string> compoundAccents;  // tem → tém
    std::map<std::string, Alternation> alternations;     // verb → its alternation
    std::set<std::string> noAlternation;
    std::map<std::string, std::string> classOf;          // verb → class (lists)
    std::map<std::string, Defect> defects;
    std::map<std::string, std::vector<std::string>> participles;
    std::vector<std::string> commonVerbs;
};

// Reads classes.txt, irregular.txt and lexicon.txt from dir; throws DataError
// with file:line on any fault.
Paradigms LoadParadigms(const std::string& dir);

}  // namespace lusaflex::dictgen
