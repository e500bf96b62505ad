/*
 * Maps each Tense to its data-table key and back, and gives the number of forms each tense holds.
 */
#include "tense.h"

namespace lusaflex::dictgen {
namespace {
// Indexed by the enum's value, so the keys must follow the order of the Tense declaration.
constexpr std::array<std::string_view, kTenseCount> kKeys = {
    "pres",  "impf",  "pret", "mqp",  "fut", "cond", "subj",
    "isubj", "fsubj", "imp",  "pinf", "ger", "part"};
}

std::string_view TenseKey(Tense tense) { return kKeys[static_cast<std::size_t>(tense)]; }

std::optional<Tense> TenseFromKey(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return static_cast<Tense>(i);
    return std::nullopt;
}

// Six persons by default; the imperative lacks the first person singular, and 0 marks the
// participle's variable count.
std::size_t TenseSize(Tense tense) {
    switch (tense) {
        case Tense::Imperative:
            return 5;
        case Tense::Gerund:
            return 1;
        case Tense::Participle:
            return 0;
        default:
            return 6;
    }
}

}  // namespace lusaflex::dictgen
