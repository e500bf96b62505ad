#include "extra_keys.h"

#include <algorithm>

#include "engine/spelling_variants.h"
#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

void AddOnce(std::vector<std::string>& keys, std::string key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(std::move(key));
}

// The stem vowel before an enclitic lo/la takes the stress: a and e, o
// written open and closed as the infinitive's own (amá, fazê, pô).
std::u32string StressedStem(std::u32string stem) {
    if (stem.empty()) return stem;
    char32_t& last = stem.back();
    if (last == U'a')
        last = U'á';
    else if (last == U'e')
        last = U'ê';
    else if (last == U'o')
        last = U'ô';
    return stem;
}

// The modern stem accent of -guar/-quar (averígue, enxágua) was not written.
std::u32string WithoutAcutes(std::u32string word) {
    for (char32_t& c : word)
        if (c == U'á' || c == U'í') c = engine::PlainLetter(c);
    return word;
}

}  // namespace

const char* KeyKindName(KeyKind kind) {
    switch (kind) {
        case KeyKind::Form:
            return "forma";
        case KeyKind::ParticipleInflection:
            return "particípio flexionado";
        case KeyKind::CliticStem:
            return "radical antes de pronome";
        case KeyKind::Unaccented:
            return "sem acentos";
        case KeyKind::Pre1990:
            return "grafia anterior a 1990";
        case KeyKind::Pre1971:
            return "acento diferencial (1943-1971)";
        case KeyKind::Portugal:
            return "grafia de Portugal";
    }
    return "";
}

std::vector<std::string> ParticipleInflections(const Conjugation& c) {
    std::vector<std::string> keys;
    for (const auto& participle : c[Tense::Participle]) {
        if (!EndsWith(participle, "o")) continue;
        const std::string stem = participle.substr(0, participle.size() - 1);
        for (const char* ending : {"a", "os", "as"}) AddOnce(keys, stem + ending);
    }
    return keys;
}

std::string InfinitiveStem(const Conjugation& c) {
    const std::u32string infinitive = ToU32(c.infinitive);
    if (infinitive.size() < 3 || infinitive.back() != U'r') return {};
    std::u32string stem = infinitive.substr(0, infinitive.size() - 1);
    const char32_t before = stem[stem.size() - 2];
    if (stem.back() == U'ô') return ToUtf8(stem);
    if (stem.back() == U'i') {
        // atraí-lo, possuí-lo: an i after a vowel is a hiatus and keeps its
        // accent; after gu/qu the u is silent (segui-lo).
        const bool silentU = before == U'u' && stem.size() >= 3 &&
                             (stem[stem.size() - 3] == U'g' || stem[stem.size() - 3] == U'q');
        if (IsVowel(before) && !silentU) stem.back() = U'í';
        return ToUtf8(stem);
    }
    return ToUtf8(StressedStem(stem));
}

std::vector<std::string> CliticStems(const Conjugation& c) {
    std::vector<std::string> keys;
    for (const auto& future : c[Tense::Future]) {
        if (EndsWith(future, "ei") && future.size() > 3) {
            const std::string stem = future.substr(0, future.size() - 2);
            if (stem != c.infinitive) AddOnce(keys, stem);
        }
        break;  // the 1st person alone carries the stem
    }
    for (const auto& tense : c.forms)
        for (const auto& form : tense) {
            if (EndsWith(form, "mos")) AddOnce(keys, form.substr(0, form.size() - 1));
            if (EndsWith(form, "z") && form.size() > 2) {
                std::u32string stem = ToU32(form);
                stem.pop_back();
                AddOnce(keys, ToUtf8(StressedStem(stem)));
            }
        }
    return keys;
}

std::vector<std::string> Pre1990Spellings(const std::string& form, const WordSet& oldWords) {
    std::vector<std::string> keys;
    for (auto& spelling : engine::SpellingsByRule(form)) AddOnce(keys, std::move(spelling));
    constexpr auto kPre1990 = engine::SpellingKind::Pre1990;
    auto attested = [&](const std::string& candidate) {
        if (candidate != form && oldWords.count(candidate)) AddOnce(keys, candidate);
    };
    for (const auto& candidate : engine::LetterSpellings(form, kPre1990)) attested(candidate);
    // -guar/-quar: today's stem accent (averíguo, enxágua) was not written, so
    // the older spelling may also move or drop it (averigúe, averiguo).
    if (form.find("gu") != std::string::npos || form.find("qu") != std::string::npos) {
        const std::string plainStem = ToUtf8(WithoutAcutes(ToU32(form)));
        if (plainStem != form) {
            if (oldWords.count(plainStem)) AddOnce(keys, plainStem);
            for (const auto& candidate : engine::LetterSpellings(plainStem, kPre1990))
                attested(candidate);
        }
    }
    return keys;
}

bool PortugalWords::MayBePortugalSpelling(const std::string& word) {
    return EndsWith(word, "ámos") || engine::HasMuteConsonant(word);
}

