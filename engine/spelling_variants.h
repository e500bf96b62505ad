#pragma once
// The other spellings a reader meets for one standard spelling of a verb form
// (1990 agreement, Brazilian usage): typed without diacritics, the accents the
// agreement dropped, the differential accents dropped in 1971, and Portugal's
// spellings (mute c and p before the agreement, the perfect's -ámos).
// One table of rules serves both the dictionary's build (which keys to write)
// and the lookup (which form a key stands for).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lusaflex::engine {

// Ordered from the weakest difference to the strongest: a word with several
// kinds of difference is named by its strongest.
enum class SpellingKind {
    Standard,    // the form itself
    Unaccented,  // typed without diacritics: fizessemos, sera
    Pre1990,     // accents and trema the 1990 agreement dropped: vêem, vôo, agüentar, apóio,
                 // averigúe, pára
    Pre1971,     // the differential circumflex on a closed e or o: fêz, fôra
    Portugal,    // Portugal: a mute c or p (activa, adoptar) and the perfect's -ámos (amámos)
};

// The letter without its diacritic: á à â ã → a, é ê → e, í → i, ó ô õ → o,
// ú ü → u, ç → c; any other character as it is.
char32_t PlainLetter(char32_t c);
// The UTF-8 text with every letter plain; text that is not UTF-8 is returned as it is.
std::string WithoutDiacritics(std::string_view text);

// Whether the word has a c or p written before c, ç or t (acção, óptimo),
// which a Portugal spelling may have where today's has none.
bool HasMuteConsonant(std::string_view word);

// What every spelling of one form reduces to: lower case, letters plain,
// without a c or p written before c, ç or t. Two words with different keys are
// never spellings of one form, so a caller may index forms by it.
std::string SpellingKey(std::string_view word);

struct Spelling {
    SpellingKind kind;
    // False when an accent that any stressed vowel could carry makes the
    // difference (pára, fêz): a word list holding "público" or "sábia" says
    // nothing of a verb form, so only a reviewed list gives such keys.
    bool wordListMayAttest;
};

// How the word (any case) spells the standard form, nothing when it is not a
// spelling of it. -ámos is only the perfect's: a caller placing the word in a
// conjugation keeps a Portugal spelling ending so to the pretérito perfeito.
std::optional<Spelling> SpellingOf(std::string_view word, std::string_view form);

// The older spellings the rules give without a word list to attest them:
// -êem (vêem, dêem) and -ôo (vôo, abençôo).
std::vector<std::string> SpellingsByRule(std::string_view form);

// Each spelling of the form of that kind with one letter written as a rule
// allows that a word list may attest (Pre1990: agüento, argúi, apóio;
// Portugal: amámos), for a caller to look up in one; without the accents any
// stressed vowel could carry (pára, fêz) and without mute consonants, whose
// words a caller finds by SpellingKey.
std::vector<std::string> LetterSpellings(std::string_view form, SpellingKind kind);

}  // namespace lusaflex::engine
