#include "dictionary_build.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "plain_line.h"
#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

struct Conjugated {
    std::string verb;
    Conjugation conjugation;
    std::vector<std::string> realForms;  // today's spellings, infinitive excluded
};

// Every real form of the verb: the line's forms, the inflected participles
// and the listed variants.
std::vector<std::string> RealForms(const Conjugator& conjugator, const Conjugation& c) {
    std::vector<std::string> forms = ConjugatedForms(c);
    const auto& variants = conjugator.paradigms().variantForms;
    std::vector<std::string> more = ParticipleInflections(c);
    if (auto it = variants.find(c.infinitive); it != variants.end())
        more.insert(more.end(), it->second.begin(), it->second.end());
    for (auto& form : more)
        if (form != c.infinitive && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    return forms;
}

// How many verbs have each real form. An open-addressing table of the forms'
// 64-bit hashes: a million forms as strings in a map cost 80 MB and most of
// the build's lookups. Two forms with one hash would count as one form; with
// a million forms that chance is below one in ten million, and the result
// stays deterministic.
class RealFormOwners {
  public:
    explicit RealFormOwners(const std::vector<Conjugated>& verbs) {
        std::size_t forms = 0;
        for (const auto& verb : verbs) forms += 1 + verb.realForms.size();
        std::size_t size = 1;
        while (size < 2 * forms) size <<= 1;
        slots_.assign(size, Slot{});
        for (std::size_t v = 0; v < verbs.size(); ++v) {
            Add(verbs[v].verb, v);
            for (const auto& form : verbs[v].realForms) Add(form, v);
        }
    }
    // How many verbs have the form; 0 when it is no real form.
    std::uint32_t Count(std::string_view form) const { return slots_[IndexOf(Hash(form))].count; }

  private:
    struct Slot {
        std::uint64_t hash = 0;  // 0: empty
        std::uint32_t lastVerb = 0;
        std::uint32_t count = 0;
    };
    static std::uint64_t Hash(std::string_view form) {
        const std::uint64_t hash = std::hash<std::string_view>{}(form);
        return hash == 0 ? 1 : hash;
    }
    // The form's slot, or the empty one where it would go.
    std::size_t IndexOf(std::uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].hash != 0 && slots_[i].hash != hash) i = (i + 1) & mask;
        return i;
    }
    void Add(std::string_view form, std::size_t verb) {
        const std::uint64_t hash = Hash(form);
        Slot& slot = slots_[IndexOf(hash)];
        const auto v = static_cast<std::uint32_t>(verb);
        if (slot.hash == 0) {
            slot = {hash, v, 1};
        } else if (slot.lastVerb != v) {
            ++slot.count;
            slot.lastVerb = v;
        }
    }

    std::vector<Slot> slots_;
};
using Owners = RealFormOwners;

// How often real prose uses the forms that belong to this verb alone.
std::uint64_t UnsharedFrequency(const Conjugated& verb, const Owners& owners,
                                const WordCounts& counts) {
    std::uint64_t total = 0;
    auto add = [&](const std::string& form) {
        auto count = counts.find(form);
        if (count != counts.end() && owners.Count(form) == 1) total += count->second;
    };
    add(verb.verb);
    for (const auto& form : verb.realForms) add(form);
    return total;
}

class KeyCollector {
  public:
    KeyCollector(const Owners& owners, const WordEvidence& evidence)
        : owners_(owners), evidence_(evidence) {}

    void AddReal(const std::vector<std::string>& forms, const Conjugation& c) {
        const auto inflections = ParticipleInflections(c);
        for (const auto& form : forms) {
            keys_.push_back(form);
            const bool inflection =
                std::find(inflections.begin(), inflections.end(), form) != inflections.end();
            kinds_.push_back(inflection ? KeyKind::ParticipleInflection : KeyKind::Form);
        }
    }

