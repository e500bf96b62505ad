/*
 * Checks how the engine relates other spellings to a standard form. SpellingOf names the kind of
 * spelling a word is relative to a form, and says whether a word list may attest it. SpellingKey
 * and WithoutDiacritics reduce words so that such pairs compare equal. SpellingsByRule and
 * LetterSpellings generate the other spellings of a standard form. Accepted cases cover
 * unaccented, Pre1990, Pre1971 and Portugal spellings, and a separate test covers the pairs that
 * must be refused.
 */
#include "engine/spelling_variants.h"

#include <gtest/gtest.h>

namespace lusaflex::engine {
namespace {

TEST(SpellingOf, NamesEveryKindOfOtherSpelling) {
    struct Case {
        const char* word;
        const char* form;
        SpellingKind kind;
        bool wordListMayAttest;
    };
    using K = SpellingKind;
    for (const Case& c : {
             // Standard means the word equals the form apart from case. Among these cases, only
             // pára and the Pre1971 pairs are expected not to be attested by a word list.
             Case{"fizemos", "fizemos", K::Standard, true},
             Case{"Fizemos", "fizemos", K::Standard, true},
             Case{"pacto", "pacto", K::Standard, true},  // a c the agreement kept
             Case{"fizessemos", "fizéssemos", K::Unaccented, true},
             Case{"acao", "ação", K::Unaccented, true},
             Case{"vêem", "veem", K::Pre1990, true},
             Case{"abençôo", "abençoo", K::Pre1990, true},
             Case{"agüentar", "aguentar", K::Pre1990, true},
             Case{"argúi", "argui", K::Pre1990, true},
             Case{"averigúe", "averígue", K::Pre1990, true},  // the stem's accent moved
             Case{"apóio", "apoio", K::Pre1990, true},
             Case{"estréia", "estreia", K::Pre1990, true},
             Case{"pára", "para", K::Pre1990, false},
             Case{"fêz", "fez", K::Pre1971, false},
             Case{"fôra", "fora", K::Pre1971, false},
             Case{"activa", "ativa", K::Portugal, true},
             Case{"efectuar", "efetuar", K::Portugal, true},
             Case{"seleccionado", "selecionado", K::Portugal, true},
             Case{"direccionar", "direcionar", K::Portugal, true},
             Case{"inspeccionar", "inspecionar", K::Portugal, true},
             Case{"adoptar", "adotar", K::Portugal, true},
             Case{"óptimo", "ótimo", K::Portugal, true},
             Case{"adopção", "adoção", K::Portugal, true},
             Case{"amámos", "amamos", K::Portugal, true},
             Case{"actualizámos", "atualizamos", K::Portugal, true},
             Case{"seleccionamos", "selecionamos", K::Portugal, true},
         }) {
        // A refused pair fails here, before its kind is read.
        const auto spelling = SpellingOf(c.word, c.form);
        ASSERT_TRUE(spelling) << c.word << " / " << c.form;
        EXPECT_EQ(spelling->kind, c.kind) << c.word << " / " << c.form;
        EXPECT_EQ(spelling->wordListMayAttest, c.wordListMayAttest) << c.word;
        // Every accepted pair, whatever its kind, must reduce to the same SpellingKey.
        EXPECT_EQ(SpellingKey(c.word), SpellingKey(c.form)) << c.word << " / " << c.form;
    }
}

// Each pair either differs in a way none of the spelling kinds covers or has an empty side, and
// must be refused.
TEST(SpellingOf, RefusesWhatNoRuleAllows) {
    struct Case {
        const char* word;
        const char* form;
    };
    for (const Case& c : {
             Case{"fizemos", "fazemos"},  // another letter
             Case{"fizemo", "fizemos"},   // one short
             Case{"ativa", "activa"},     // the standard form has no mute consonant
             Case{"abtiva", "ativa"},     // only c or p is mute
             Case{"actiiva", "ativa"},
             Case{"vôo", "voa"},
             Case{"agüentar", "aguardar"},
             Case{"atúa", "atua"},  // ú only after g or q
             Case{"", "fez"},
             Case{"fez", ""},
         })
        EXPECT_FALSE(SpellingOf(c.word, c.form)) << c.word << " / " << c.form;
}

// Only the -eem and -oo endings come back from SpellingsByRule, as ê and ô, with a single spelling
// per call.
TEST(SpellingsByRule, OnlyTheEndingsEveryWordOfThatShapeHad) {
    EXPECT_EQ(SpellingsByRule("veem"), std::vector<std::string>{"vêem"});
    EXPECT_EQ(SpellingsByRule("deem"), std::vector<std::string>{"dêem"});
    EXPECT_EQ(SpellingsByRule("voo"), std::vector<std::string>{"vôo"});
    EXPECT_EQ(SpellingsByRule("abençoo"), std::vector<std::string>{"abençôo"});
    // aguentar, apoio and amamos do have other spellings, just none by ending. veemente has ee
    // only inside the word, and fez gets nothing.
    for (const char* form : {"aguentar", "apoio", "amamos", "fez", "veemente", "cantar"})
        EXPECT_TRUE(SpellingsByRule(form).empty()) << form;
}

TEST(LetterSpellings, OneLetterAtATimeWhereAWordListMayAttestIt) {
    using List = std::vector<std::string>;
    using K = SpellingKind;
    // For the u after g, Pre1990 yields both the diaeresis and the acute spelling, diaeresis
    // first; each entry changes one letter only.
    EXPECT_EQ(LetterSpellings("aguentamos", K::Pre1990), (List{"agüentamos", "agúentamos"}));
    // Portugal accents the -amos ending, so aguentamos becomes aguentámos.
    EXPECT_EQ(LetterSpellings("aguentamos", K::Portugal), (List{"aguentámos"}));
    EXPECT_EQ(LetterSpellings("apoio", K::Pre1990), (List{"apóio"}));
    EXPECT_EQ(LetterSpellings("estreia", K::Pre1990), (List{"estréia"}));
    // None of these gets a letter spelling. veem takes its variant from SpellingsByRule, and the
    // variants of para and fez are ones a word list is not expected to attest.
    for (const char* form : {"veem", "para", "fez", "ativa", "cantar"})
        for (const K kind : {K::Pre1990, K::Pre1971, K::Portugal})
            EXPECT_TRUE(LetterSpellings(form, kind).empty()) << form;
}

TEST(SpellingKey, ReducesLettersAndMuteConsonantsOnly) {
    // pacto counts as having a mute consonant even though SpellingOf treats it as Standard.
    for (const char* word : {"acção", "Óptimo", "seleccionar", "pacto"})
        EXPECT_TRUE(HasMuteConsonant(word)) << word;
    for (const char* word : {"ação", "capa", "cantar"})
        EXPECT_FALSE(HasMuteConsonant(word)) << word;
    // The key lower-cases, drops diacritics and removes a mute c or p. Direcção loses its capital,
    // its cedilla, its tilde and one c.
    EXPECT_EQ(SpellingKey("Direcção"), "direcao");
    EXPECT_EQ(SpellingKey("óptimo"), "otimo");
    EXPECT_EQ(SpellingKey("fizéssemos"), "fizessemos");
    // A real letter difference survives the reduction and keeps fazemos and fizemos apart.
    EXPECT_NE(SpellingKey("fazemos"), SpellingKey("fizemos"));
}

TEST(WithoutDiacritics, WritesEveryAccentedLetterPlain) {
    // Thirteen accented letters in give thirteen plain letters out, one for one.
    EXPECT_EQ(WithoutDiacritics("áàâãéêíóôõúüç"), "aaaaeeiooouuc");
    EXPECT_EQ(WithoutDiacritics("pudéssemos"), "pudessemos");
    EXPECT_EQ(WithoutDiacritics("cantar"), "cantar");
}

}  // namespace
}  // namespace lusaflex::engine
