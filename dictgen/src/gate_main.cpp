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
#include "dictionary_build.h"
#include "inventory.h"

int main(int argc, char** argv) {
    using namespace lusaflex::dictgen;
    // Six positional arguments, plus an optional seventh flag; any other count prints usage and
    // exits with 2, apart from the exit 1 used for failures.
    if (argc != 7 && argc != 8) {
        std::cerr << "uso: lusaflex-dictgen-gate DIR_DADOS PT_BR.DIC PT_BR.AFF LISTA_PRE1990 "
                     "LISTA_PORTUGAL RELATORIO [--avisar]\n";
        return 2;
    }
    const std::string dataDir = argv[1], dic = argv[2], aff = argv[3], oldList = argv[4],
                      portugalList = argv[5], reportPath = argv[6];
    // Only "--avisar" in the eighth slot relaxes the gate; any other eighth argument leaves it
    // strict.
    const bool warnOnly = argc == 8 && std::string(argv[7]) == "--avisar";
    auto start = std::chrono::steady_clock::now();
    try {
        Conjugator conjugator(LoadParadigms(dataDir));
        AllowList allow = LoadAllowList(dataDir + "/allow.txt");
        WordEvidence evidence;
        // The inventory comes first because BuildInventory fills evidence.prefixOnly, the verbs
        // that only a prefix rule forms. BuildEntries needs that set later, together with the
        // lists that LoadWordEvidence adds.
        auto verbs = BuildInventory(dic, aff, LoadInventoryData(dataDir), &evidence.prefixOnly);
        LoadWordEvidence(dataDir, oldList, portugalList, evidence);
        Hunspell hunspell(aff.c_str(), dic.c_str());

        // Caches hunspell's answer per distinct form, so a form that many verbs share is spelled
        // only once; its size is the "distintas" count of the summary.
        std::map<std::string, bool> verdict;  // form → accepted by hunspell
        // forms counts every judged occurrence, duplicates included, so accepted + allowed +
        // unexplained occurrences always add up to forms.
        std::size_t forms = 0, accepted = 0, allowed = 0;
        std::map<std::string, std::set<std::string>> unexplained;      // form → verbs
        std::map<std::string, std::set<std::string>> allowedByReason;  // reason → "form (verb)"
        // The reason that explains a rejected form, or nothing.
        const auto reasonFor = [&](const std::string& form, const std::string& verb,
                                   const std::string& tense) -> const std::string* {
            // The tables are searched in order (form, then verb, then tense), and the first one
            // that has the key gives the reason. Extra keys pass an empty tense, so only a tense
            // reason stored under "" could cover them.
            for (const auto& [table, key] :
                 {std::pair{&allow.reasonOfForm, &form}, std::pair{&allow.reasonOfVerb, &verb},
                  std::pair{&allow.reasonOfTense, &tense}}) {
                if (const auto it = table->find(*key); it != table->end()) return &it->second;
            }
            return nullptr;
        };
        // Counts one standard spelling; a rejected one is allowed or unexplained.
        const auto judge = [&](const std::string& form, const std::string& verb,
                               const std::string& tense) {
            ++forms;
            auto it = verdict.find(form);
            if (it == verdict.end()) it = verdict.emplace(form, hunspell.spell(form)).first;
            if (it->second) {
                ++accepted;
            } else if (const std::string* reason = reasonFor(form, verb, tense)) {
                ++allowed;
                allowedByReason[*reason].insert(form + " (" + verb + ")");
            } else {
                // An unexplained form is kept only with its verbs. Its occurrences are counted
                // through forms minus accepted and allowed.
                unexplained[form].insert(verb);
            }
        };
        for (const auto& verb : verbs) {
            Conjugation c;
            try {
                c = conjugator.Conjugate(verb);
            } catch (const std::exception&) {
                // A verb that fails to conjugate adds nothing to any count.
                continue;  // the generator reports these
            }
            for (std::size_t t = 0; t < kTenseCount; ++t) {
                const std::string tense(TenseKey(static_cast<Tense>(t)));
                for (const auto& form : c.forms[t])
                    if (form != kMissingForm) judge(form, verb, tense);
            }
        }
        // A snapshot of the counts over paradigm slots only, before the extra keys below raise
        // forms and accepted; the summary prints both figures.
        const std::size_t slotForms = forms, slotAccepted = accepted;
        // The other standard spellings the index holds: inflected participles
        // and listed variants. The rest of the extra keys are not today's
        // spelling by design; they are listed by kind, not judged.
        const DictionaryEntries built = BuildEntries(conjugator, verbs, evidence);
        std::map<KeyKind, std::vector<std::string>> exempt;
        for (std::size_t e = 0; e < built.entries.size(); ++e) {
            const auto& entry = built.entries[e];
            // The verb is the line's text before its first space. If the line has no space, find
            // gives npos and the whole line is taken.
            const std::string verb = entry.line.substr(0, entry.line.find(' '));
            for (std::size_t k = 0; k < entry.extraKeys.size(); ++k) {
                const std::string& key = entry.extraKeys[k];
                const KeyKind kind = built.keyKinds[e][k];
                // A Form key that any verb's paradigm already put in verdict is not counted a
                // second time, even if it came from another verb.
                if (kind == KeyKind::Form && verdict.count(key)) continue;  // judged above
                // Every kind except Form and ParticipleInflection is exempt. The exempt map is
                // ordered by KeyKind, so its report sections follow the enum's order.
                if (kind != KeyKind::Form && kind != KeyKind::ParticipleInflection) {
                    exempt[kind].push_back(key + " (" + verb + ")");
                    continue;
                }
                judge(key, verb, "");
            }
        }
        // The report is written on every run that gets this far, also in warn mode and also when
        // the gate then fails.
        std::ofstream report(reportPath);
        // The report has three parts in this order: unexplained forms with their sorted verbs,
        // then the allowed forms grouped by reason, then the exempt keys by kind.
        for (const auto& [form, owners] : unexplained) {
            report << form << ":";
            for (const auto& v : owners) report << " " << v;
            report << "\n";
        }
        for (const auto& [reason, allowedForms] : allowedByReason) {
            report << "\n# " << allowedForms.size() << " formas da lista de exceções: " << reason
                   << "\n";
            for (const auto& form : allowedForms) report << form << "\n";
        }
        for (const auto& [kind, keys] : exempt) {
            report << "\n# " << KeyKindName(kind) << ": " << keys.size()
                   << " chaves fora da conferência\n";
            for (const auto& key : keys) report << key << "\n";
        }
        // This equals the number of unexplained occurrences. It can be larger than
        // unexplained.size(), which counts distinct forms.
        std::size_t rejected = forms - accepted - allowed;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << "lusaflex-dictgen-gate: " << verbs.size() << " verbos, " << forms
                  << " formas (" << verdict.size() << " distintas); hunspell aceita " << accepted
                  << " (" << (forms ? 100.0 * accepted / forms : 0) << "%; das formas do paradigma "
                  << slotAccepted << " de " << slotForms << ", "
                  << (slotForms ? 100.0 * slotAccepted / slotForms : 0) << "%), lista de exceções "
                  << allowed << ", sem explicação " << rejected << " (" << unexplained.size()
                  << " distintas, em " << reportPath << "); fora da conferência:";
        for (const auto& [kind, keys] : exempt)
            std::cout << " " << KeyKindName(kind) << " " << keys.size() << ";";
        std::cout << " " << ms.count() << " ms\n";
        // The gate fails only on unexplained rejections. Allowed forms and exempt keys never fail
        // it.
        if (!unexplained.empty() && !warnOnly) return 1;
    } catch (const std::exception& e) {
        std::cerr << "lusaflex-dictgen-gate: " << e.what() << "\n";
        // Any exception from loading, building or hunspell setup ends the gate with exit 1 and no
        // summary.
        return 1;
    }
    return 0;
}
