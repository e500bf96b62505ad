/*
 * Builds a full conjugation from the Paradigms tables. Conjugate first looks for an irregular
 * model. A prefixed compound of a model conjugates the model and re-prefixes each form; every
 * other verb goes through ConjugateOwn. ConjugateOwn fills the class tenses from endings with
 * junction spelling, applies stem-vowel alternations, and overlays the entry's given tenses and
 * what they imply. It then builds the future, conditional and imperative. Both paths end in
 * ApplyLexicon, and Conjugate finally checks that every tense is complete.
 */
#include "conjugator.h"

#include <algorithm>

#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

// These are the six-person tenses filled from class endings; ConjugateOwn builds the other tenses
// separately.
constexpr std::array<Tense, 7> kClassTenses = {
    Tense::Present,     Tense::Imperfect,     Tense::Preterite, Tense::Pluperfect,
    Tense::SubjPresent, Tense::SubjImperfect, Tense::SubjFuture};

bool IsMissing(const std::string& form) { return form == kMissingForm; }

std::string DropLastCodePoints(const std::string& text, std::size_t n) {
    auto u = ToU32(text);
    // Counts code points, not bytes, so an accented letter is dropped whole; an n at or above the
    // length gives an empty string.
    u.resize(u.size() > n ? u.size() - n : 0);
    return ToUtf8(u);
}

std::string StemOf(const std::string& infinitive, const std::string& ending) {
    if (EndsWith(infinitive, ending))
        return infinitive.substr(0, infinitive.size() - ending.size());
    // When the byte suffix differs, such as an accented infinitive against a plain ending, the
    // ending's code-point count is cut instead: pôr against "or" keeps "p".
    return DropLastCodePoints(infinitive, CodePointCount(ending));
}

// Spelling at the junction keeps the stem's consonant sound: ficar → fiquei,
// começar → comecei, conhecer → conheço, proteger → protejo, seguir → sigo,
// extorquir → extorco.
std::string Join(std::string stem, const std::string& ending, char spelling) {
    auto startsWithAny = [&](std::initializer_list<const char*> heads) {
        return std::any_of(heads.begin(), heads.end(),
                           [&](const char* h) { return ending.rfind(h, 0) == 0; });
    };
    if (spelling == 'a' && startsWithAny({"e", "é", "ê"})) {
        // ç is two bytes in UTF-8, hence size() - 2: começ + ei gives comecei.
        if (EndsWith(stem, "ç"))
            stem = stem.substr(0, stem.size() - 2) + "c";
        else if (EndsWith(stem, "c"))
            stem = stem.substr(0, stem.size() - 1) + "qu";
        else if (EndsWith(stem, "g"))
            stem += "u";
    } else if (spelling == 'e' && startsWithAny({"a", "o", "á", "ó"})) {
        if (EndsWith(stem, "gu"))
            stem.pop_back();
        else if (EndsWith(stem, "qu"))
            stem = stem.substr(0, stem.size() - 2) + "c";
        else if (EndsWith(stem, "c"))
            stem = stem.substr(0, stem.size() - 1) + "ç";
        else if (EndsWith(stem, "g"))
            stem = stem.substr(0, stem.size() - 1) + "j";
    }
    return stem + ending;
}

// Index of the stem's last vowel; a u that only marks gu/qu before the ending
// does not count (segu-ir → the e).
std::size_t LastVowel(const std::u32string& stem) {
    std::size_t end = stem.size();
    if (end >= 2 && stem[end - 1] == U'u' && (stem[end - 2] == U'g' || stem[end - 2] == U'q'))
        end -= 1;
    for (std::size_t i = end; i-- > 0;)
        if (IsVowel(stem[i])) return i;
    return std::u32string::npos;
}

// Person indices run 0 to 5, so P236 means indices 1, 2 and 5, the second, third and sixth
// persons.
std::vector<std::pair<Tense, std::size_t>> SlotsOf(SlotSet set) {
    switch (set) {
        case SlotSet::P1:
            return {{Tense::Present, 0}};
        case SlotSet::P236:
            return {{Tense::Present, 1}, {Tense::Present, 2}, {Tense::Present, 5}};
        case SlotSet::P1236:
            return {
                {Tense::Present, 0}, {Tense::Present, 1}, {Tense::Present, 2}, {Tense::Present, 5}};
        case SlotSet::Subj1236:
            return {{Tense::SubjPresent, 0},
                    {Tense::SubjPresent, 1},
                    {Tense::SubjPresent, 2},
                    {Tense::SubjPresent, 5}};
        case SlotSet::Subj:
            break;
    }
    // Subj falls out of the switch into all six present-subjunctive persons.
    std::vector<std::pair<Tense, std::size_t>> all;
    for (std::size_t i = 0; i < 6; ++i) all.push_back({Tense::SubjPresent, i});
    return all;
}

