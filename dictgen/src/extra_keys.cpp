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

bool IsFrontVowel(char32_t c) { return c == U'e' || c == U'i' || c == U'é' || c == U'í'; }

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

    // Only forms with gu/qu or ei/oi have candidates to look up.
    const bool mayChange =
        form.find("gu") != std::string::npos || form.find("qu") != std::string::npos ||
        form.find("ei") != std::string::npos || form.find("oi") != std::string::npos;
    if (!mayChange) return keys;
    const std::u32string word = ToU32(form);
    auto attested = [&](const std::u32string& candidate) {
        if (candidate == word) return;
        std::string text = ToUtf8(candidate);
        if (oldWords.count(text)) AddOnce(keys, std::move(text));
    };
    const std::u32string plainStem = WithoutAcutes(word);
    if (form.find("gu") != std::string::npos || form.find("qu") != std::string::npos)
        attested(plainStem);  // averiguo, where today's spelling has averíguo
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const char32_t prev = word[i - 1];
        if (word[i] == U'u' && (prev == U'g' || prev == U'q') && IsFrontVowel(word[i + 1])) {
            for (const std::u32string& base : {word, plainStem})
                for (const char32_t mark : {U'ü', U'ú'}) {
                    std::u32string candidate = base;
                    candidate[i] = mark;
                    attested(candidate);
                }
        }
        if (word[i] == U'i' && (prev == U'e' || prev == U'o')) {
            std::u32string candidate = word;
            candidate[i - 1] = prev == U'e' ? U'é' : U'ó';
            attested(candidate);
        }
    }
    return keys;
}

}  // namespace lusaflex::dictgen