    // Whether the key is now one of ours. sure: a key no other word can be
    // (the infinitive's own stem), so only a real form of another verb stops it.
    bool Add(const std::string& key, KeyKind kind, bool sure = false) {
        if (key.empty()) return false;
        if (added_.count(key)) return true;
        // A real form is ours already, or another verb's, which then wins it.
        if (owners_.Count(key) != 0) return false;
        if (!sure && IsWordOfItsOwn(key, kind)) return false;
        added_.insert(key);
        keys_.push_back(key);
        kinds_.push_back(kind);
        return true;
    }

    // Without the slack of growth: a million and a half keys stay until written.
    std::vector<std::string> TakeKeys() {
        keys_.shrink_to_fit();
        return std::move(keys_);
    }
    std::vector<KeyKind> TakeKinds() {
        kinds_.shrink_to_fit();
        return std::move(kinds_);
    }

  private:
    // A word of its own (por, esta, e, já) typed alone is not a form of ours.
    // The word list also holds the stems it accepts before a hyphen (fazê,
    // vamo), so for a stem it takes a listed word frequent on its own.
    bool IsWordOfItsOwn(const std::string& key, KeyKind kind) const {
        constexpr std::uint64_t kFrequentAlone = 20;
        const auto count = evidence_.counts.find(key);
        const bool frequent = count != evidence_.counts.end() && count->second >= kFrequentAlone;
        const bool listed = evidence_.oldWords.count(key) != 0;
        switch (kind) {
            case KeyKind::Unaccented:
                return listed || frequent;
            case KeyKind::CliticStem:
                return listed && frequent;
            default:
                return false;
        }
    }

    const Owners& owners_;
    const WordEvidence& evidence_;
    std::set<std::string> added_;
    std::vector<std::string> keys_;
    std::vector<KeyKind> kinds_;
};

// A reviewed older spelling is of 1971 when the engine names it so (fêz).
KeyKind ListedOldSpellingKind(const std::string& old, const Conjugated& entry) {
    for (const auto& form : entry.realForms)
        if (const auto spelling = engine::SpellingOf(old, form))
            if (spelling->kind == engine::SpellingKind::Pre1971) return KeyKind::Pre1971;
    return KeyKind::Pre1990;
}

}  // namespace

void LoadWordEvidence(const std::string& dataDir, const std::string& oldList,
                      const std::string& portugalList, WordEvidence& evidence) {
    evidence.counts = LoadWordCounts(dataDir + "/frequency.txt");
    evidence.oldWords = LoadWordList(oldList);
    for (const auto& [word, count] : LoadWordCounts(dataDir + "/portugal.txt"))
        evidence.portugalWords.Add(word);
    for (const auto& word : LoadWordList(portugalList, [&](const std::string& word) {
             if (EndsWith(word, "r")) evidence.europeanInfinitives.insert(word);
             return PortugalWords::MayBePortugalSpelling(word);
         }))
        evidence.portugalWords.Add(word);
}