// fizeram → fize-: fizera, fizéramos, fizesse, fizer.
void DeriveFromPreteritePlural(Conjugation& c, const TenseForms& given) {
    const std::string& plural = c[Tense::Preterite][5];
    // A missing plural, or one not ending in ram, leaves these tenses as the class built them.
    if (!EndsWith(plural, "ram")) return;
    std::string stem = plural.substr(0, plural.size() - 3);
    auto u = ToU32(stem);
    auto v = LastVowel(u);
    // Only the stem's last vowel gets the mark, and only the nós and vós endings below use the
    // stressed stem; the future subjunctive never does.
    if (v != std::u32string::npos) u[v] = StressedVowel(u[v]);
    std::string stressed = ToUtf8(u);
    auto fill = [&](Tense t, std::array<std::pair<bool, const char*>, 6> parts) {
        if (given.count(t)) return;
        auto& forms = c[t];
        for (std::size_t i = 0; i < 6; ++i)
            forms[i] = (parts[i].first ? stressed : stem) + parts[i].second;
    };
    fill(Tense::Pluperfect, {{{false, "ra"},
                              {false, "ras"},
                              {false, "ra"},
                              {true, "ramos"},
                              {true, "reis"},
                              {false, "ram"}}});
    fill(Tense::SubjImperfect, {{{false, "sse"},
                                 {false, "sses"},
                                 {false, "sse"},
                                 {true, "ssemos"},
                                 {true, "sseis"},
                                 {false, "ssem"}}});
    fill(Tense::SubjFuture, {{{false, "r"},
                              {false, "res"},
                              {false, "r"},
                              {false, "rmos"},
                              {false, "rdes"},
                              {false, "rem"}}});
}

// Used for tu and vós: falas gives fala, and falais gives falai.
std::string ImperativeFromPresent(const std::string& form) {
    if (IsMissing(form)) return form;
    std::string out = form;
    if (EndsWith(out, "s")) out.pop_back();
    if (EndsWith(out, "n")) out.back() = 'm';  // tens → tem
    return out;
}

}  // namespace

Conjugator::Conjugator(Paradigms paradigms) : paradigms_(std::move(paradigms)) {}

const ConjugationClass& Conjugator::ClassFor(const std::string& infinitive,
                                             const std::string& forced) const {
    // A forced class from the irregular entry wins over the classOf list; a name missing from
    // classes makes at() throw std::out_of_range.
    std::string name = forced;
    if (name.empty()) {
        if (const std::string* listed = paradigms_.classOf.Find(infinitive)) name = *listed;
    }
    if (!name.empty()) return paradigms_.classes.at(name);
    const ConjugationClass* best = nullptr;
    for (const auto& [_, c] : paradigms_.classes) {
        if (!c.automatic || !EndsWith(infinitive, c.ending)) continue;
        if (std::any_of(c.except.begin(), c.except.end(),
                        [&](const auto& e) { return EndsWith(infinitive, e); }))
            continue;
        // Among automatic classes whose ending matches and whose except suffixes do not, the
        // longest ending wins; an equal length keeps the one met first.
        if (!best || c.ending.size() > best->ending.size()) best = &c;
    }
    if (!best) throw std::invalid_argument("sem classe de conjugação: " + infinitive);
    return *best;
}

Conjugator::Compound Conjugator::FindModel(const std::string& infinitive) const {
    if (auto it = paradigms_.irregular.find(infinitive); it != paradigms_.irregular.end())
        return {&it->second, ""};
    Compound found;
    for (const auto& [_, v] : paradigms_.irregular) {
        bool listed =
            std::find(v.compounds.begin(), v.compounds.end(), infinitive) != v.compounds.end();
        bool bySuffix =
            v.allCompounds && EndsWith(infinitive, v.suffix) && infinitive.size() > v.suffix.size();
        if (!listed && !bySuffix) continue;
        // A listed compound must end in the model's suffix; a match by suffix alone needs
        // allCompounds and at least one byte of prefix.
        if (!EndsWith(infinitive, v.suffix))
            throw std::runtime_error(infinitive + " listado como composto de " + v.infinitive +
                                     " sem terminar em " + v.suffix);
        // A listed compound takes this entry and stops the scan; otherwise the longest suffix
        // wins, so 3-byte and 5-byte suffixes that both match pick the 5-byte one.
        if (listed || !found.model || v.suffix.size() > found.model->suffix.size())
            found = {&v, infinitive.substr(0, infinitive.size() - v.suffix.size())};
        if (listed) break;
    }
    return found;
}

