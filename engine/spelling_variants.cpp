#include "engine/spelling_variants.h"

#include <algorithm>
#include <array>

#include "engine/unicode_text.h"

namespace lusaflex::engine {
namespace {

// Where in the standard form a letter may be written otherwise.
enum class Context {
    EemEnding,    // the first e of a final -eem: vêem
    OoEnding,     // the first o of a final -oo: vôo
    SilentU,      // the u of gu/qu before e or i: agüentar, averigúe, argúi
    BeforeI,      // the open e or o of ei/oi: estréia, apóio
    PerfectAmos,  // the a of a final -amos: amámos
    AnyStressed,  // a stressed vowel a list must attest: pára, fêz
};

struct LetterChange {
    char32_t standard;  // the letter in the standard form
    char32_t other;     // the letter in the other spelling
    Context context;
    SpellingKind kind;
    bool byRule;  // written without a word list to attest it
};

// Accents any stressed vowel could carry, which no word list may attest.
bool OnAnyVowel(Context context) { return context == Context::AnyStressed; }

// The first change whose letters and context fit names the difference.
constexpr std::array kLetterChanges = {
    LetterChange{U'e', U'ê', Context::EemEnding, SpellingKind::Pre1990, true},
    LetterChange{U'o', U'ô', Context::OoEnding, SpellingKind::Pre1990, true},
    LetterChange{U'u', U'ü', Context::SilentU, SpellingKind::Pre1990, false},
    LetterChange{U'u', U'ú', Context::SilentU, SpellingKind::Pre1990, false},
    LetterChange{U'e', U'é', Context::BeforeI, SpellingKind::Pre1990, false},
    LetterChange{U'o', U'ó', Context::BeforeI, SpellingKind::Pre1990, false},
    LetterChange{U'a', U'á', Context::PerfectAmos, SpellingKind::Portugal, false},
    // The acute of the homographs the agreement merged (pára, péla, pélo, pólo).
    LetterChange{U'a', U'á', Context::AnyStressed, SpellingKind::Pre1990, false},
    LetterChange{U'e', U'é', Context::AnyStressed, SpellingKind::Pre1990, false},
    LetterChange{U'o', U'ó', Context::AnyStressed, SpellingKind::Pre1990, false},
    // The differential circumflex of a closed e or o (fêz, fôra).
    LetterChange{U'e', U'ê', Context::AnyStressed, SpellingKind::Pre1971, false},
    LetterChange{U'o', U'ô', Context::AnyStressed, SpellingKind::Pre1971, false},
};

bool EndsAt(std::u32string_view form, std::size_t i, std::u32string_view ending) {
    return form.size() - i == ending.size() && form.substr(i) == ending;
}

// Whether the context may hold anywhere in the UTF-8 form: its letters are
// ASCII, so the bytes tell without decoding most forms at all.
bool MayHold(Context context, std::string_view form) {
    switch (context) {
        case Context::EemEnding:
            return form.ends_with("eem");
        case Context::OoEnding:
            return form.ends_with("oo");
        case Context::SilentU:
            return form.find("gu") != form.npos || form.find("qu") != form.npos;
        case Context::BeforeI:
            return form.find("ei") != form.npos || form.find("oi") != form.npos;
        case Context::PerfectAmos:
            return form.ends_with("amos");
        case Context::AnyStressed:
            return true;
    }
    return true;
}

bool Holds(Context context, std::u32string_view form, std::size_t i) {
    const auto at = [&](std::size_t k) { return k < form.size() ? form[k] : U'\0'; };
    switch (context) {
        case Context::EemEnding:
            return EndsAt(form, i, U"eem");
        case Context::OoEnding:
            return EndsAt(form, i, U"oo");
        case Context::SilentU: {
            const char32_t next = PlainLetter(at(i + 1));
            return i > 0 && (form[i - 1] == U'g' || form[i - 1] == U'q') &&
                   (next == U'e' || next == U'i');
        }
        case Context::BeforeI:
            return at(i + 1) == U'i';
        case Context::PerfectAmos:
            return EndsAt(form, i, U"amos");
        case Context::AnyStressed:
            return true;
    }
    return false;
}

// A letter written otherwise at form[i], nothing when no rule allows it.
std::optional<Spelling> ChangedLetter(char32_t written, std::u32string_view form, std::size_t i) {
    const char32_t standard = form[i];
    for (const LetterChange& change : kLetterChanges)
        if (change.standard == standard && change.other == written &&
            Holds(change.context, form, i))
            return Spelling{change.kind, !OnAnyVowel(change.context)};
    if (written != standard && PlainLetter(standard) == written)
        return Spelling{SpellingKind::Unaccented, true};
    return std::nullopt;
}

std::optional<Spelling> Join(Spelling here, std::optional<Spelling> rest) {
    if (!rest) return std::nullopt;
    return Spelling{std::max(here.kind, rest->kind),
                    here.wordListMayAttest && rest->wordListMayAttest};
}

// A c or p that Portugal wrote before c, ç or t and the agreement dropped.
bool MayBeMuteConsonant(std::u32string_view word, std::size_t i) {
    if (i + 1 >= word.size() || (word[i] != U'c' && word[i] != U'p')) return false;
    const char32_t next = PlainLetter(word[i + 1]);
    return next == U'c' || next == U't';
}

// Aligns word[i..] with form[j..]; the strongest difference on the way, or
// nothing. A matching letter is tried before a mute consonant, so a form that
// keeps its c (pacto) is standard, and a double one (direccionar) still aligns.
std::optional<Spelling> Align(std::u32string_view word, std::size_t i, std::u32string_view form,
                              std::size_t j) {
    if (i == word.size() || j == form.size()) {
        if (i == word.size() && j == form.size()) return Spelling{SpellingKind::Standard, true};
        return std::nullopt;
    }
    if (word[i] == form[j])
        if (auto rest = Align(word, i + 1, form, j + 1)) return rest;
    if (word[i] != form[j])
        if (auto here = ChangedLetter(word[i], form, j))
            if (auto rest = Join(*here, Align(word, i + 1, form, j + 1))) return rest;
    if (MayBeMuteConsonant(word, i))
        return Join(Spelling{SpellingKind::Portugal, true}, Align(word, i + 1, form, j));
    return std::nullopt;
}

}  // namespace

char32_t PlainLetter(char32_t c) {
    switch (c) {
        case U'á':
        case U'à':
        case U'â':
        case U'ã':
            return U'a';
        case U'é':
        case U'ê':
            return U'e';
        case U'í':
            return U'i';
        case U'ó':
        case U'ô':
        case U'õ':
            return U'o';
        case U'ú':
        case U'ü':
            return U'u';
        case U'ç':
            return U'c';
        default:
            return c;
    }
}

std::string WithoutDiacritics(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(text);
    auto word = DecodeUtf8(text);
    if (!word) return std::string(text);
    std::transform(word->begin(), word->end(), word->begin(), PlainLetter);
    return EncodeUtf8(*word);
}

bool HasMuteConsonant(std::string_view word) {
    if (word.find_first_of("cp") == word.npos) return false;
    const std::u32string letters = DecodeUtf8Lenient(LowerCase(word));
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (MayBeMuteConsonant(letters, i)) return true;
    return false;
}

std::string SpellingKey(std::string_view word) {
    std::u32string letters = DecodeUtf8Lenient(word);
    for (char32_t& c : letters) c = PlainLetter(LowerCase(c));
    std::u32string key;
    key.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (!MayBeMuteConsonant(letters, i)) key.push_back(letters[i]);
    return EncodeUtf8(key);
}

std::optional<Spelling> SpellingOf(std::string_view word, std::string_view form) {
    const std::u32string lowerWord = DecodeUtf8Lenient(LowerCase(word));
    const std::u32string lowerForm = DecodeUtf8Lenient(LowerCase(form));
    if (lowerWord.empty() || lowerForm.empty()) return std::nullopt;
    return Align(lowerWord, 0, lowerForm, 0);
}

namespace {

template <typename Wanted>
std::vector<std::string> ChangedSpellings(std::string_view form, Wanted wanted) {
    std::vector<std::string> spellings;
    if (std::none_of(kLetterChanges.begin(), kLetterChanges.end(),
                     [&](const LetterChange& c) { return wanted(c) && MayHold(c.context, form); }))
        return spellings;
    const auto letters = DecodeUtf8(form);
    if (!letters) return spellings;
    for (std::size_t i = 0; i < letters->size(); ++i)
        for (const LetterChange& change : kLetterChanges)
            if (wanted(change) && change.standard == (*letters)[i] &&
                Holds(change.context, *letters, i)) {
                std::u32string other = *letters;
                other[i] = change.other;
                spellings.push_back(EncodeUtf8(other));
            }
    return spellings;
}

}  // namespace

std::vector<std::string> SpellingsByRule(std::string_view form) {
    return ChangedSpellings(form, [](const LetterChange& change) { return change.byRule; });
}

std::vector<std::string> LetterSpellings(std::string_view form, SpellingKind kind) {
    return ChangedSpellings(form, [kind](const LetterChange& change) {
        return change.kind == kind && !change.byRule && !OnAnyVowel(change.context);
    });
}

}  // namespace lusaflex::engine
