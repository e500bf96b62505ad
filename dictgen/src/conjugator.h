#pragma once
// Our Brazilian Portuguese conjugator: regular classes with their spelling
// rules, stem-vowel alternations, irregular verbs and their compounds,
// defective verbs and double participles, all driven by Paradigms.
#include <stdexcept>
#include <string>

#include "paradigms.h"
#include "tense.h"

namespace lusaflex::dictgen {

class Conjugator {
  public:
    explicit Conjugator(Paradigms paradigms);

    // Throws std::invalid_argument for a word no class conjugates and
    // std::runtime_error for a data fault the verb runs into.
    Conjugation Conjugate(const std::string& infinitive) const;

    // The irregular table entry a verb follows (itself or as a compound), or
    // nullptr for a regular verb.
    const IrregularVerb* IrregularModel(const std::string& infinitive) const;

    const Paradigms& paradigms() const { return paradigms_; }

  private:
    struct Compound {
        const IrregularVerb* model = nullptr;
        std::string prefix;
    };
    Compound FindModel(const std::string& infinitive) const;
    const ConjugationClass& ClassFor(const std::string& infinitive,
                                     const std::string& forced) const;
    Conjugation ConjugateOwn(const std::string& infinitive, const IrregularVerb* entry) const;
    Conjugation ConjugateCompound(const std::string& infinitive, const Compound& compound) const;
    void ApplyLexicon(Conjugation& c) const;

    Paradigms paradigms_;
};

}  // namespace lusaflex::dictgen
