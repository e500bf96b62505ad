#pragma once
// Index keys beyond the forms a line shows: the spellings readers meet in
// real text and that still mean one form of the verb.
#include <string>
#include <vector>

#include "tense.h"
#include "word_lists.h"

namespace lusaflex::dictgen {

// Why a key points to its verb; the hunspell gate exempts every kind but the
// standard ones (forms and participle inflections), and reports them by kind.
enum class KeyKind {
    Form,                  // shown in the line, or a listed variant
    ParticipleInflection,  // feita, feitos, feitas
    CliticStem,            // fazê(-lo), amá(-lo), dir(-te-ei), sentemo(-nos), fê(-lo)
    Unaccented,            // sera, pudessemos: typed without diacritics
    Pre1990,               // vêem, agüentar, apóio, pára
};
inline constexpr std::size_t kKeyKindCount = 5;
const char* KeyKindName(KeyKind kind);

// Feminine and plural of each participle variant in -o.
std::vector<std::string> ParticipleInflections(const Conjugation& c);

// The infinitive without its r, as a pronoun after a hyphen leaves it (amá,
// fazê, parti, possuí, pô); empty for an infinitive too short to have one.
std::string InfinitiveStem(const Conjugation& c);

// What other forms leave before a hyphenated pronoun: the future stem of
// mesoclisis when it is not the infinitive (far, dir, trar), each 1st plural
// without its s (sentemo-nos), and a form in -z without it (fê-lo, di-lo).
std::vector<std::string> CliticStems(const Conjugation& c);

// Spellings of a form before the 1990 agreement: the circumflex of -êem and
// -ôo by rule, and the trema (agüentar), the stressed ú of -guar/-quar/-guir
// (averigúe, argúi), and the open diphthongs éi/ói (apóio, estréia) where the
// word list of that spelling attests them.
std::vector<std::string> Pre1990Spellings(const std::string& form, const WordSet& oldWords);

}  // namespace lusaflex::dictgen
