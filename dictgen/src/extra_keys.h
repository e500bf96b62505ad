#pragma once
// Index keys beyond the forms a line shows: the spellings readers meet in
// real text and that still mean one form of the verb.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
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
    Pre1971,               // fêz: the differential accent
    Portugal,              // activa, seleccionado, amámos
};
inline constexpr std::size_t kKeyKindCount = 7;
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

// Words of European Portuguese text, kept when they may be a Portugal spelling
// of a verb form: a mute c or p before c, ç or t, or the perfect's -ámos.
class PortugalWords {
  public:
    static bool MayBePortugalSpelling(const std::string& word);
    void Add(const std::string& word);
    bool Has(const std::string& word) const { return words_.count(word) != 0; }
    // The kept words that spell the standard form with mute consonants alone.
    std::vector<std::string> MuteConsonantSpellings(const std::string& standard) const;
    std::size_t size() const { return words_.size(); }

  private:
    WordSet words_;
    std::unordered_map<std::string, std::vector<std::string>> byKey_;
};

// Portugal's spellings of the verb's forms (the infinitive among them): the
// mute c or p of its stem in every form that keeps the stem, once European
// text writes the infinitive or a participle with it (activar, seleccionado);
// and the perfect's -ámos where the list attests it for the verb (amámos),
// with the stem's consonant too where the verb has one (activámos). A word
// that is today's form of a verb (captar) is no witness of another (catar).
// Where the verb's own are silent, its compounds' witness for it: the
// prefixes that form them (re: redireccionar writes direccionar's stem).
std::vector<std::string> PortugalSpellings(
    const Conjugation& c, const std::vector<std::string>& forms, const PortugalWords& words,
    const std::function<bool(const std::string&)>& isTodaysForm = {},
    const std::vector<std::string>& compoundPrefixes = {});

// For each verb, the prefixes that form from it the verbs of the set that
// only a prefix rule of the word list forms (direcionar: re, for
// redirecionar); a verb of its own that merely ends alike (praticar) is none.
std::map<std::string, std::vector<std::string>> CompoundPrefixes(
    const std::set<std::string>& verbs, const std::set<std::string>& prefixOnly);

}  // namespace lusaflex::dictgen
