#pragma once
// The layout of one dictionary line: mood and tense tags and the forms of
// a Conjugation, and the index keys the forms give.
#include <string>
#include <vector>

#include "tense.h"

namespace lusaflex::dictgen {

// "cantar xmi xp canto cantas ... xpa cantado"
std::string PlainLine(const Conjugation& c);
// Every distinct form but the infinitive and missing forms, in line order.
std::vector<std::string> ConjugatedForms(const Conjugation& c);

}  // namespace lusaflex::dictgen