const IrregularVerb* Conjugator::IrregularModel(const std::string& infinitive) const {
    return FindModel(infinitive).model;
}

Conjugation Conjugator::Conjugate(const std::string& infinitive) const {
    Compound compound = FindModel(infinitive);
    // Only a non-empty prefix takes the compound path; an empty prefix conjugates the verb as
    // itself, using the entry if there is one.
    Conjugation c = compound.model && !compound.prefix.empty()
                        ? ConjugateCompound(infinitive, compound)
                        : ConjugateOwn(infinitive, compound.model);
    for (std::size_t t = 0; t < kTenseCount; ++t) {
        std::size_t want = TenseSize(static_cast<Tense>(t));
        // A TenseSize of 0 only requires at least one form; any other size must match exactly.
        if ((want && c.forms[t].size() != want) || c.forms[t].empty())
            throw std::runtime_error(infinitive + ": tempo " +
                                     std::string(TenseKey(static_cast<Tense>(t))) + " incompleto");
    }
    return c;
}

Conjugation Conjugator::ConjugateCompound(const std::string& infinitive,
                                          const Compound& compound) const {
    // The model is conjugated under its own infinitive, so its class, alternations and given forms
    // apply; ApplyLexicon then runs again for the compound's infinitive.
    Conjugation base = ConjugateOwn(compound.model->infinitive, compound.model);
    std::size_t drop =
        CodePointCount(compound.model->infinitive) - CodePointCount(compound.model->suffix);
    Conjugation c;
    c.infinitive = infinitive;
    for (std::size_t t = 0; t < kTenseCount; ++t)
        for (const auto& form : base.forms[t]) {
            if (IsMissing(form)) {
                c.forms[t].push_back(form);
                continue;
            }
            // A form listed in compoundAccents is swapped for its listed spelling before the
            // prefix goes on.
            auto accent = paradigms_.compoundAccents.find(form);
            std::string own = accent != paradigms_.compoundAccents.end() ? accent->second : form;
            c.forms[t].push_back(compound.prefix + DropCodePoints(own, drop));
        }
    ApplyLexicon(c);
    return c;
}

