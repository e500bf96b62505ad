#include "dictionary_build.h"

#include <algorithm>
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
    DictionaryEntries out;
    for (const auto& [group, order, verb] : ordered) {
        try {
            Conjugation c = conjugator.Conjugate(verb);
            out.entries.push_back({PlainLine(c), ConjugatedForms(c)});
        } catch (const std::exception& e) {
            out.unconjugated.push_back({verb, e.what()});
        }
    }
    return out;
}

std::vector<BuildProblem> LostCommonVerbs(const std::vector<std::string>& common, const std::set<std::string>& verbs,
                                          const DictionaryEntries& built, const engine::WriteReport& report) {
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