void PortugalWords::Add(const std::string& word) {
    if (!MayBePortugalSpelling(word) || !words_.insert(word).second) return;
    if (engine::HasMuteConsonant(word)) byKey_[engine::SpellingKey(word)].push_back(word);
}

std::vector<std::string> PortugalWords::MuteConsonantSpellings(const std::string& standard) const {
    std::vector<std::string> spellings;
    const auto it = byKey_.find(engine::SpellingKey(standard));
    if (it == byKey_.end()) return spellings;
    for (const auto& word : it->second) {
        const auto spelling = engine::SpellingOf(word, standard);
        if (spelling && spelling->kind == engine::SpellingKind::Portugal &&
            spelling->wordListMayAttest)
            spellings.push_back(word);
    }
    return spellings;
}

namespace {

struct Insertion {
    std::size_t at;  // byte offset in the standard spelling
    char consonant;
};

// The consonants `portugal` adds to `standard`; nothing unless they are its
// only difference.
std::vector<Insertion> Insertions(const std::string& portugal, const std::string& standard) {
    std::vector<Insertion> added;
    std::size_t j = 0;
    for (const char letter : portugal) {
        if (j < standard.size() && letter == standard[j])
            ++j;
        else if (letter == 'c' || letter == 'p')
            added.push_back({j, letter});
        else
            return {};
    }
    if (j != standard.size()) return {};
    return added;
}

}  // namespace

std::vector<std::string> PortugalSpellings(
    const Conjugation& c, const std::vector<std::string>& forms, const PortugalWords& words,
    const std::function<bool(const std::string&)>& isTodaysForm,
    const std::vector<std::string>& compoundPrefixes) {
    std::vector<std::string> keys;
    std::vector<std::string> all = forms;
    all.push_back(c.infinitive);

    // The stem's consonants, from the first attested infinitive or participle
    // of the verb, or else of a compound of it (redireccionar: direccionar).
    std::string standard;
    std::vector<Insertion> inserted;
    std::vector<std::string> witnesses = {c.infinitive};
    for (const auto& participle : c[Tense::Participle]) witnesses.push_back(participle);
    std::vector<std::string> prefixes = {""};
    prefixes.insert(prefixes.end(), compoundPrefixes.begin(), compoundPrefixes.end());
    for (const auto& prefix : prefixes) {
        for (const auto& witness : witnesses) {
            for (const auto& word : words.MuteConsonantSpellings(prefix + witness)) {
                if ((isTodaysForm && isTodaysForm(word)) || !word.starts_with(prefix)) continue;
                inserted = Insertions(word.substr(prefix.size()), witness);
                // A consonant before the verb's first letter is the prefix's.
                if (!inserted.empty() && inserted.front().at > 0) {
                    standard = witness;
                    break;
                }
                inserted.clear();
            }
            if (!inserted.empty()) break;
        }
        if (!inserted.empty()) break;
    }
    // form → its spelling with the stem's consonants, where it keeps the stem.
    std::unordered_map<std::string, std::string> withConsonants;
    if (!inserted.empty()) {
        // The stem up to the letter after the last consonant.
        const std::size_t shared = inserted.back().at + 1;
        for (const auto& form : all) {
            if (form.size() < shared || form.compare(0, shared, standard, 0, shared) != 0) continue;
            std::string spelled;
            std::size_t from = 0;
            for (const Insertion& insertion : inserted) {
                spelled += form.substr(from, insertion.at - from);
                spelled += insertion.consonant;
                from = insertion.at;
            }
            spelled += form.substr(from);
            withConsonants[form] = spelled;
            AddOnce(keys, spelled);
        }
    }

    // The perfect's -ámos, where the list attests it for this verb.
    const auto& perfect = c[Tense::Preterite];
    if (perfect.size() > 3) {
        const std::string& we = perfect[3];
        for (const auto& candidate : engine::LetterSpellings(we, engine::SpellingKind::Portugal)) {
            if (!words.Has(candidate)) continue;
            AddOnce(keys, candidate);
            // The same ending on the stem with its consonants (activámos).
            if (auto it = withConsonants.find(we); it != withConsonants.end()) {
                std::size_t k = 0;
                while (k < we.size() && we[k] == candidate[k]) ++k;
                const std::string& spelled = it->second;
                AddOnce(keys,
                        spelled.substr(0, spelled.size() - (we.size() - k)) + candidate.substr(k));
            }
        }
    }
    return keys;
}

std::map<std::string, std::vector<std::string>> CompoundPrefixes(
    const std::set<std::string>& verbs, const std::set<std::string>& prefixOnly) {
    std::map<std::string, std::vector<std::string>> prefixes;
    for (const auto& compound : prefixOnly)
        for (std::size_t length = 1; length + 4 <= compound.size(); ++length)
            if (verbs.count(compound.substr(length)))
                prefixes[compound.substr(length)].push_back(compound.substr(0, length));
    return prefixes;
}

}  // namespace lusaflex::dictgen
