#pragma once
// The tenses of one conjugation line, in the order the line shows them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lusaflex::dictgen {

enum class Tense {
    Present,  // indicative
    Imperfect,
    Preterite,
    Pluperfect,
    Future,
    Conditional,
    SubjPresent,
    SubjImperfect,
    SubjFuture,
    Imperative,  // affirmative: tu, você, nós, vós, vocês
    PersonalInfinitive,
    Gerund,
    Participle,  // one or more variants
};
inline constexpr std::size_t kTenseCount = 13;

// Key used by the data tables ("pres", "impf", ...).
std::string_view TenseKey(Tense tense);
std::optional<Tense> TenseFromKey(std::string_view key);
// Forms a tense holds; 0 for the participle, which takes any number >= 1.
std::size_t TenseSize(Tense tense);

// A form that does not exist (defective verbs).
inline constexpr std::string_view kMissingForm = "—";

struct Conjugation {
    std::string infinitive;
    std::array<std::vector<std::string>, kTenseCount> forms;
    std::vector<std::string>& operator[](Tense t) { return forms[static_cast<std::size_t>(t)]; }
    const std::vector<std::string>& operator[](Tense t) const {
        return forms[static_cast<std::size_t>(t)];
    }
};

}  // namespace lusaflex::dictgen