Conjugation Conjugator::ConjugateOwn(const std::string& infinitive,
                                     const IrregularVerb* entry) const {
    const ConjugationClass& cls = ClassFor(infinitive, entry ? entry->className : "");
    Conjugation c;
    c.infinitive = infinitive;

    auto provider = [&](Tense t) -> const ConjugationClass* {
        // Walks the base chain until a class has endings for the tense; gives nullptr when none
        // has.
        for (const ConjugationClass* k = &cls; k;
             k = k->base.empty() ? nullptr : &paradigms_.classes.at(k->base))
            if (k->endings.count(t)) return k;
        return nullptr;
    };
    auto form = [&](Tense t, std::size_t person, const std::string* stemOverride) {
        const ConjugationClass* k = provider(t);
        // The stem comes from the providing class's ending, not from the verb's own class, and
        // Join uses that class's spelling letter.
        std::string stem = stemOverride ? *stemOverride : StemOf(infinitive, k->ending);
        return Join(stem, k->endings.at(t)[person], k->spelling);
    };

    for (Tense t : kClassTenses)
        for (std::size_t i = 0; i < 6; ++i) c[t].push_back(form(t, i, nullptr));
    c[Tense::Gerund] = {form(Tense::Gerund, 0, nullptr)};
    c[Tense::Participle] = {form(Tense::Participle, 0, nullptr)};
    if (provider(Tense::PersonalInfinitive)) {
        for (std::size_t i = 0; i < 6; ++i)
            c[Tense::PersonalInfinitive].push_back(form(Tense::PersonalInfinitive, i, nullptr));
    } else {
        for (const auto& e : paradigms_.common.at(Tense::PersonalInfinitive))
            c[Tense::PersonalInfinitive].push_back(infinitive + e);
    }

    // Stem-vowel alternations: listed verbs, and -ir verbs whose last stem
    // vowel is e (sentir → sinto, sinta) unless excluded.
    std::optional<Alternation> alternation;
    if (const Alternation* listed = paradigms_.alternations.Find(infinitive)) {
        alternation = *listed;
    } else if (!entry && cls.name == "ir") {
        auto stem = ToU32(StemOf(infinitive, cls.ending));
        auto v = LastVowel(stem);
        // For sentir, the stem is sent and its last vowel is e, so P1 gives sint + o and every
        // subjunctive person uses sint.
        if (v != std::u32string::npos && stem[v] == U'e')
            alternation = Alternation{U"e", U"i", {SlotSet::P1, SlotSet::Subj}};
    }
    if (alternation) {
        for (SlotSet set : alternation->slots)
            for (auto [t, person] : SlotsOf(set)) {
                const ConjugationClass* k = provider(t);
                auto stem = ToU32(StemOf(infinitive, k->ending));
                auto v = LastVowel(stem);
                if (v == std::u32string::npos)
                    throw std::runtime_error(infinitive + ": radical sem vogal para a alternância");
                // An empty from only puts an acute accent on the last vowel. Otherwise only the
                // first code point of from and to is compared and replaced, and a different vowel
                // throws.
                if (alternation->from.empty()) {
                    stem[v] = AcuteVowel(stem[v]);
                } else {
                    if (stem[v] != alternation->from[0])
                        throw std::runtime_error(infinitive + ": última vogal do radical não é " +
                                                 ToUtf8(alternation->from));
                    stem[v] = alternation->to[0];
                }
                std::string altered = ToUtf8(stem);
                c[t][person] = form(t, person, &altered);
            }
    }

    TenseForms none;
    const TenseForms& given = entry ? entry->forms : none;
    // Given tenses replace computed ones wholesale, and they come after the alternation, so they
    // win over it.
    for (const auto& [t, forms] : given) c[t] = forms;
    if (given.count(Tense::Preterite)) DeriveFromPreteritePlural(c, given);
    // A given first-person present sets the subjunctive: faço drops its final o to faç and takes
    // the endings directly, with no Join spelling change. A missing first person skips this step.
    if (given.count(Tense::Present) && !given.count(Tense::SubjPresent) &&
        !IsMissing(c[Tense::Present][0])) {
        std::string stem = c[Tense::Present][0];
        if (EndsWith(stem, "o")) stem.pop_back();
        const ConjugationClass* k = provider(Tense::SubjPresent);
        for (std::size_t i = 0; i < 6; ++i)
            c[Tense::SubjPresent][i] = stem + k->endings.at(Tense::SubjPresent)[i];
    }

    // Future and conditional append the common endings to futureStem when the entry has one, and
    // to the infinitive otherwise.
    std::string futureStem = entry && entry->futureStem ? *entry->futureStem : infinitive;
    for (Tense t : {Tense::Future, Tense::Conditional})
        if (!given.count(t))
            for (const auto& e : paradigms_.common.at(t)) c[t].push_back(futureStem + e);

    if (!given.count(Tense::Imperative)) {
        if (provider(Tense::Imperative)) {
            for (std::size_t i = 0; i < 5; ++i)
                c[Tense::Imperative].push_back(form(Tense::Imperative, i, nullptr));
        } else {
            const auto& pres = c[Tense::Present];
            const auto& subj = c[Tense::SubjPresent];
            // Tu and vós come from the present without its s; você, nós and vocês are subjunctive
            // persons 3, 4 and 6.
            c[Tense::Imperative] = {ImperativeFromPresent(pres[1]), subj[2], subj[3],
                                    ImperativeFromPresent(pres[4]), subj[5]};
        }
    }
    ApplyLexicon(c);
    return c;
}

void Conjugator::ApplyLexicon(Conjugation& c) const {
    // A listed entry replaces the participle tense with its listed forms.
    if (auto it = paradigms_.participles.find(c.infinitive); it != paradigms_.participles.end())
        c[Tense::Participle] = it->second;
    const Defect* defect = paradigms_.defects.Find(c.infinitive);
    if (!defect) return;
    const std::string missing(kMissingForm);
    auto& pres = c[Tense::Present];
    auto& imp = c[Tense::Imperative];
    auto& subj = c[Tense::SubjPresent];
    // The nós and vós of an -ar verb's present subjunctive carry the stress on
    // the ending (adequemos, adequeis), so a verb with only those keeps them.
    const bool keepsSubjunctivePlural =
        *defect == Defect::OnlyArrhizotonic && EndsWith(c.infinitive, "ar");
    // Every present-subjunctive person is blanked, except nós and vós for an -ar verb with only
    // arrhizotonic forms.
    for (std::size_t i = 0; i < subj.size(); ++i)
        if (!keepsSubjunctivePlural || (i != 3 && i != 4)) subj[i] = missing;
    // Imperative slots 1, 2 and 4 copy subjunctive persons 3, 4 and 6, so they follow the
    // subjunctive; nós stays only when it does.
    imp[1] = imp[4] = missing;
    if (!keepsSubjunctivePlural) imp[2] = missing;
    // Any defect loses eu in the present. OnlyArrhizotonic also loses tu, ele, eles and the tu
    // imperative, leaving nós and vós.
    pres[0] = missing;
    if (*defect == Defect::OnlyArrhizotonic) pres[1] = pres[2] = pres[5] = imp[0] = missing;
}

}  // namespace lusaflex::dictgen
