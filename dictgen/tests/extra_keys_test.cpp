/*
 * Tests the extra lookup keys made from one conjugation: feminine and plural participles, the
 * stems left before a clitic hyphen, spellings from before 1990, and Portugal spellings that keep
 * a stem consonant. Each case conjugates a real verb through TestConjugator and checks that named
 * keys are present or absent, or compares an exact list where order counts. The pre-1990 and
 * Portugal cases also take word sets, so a key is made only when the rules alone produce it or the
 * given words attest it.
 */
#include "extra_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plain_line.h"
#include "test_data.h"

namespace lusaflex::dictgen {
namespace {

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(ParticipleInflections, EveryParticipleVariantInOGetsFeminineAndPlural) {
    // Each -o participle variant gives -a, -os and -as in turn, aceitado's three before aceito's.
    const auto keys = ParticipleInflections(TestConjugator().Conjugate("aceitar"));
    EXPECT_EQ(keys, (std::vector<std::string>{"aceitada", "aceitados", "aceitadas", "aceita",
                                              "aceitos", "aceitas"}));
    // entregue does not inflect in -o.
    EXPECT_EQ(ParticipleInflections(TestConjugator().Conjugate("entregar")),
              (std::vector<std::string>{"entregada", "entregados", "entregadas"}));
}

TEST(CliticStems, WhatEachKindOfVerbLeavesBeforeTheHyphen) {
    struct Case {
        const char* verb;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    for (const Case& c : {
             // InfinitiveStem is appended because the cases check it together with the clitic
             // stems, as amá for amar and pô for pôr.
             Case{"amar", {"amá", "amamo"}, {"ama"}},
             Case{"fazer", {"fazê", "far", "fazemo", "fê", "fá", "fi"}, {"fazer"}},
             Case{"dizer", {"dizê", "dir", "di"}, {}},
             Case{"trazer", {"trazê", "trar", "trá"}, {}},
             Case{"partir", {"parti", "partimo"}, {"partí"}},
             Case{"possuir", {"possuí"}, {"possui"}},
             Case{"atrair", {"atraí"}, {}},
             Case{"seguir", {"segui"}, {"seguí"}},
             Case{"pôr", {"pô", "pusemo"}, {}},
             Case{"compor", {"compô"}, {}},
             Case{"sentar", {"sentemo", "sentamo"}, {}},
             Case{"ir", {"vamo"}, {}},
         }) {
        const Conjugation conjugation = TestConjugator().Conjugate(c.verb);
        auto keys = CliticStems(conjugation);
        keys.push_back(InfinitiveStem(conjugation));
        for (const char* key : c.present) EXPECT_TRUE(Has(keys, key)) << c.verb << ": " << key;
        for (const char* key : c.absent) EXPECT_FALSE(Has(keys, key)) << c.verb << ": " << key;
    }
}

TEST(Pre1990Spellings, RulesAlwaysAndTheOldWordListForTheRest) {
    // Only these attested older spellings can come from the list. The forms with vêem, dêem, vôo
    // and abençôo have no entry here, so their results come from the rules alone.
    const WordSet old = {"agüentar", "agüento", "averigúe", "averiguo",
                         "argúi",    "apóio",   "estréia"};
    struct Case {
        const char* form;
        std::vector<std::string> spellings;
    };
    // frequento gets nothing because "freqüento" is not in the set. averíguo maps to the listed
    // "averiguo".
    for (const Case& c : {
             Case{"veem", {"vêem"}},
             Case{"deem", {"dêem"}},
             Case{"voo", {"vôo"}},
             Case{"abençoo", {"abençôo"}},
             Case{"aguentar", {"agüentar"}},
             Case{"averígue", {"averigúe"}},
             Case{"averíguo", {"averiguo"}},
             Case{"argui", {"argúi"}},
             Case{"apoio", {"apóio"}},
             Case{"estreia", {"estréia"}},
             Case{"passeio", {}},    // closed e: never accented
             Case{"frequento", {}},  // not attested: no guess
             Case{"cantar", {}},
         })
        EXPECT_EQ(Pre1990Spellings(c.form, old), c.spellings) << c.form;
}

TEST(PortugalSpellings, TheStemsConsonantInEveryFormOnceEuropeanTextWritesTheVerbWithIt) {
    // Add keeps only words that could be Portugal spellings, so cantar and gato are not kept.
    PortugalWords words;
    // European text: an infinitive, a participle, -ámos of two verbs, and
    // nouns (acto, acta) whose c no form of atar ever had; cantar has nothing.
    for (const char* word :
         {"activar", "seleccionado", "ativámos", "amámos", "acto", "acta", "actas", "cantar",
          "gato", "captar", "catámos", "captámos", "redireccionar", "practicar"})
        words.Add(word);
    EXPECT_FALSE(words.Has("cantar"));  // kept only when it may be a Portugal spelling
    EXPECT_FALSE(words.Has("gato"));
    struct Case {
        const char* verb;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // Each verb's keys must include "present" and exclude "absent". Nouns such as acto give atar
    // nothing, since no form of atar had that c.
    for (const Case& c : {
             Case{"ativar",
                  {"activar", "activo", "activa", "activássemos", "activado", "activando",
                   "ativámos", "activámos"},
                  {"aptivar"}},
             Case{"selecionar", {"seleccionar", "selecciono", "seleccionemos"}, {"selecionámos"}},
             Case{"atar", {}, {"acto", "acta", "actas", "actar"}},
             Case{"amar", {"amámos"}, {"amâmos"}}, Case{"cantar", {}, {"cantámos"}},
             // captar is today's spelling of another verb, no older one of catar.
             Case{"catar", {"catámos"}, {"captámos", "capto"}},
             // Only a compound's text writes direccionar's stem (redireccionar).
             Case{"direcionar", {"direccionar", "direcciono", "direccionado"}, {}},
             Case{"aticar", {}, {"acticar"}},  // praticar is no compound of it
         }) {
        const Conjugation conjugation = TestConjugator().Conjugate(c.verb);
        // Marking captar as today's word keeps capt- spellings from being read as an older form of
        // catar.
        const auto isTodaysForm = [](const std::string& word) { return word == "captar"; };
        // Only redirecionar is in the second list, so the prefixes found let direcionar take its c
        // from redireccionar. praticar gives aticar nothing.
        const auto prefixes = CompoundPrefixes({"direcionar", "redirecionar", "aticar", "praticar"},
                                               {"redirecionar"})[c.verb];
        const auto keys = PortugalSpellings(conjugation, ConjugatedForms(conjugation), words,
                                            isTodaysForm, prefixes);
        for (const char* key : c.present) EXPECT_TRUE(Has(keys, key)) << c.verb << ": " << key;
        for (const char* key : c.absent) EXPECT_FALSE(Has(keys, key)) << c.verb << ": " << key;
        // Where no key is expected, the result must be empty, not merely lacking the absent ones.
        if (c.present.empty()) {
            EXPECT_TRUE(keys.empty()) << c.verb;
        }
    }
}

}  // namespace
}  // namespace lusaflex::dictgen
