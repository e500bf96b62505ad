#include "dictionary_build.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "plain_line.h"

namespace lusaflex::dictgen {

DictionaryEntries BuildEntries(const Conjugator& conjugator, const std::set<std::string>& verbs) {
    std::vector<std::tuple<int, int, std::string>> ordered;
    for (const auto& verb : verbs) {
        const IrregularVerb* model = conjugator.IrregularModel(verb);
        int group = !model ? 2 : model->infinitive == verb ? 0 : 1;
        ordered.emplace_back(group, model ? model->order : 0, verb);
    }
    std::sort(ordered.begin(), ordered.end());
    // A preference only moves a form to a verb that is there to take it.
    std::map<std::string, std::string> preferred;
    for (const auto& [form, verb] : conjugator.paradigms().preferredVerb)
        if (verbs.count(verb)) preferred[form] = verb;
    std::set<std::string> claimed;
    DictionaryEntries out;
    for (const auto& [group, order, verb] : ordered) {
        try {
            Conjugation c = conjugator.Conjugate(verb);
            auto keys = ConjugatedForms(c);
            std::erase_if(keys, [&](const std::string& form) {
                auto it = preferred.find(form);
                if (it != preferred.end() && it->second == verb) claimed.insert(form);
                return it != preferred.end() && it->second != verb;
            });
            out.entries.push_back({PlainLine(c), std::move(keys)});
        } catch (const std::exception& e) {
            out.unconjugated.push_back({verb, e.what()});
        }
    }
    for (const auto& [form, verb] : preferred)
        if (!claimed.count(form))
            throw std::runtime_error("lexicon.txt: preferir " + verb + ": " + verb +
                                     " não tem a forma " + form);
    return out;
}

std::vector<BuildProblem> LostCommonVerbs(const std::vector<std::string>& common,
                                          const std::set<std::string>& verbs,
                                          const DictionaryEntries& built,
                                          const engine::WriteReport& report) {
    std::vector<BuildProblem> lost;
    for (const auto& verb : common) {
        if (!verbs.count(verb)) {
            lost.push_back({verb, "fora do inventário"});
            continue;
        }
        for (const auto& p : built.unconjugated)
            if (p.verb == verb) lost.push_back(p);
        for (const auto& r : report.refused)
            if (r.verb == verb) lost.push_back({r.verb, r.reason});
    }
    return lost;
}

}  // namespace lusaflex::dictgen