DictionaryEntries BuildEntries(const Conjugator& conjugator, const std::set<std::string>& verbs,
                               const WordEvidence& evidence) {
    DictionaryEntries out;
    std::vector<Conjugated> conjugated;
    for (const auto& verb : verbs) {
        try {
            Conjugation c = conjugator.Conjugate(verb);
            auto forms = RealForms(conjugator, c);
            conjugated.push_back({verb, std::move(c), std::move(forms)});
        } catch (const std::exception& e) {
            out.unconjugated.push_back({verb, e.what()});
        }
    }
    const Owners owners(conjugated);

    using Rank = std::tuple<bool, bool, std::int64_t, bool, int, int, std::string, std::size_t>;
    std::vector<Rank> ranked;
    for (std::size_t v = 0; v < conjugated.size(); ++v) {
        const std::string& verb = conjugated[v].verb;
        const IrregularVerb* model = conjugator.IrregularModel(verb);
        const int group = !model ? 2 : model->infinitive == verb ? 0 : 1;
        const auto frequency =
            static_cast<std::int64_t>(UnsharedFrequency(conjugated[v], owners, evidence.counts));
        // Where prose is silent, a verb a second word list knows is the likelier.
        const bool attested = evidence.oldWords.count(verb) != 0 ||
                              !Pre1990Spellings(verb, evidence.oldWords).empty();
        // A verb that neither prose nor a second list knows comes after every
        // verb one of them knows, even one only a prefix rule forms: the word
        // list's entry desfaçar would otherwise take desfaça from desfazer.
        // The European list knows rare verbs too (gemar), so only here it counts.
        const bool unknown =
            frequency == 0 && !attested && evidence.europeanInfinitives.count(verb) == 0;
        ranked.emplace_back(unknown, evidence.prefixOnly.count(verb) != 0, -frequency, !attested,
                            group, model ? model->order : 0, verb, v);
    }
    std::sort(ranked.begin(), ranked.end());

    // A preference only moves a form to a verb that is there to take it.
    std::map<std::string, std::string> preferred;
    for (const auto& [form, verb] : conjugator.paradigms().preferredVerb)
        if (verbs.count(verb)) preferred[form] = verb;
    std::set<std::string> claimed;
    const auto& oldSpellings = conjugator.paradigms().oldSpellings;
    const auto compoundPrefixes = CompoundPrefixes(verbs, evidence.prefixOnly);
    const std::vector<std::string> noPrefixes;

    for (const auto& rank : ranked) {
        const std::size_t v = std::get<7>(rank);
        const Conjugated& entry = conjugated[v];
        const Conjugation& c = entry.conjugation;
        // A preferred form stays a key of the other verbs too: they are its
        // other owners, which the pane names under the title.
        std::vector<std::string> preferredKeys;
        for (const auto& form : entry.realForms) {
            auto it = preferred.find(form);
            if (it != preferred.end() && it->second == entry.verb) {
                claimed.insert(form);
                preferredKeys.push_back(form);
            }
        }

        KeyCollector keys(owners, evidence);
        keys.AddReal(entry.realForms, c);
        std::vector<std::string> spelled = entry.realForms;
        spelled.push_back(entry.verb);
        // Prose breaks lines after a stem (alterá-/lo), so an infinitive's
        // stem may look like a frequent word; it is never another one.
        if (const std::string stem = InfinitiveStem(c); keys.Add(stem, KeyKind::CliticStem, true))
            spelled.push_back(stem);
        for (const auto& stem : CliticStems(c))
            if (keys.Add(stem, KeyKind::CliticStem)) spelled.push_back(stem);
        for (const auto& form : spelled) {
            const std::string plain = engine::WithoutDiacritics(form);
            if (plain != form) keys.Add(plain, KeyKind::Unaccented);
        }
        for (const auto& form : entry.realForms)
            for (const auto& old : Pre1990Spellings(form, evidence.oldWords))
                keys.Add(old, KeyKind::Pre1990);
        for (const auto& old : Pre1990Spellings(entry.verb, evidence.oldWords))
            keys.Add(old, KeyKind::Pre1990);
        if (auto it = oldSpellings.find(entry.verb); it != oldSpellings.end())
            for (const auto& old : it->second) keys.Add(old, ListedOldSpellingKind(old, entry));
        const auto isTodaysForm = [&](const std::string& word) { return owners.Count(word) != 0; };
        const auto compound = compoundPrefixes.find(entry.verb);
        for (const auto& spelled :
             PortugalSpellings(c, entry.realForms, evidence.portugalWords, isTodaysForm,
                               compound == compoundPrefixes.end() ? noPrefixes : compound->second))
            keys.Add(spelled, KeyKind::Portugal);

        auto kinds = keys.TakeKinds();
        for (const KeyKind kind : kinds) ++out.keysOfKind[static_cast<std::size_t>(kind)];
        out.entries.push_back({PlainLine(c), keys.TakeKeys(), std::move(preferredKeys)});
        out.keyKinds.push_back(std::move(kinds));
        conjugated[v] = {};  // done with: the entries grow as the conjugations go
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
