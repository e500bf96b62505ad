// lusaflex-dictgen-gate: checks every generated form against hunspell's
// pt_BR dictionary; a rejected form must be on the reviewed allow-list.
#include <chrono>
#include <fstream>
#include <hunspell/hunspell.hxx>
#include <iostream>
#include <map>
#include <set>

#include "allow_list.h"
#include "conjugator.h"
#include "inventory.h"

int main(int argc, char** argv) {
    using namespace lusaflex::dictgen;
    if (argc != 5 && argc != 6) {
        std::cerr
            << "uso: lusaflex-dictgen-gate DIR_DADOS PT_BR.DIC PT_BR.AFF RELATORIO [--avisar]\n";
        return 2;
    }
    const std::string dataDir = argv[1], dic = argv[2], aff = argv[3], reportPath = argv[4];
    const bool warnOnly = argc == 6 && std::string(argv[5]) == "--avisar";
    auto start = std::chrono::steady_clock::now();
    try {
        Conjugator conjugator(LoadParadigms(dataDir));
        AllowList allow = LoadAllowList(dataDir + "/allow.txt");
        auto verbs = BuildInventory(dic, aff, LoadInventoryLists(dataDir + "/inventory.txt"));
        Hunspell hunspell(aff.c_str(), dic.c_str());

        std::map<std::string, bool> verdict;  // form → accepted by hunspell
        std::size_t forms = 0, accepted = 0, allowed = 0;
        std::map<std::string, std::set<std::string>> unexplained;  // form → verbs
        for (const auto& verb : verbs) {
            Conjugation c;
            try {
                c = conjugator.Conjugate(verb);
            } catch (const std::exception&) {
                continue;  // the generator reports these
            }
            for (std::size_t t = 0; t < kTenseCount; ++t)
                for (const auto& form : c.forms[t]) {
                    if (form == kMissingForm) continue;
                    ++forms;
                    auto it = verdict.find(form);
                    if (it == verdict.end()) it = verdict.emplace(form, hunspell.spell(form)).first;
                    if (it->second) {
                        ++accepted;
                    } else if (allow.reasonOfForm.count(form) || allow.reasonOfVerb.count(verb) ||
                               allow.reasonOfTense.count(
                                   std::string(TenseKey(static_cast<Tense>(t))))) {
                        ++allowed;
                    } else {
                        unexplained[form].insert(verb);
                    }
                }
        }
        std::ofstream report(reportPath);
        for (const auto& [form, owners] : unexplained) {
            report << form << ":";
            for (const auto& v : owners) report << " " << v;
            report << "\n";
        }
        std::size_t rejected = forms - accepted - allowed;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << "lusaflex-dictgen-gate: " << verbs.size() << " verbos, " << forms
                  << " formas (" << verdict.size() << " distintas); hunspell aceita " << accepted
                  << " (" << (forms ? 100.0 * accepted / forms : 0) << "%), lista de exceções "
                  << allowed << ", sem explicação " << rejected << " (" << unexplained.size()
                  << " distintas, em " << reportPath << "); " << ms.count() << " ms\n";
        if (!unexplained.empty() && !warnOnly) return 1;
    } catch (const std::exception& e) {
        std::cerr << "lusaflex-dictgen-gate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
