/*
 * Turns a Conjugation into a dictionary line and into its list of index forms. Both functions walk
 * kLayout, the mood-then-tense tag order they share.
 */
#include "plain_line.h"

#include <set>
#include <utility>

namespace lusaflex::dictgen {
namespace {

// Tag sequence of the line: a mood tag is followed by its tenses.
const std::vector<std::pair<const char*, std::vector<std::pair<const char*, Tense>>>> kLayout = {
    {"xmi",
     {{"xp", Tense::Present},
      {"xpi", Tense::Imperfect},
      {"xpp", Tense::Preterite},
      {"xpmqp", Tense::Pluperfect},
      {"xfpr", Tense::Future},
      {"xfp", Tense::Conditional}}},
    {"xs", {{"xp", Tense::SubjPresent}, {"xpi", Tense::SubjImperfect}, {"xf", Tense::SubjFuture}}},
    {"xi", {{"xa", Tense::Imperative}}},
    {"xfn",
     {{"xip", Tense::PersonalInfinitive}, {"xg", Tense::Gerund}, {"xpa", Tense::Participle}}},
};

}  // namespace

std::string PlainLine(const Conjugation& c) {
    std::string line = c.infinitive;
    // Every tag is written even when its tense has no forms; the tags xp and xpi appear under both
    // xmi and xs, so the mood tag before them tells which tense follows.
    for (const auto& [mood, tenses] : kLayout) {
        line += ' ';
        line += mood;
        for (const auto& [tag, tense] : tenses) {
            line += ' ';
            line += tag;
            for (const auto& form : c[tense]) line += ' ' + form;
        }
    }
    return line;
}

std::vector<std::string> ConjugatedForms(const Conjugation& c) {
    std::vector<std::string> forms;
    // Seeding with the infinitive and the missing-form mark keeps both out, and a form that recurs
    // in a later tense, such as one shared by the subjunctive present and the imperative, is kept
    // only at its first place.
    std::set<std::string> seen{c.infinitive, std::string(kMissingForm)};
    for (const auto& [mood, tenses] : kLayout)
        for (const auto& [tag, tense] : tenses)
            for (const auto& form : c[tense])
                if (seen.insert(form).second) forms.push_back(form);
    return forms;
}

}  // namespace lusaflex::dictgen
