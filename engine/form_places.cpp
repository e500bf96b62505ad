#include "engine/form_places.h"

#include <array>

#include "engine/headings.h"
#include "engine/spelling_variants.h"

namespace lusaflex::engine {
namespace {

// The form a defective verb lacks; it stands for no word.
constexpr std::string_view kMissingForm = "—";

constexpr std::array<Person, 6> kPersons = {{
    {"eu", "eu"},
    {"tu", "tu"},
    {"ele", "ele"},
    {"nós", "nós"},
    {"vós", "vós"},
    {"eles", "eles"},
}};
// The affirmative imperative has no first person; você and vocês take the
// third person's forms.
constexpr std::array<Person, 5> kImperativePersons = {{
    {"tu", "tu"},
    {"você", "ele"},
    {"nós", "nós"},
    {"vós", "vós"},
    {"vocês", "eles"},
}};

// An inflected participle: the ending that replaces the -o, and what it says.
struct ParticipleEnding {
    std::string_view ending;
    std::string_view name;
};
constexpr std::array<ParticipleEnding, 3> kParticipleEndings = {{
    {"a", "feminino singular"},
    {"os", "masculino plural"},
    {"as", "feminino plural"},
}};

bool IsTag(const Heading* heading, std::string_view tag) {
    return heading != nullptr && heading->tag == tag;
}

std::string_view StripSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size())
                                  : std::string_view{};
}

// The impersonal infinitive, which the line shows only as its verb: no slot,
// the personal infinitive's tense.
FormPlace InfinitivePlace(const TokenList& verb, const std::vector<Slot>& slots) {
    Slot slot;
    for (const Slot& s : slots) {
        if (IsTag(s.tense, "xip")) {
            slot.mood = s.mood;
            slot.tense = s.tense;
            break;
        }
    }
    return {slot, verb[1], {}, {}, {}, false};
}

// What a slot's form stands for: the form, and an inflected participle's
// feminine and plurals with what each is.
struct Candidate {
    std::string text;
    std::string_view participle;
};
std::vector<Candidate> Candidates(const Slot& slot, const std::string& form) {
    std::vector<Candidate> candidates{{form, {}}};
    const std::string_view stem = IsTag(slot.tense, "xpa") ? StripSuffix(form, "o") : "";
    if (!stem.empty()) {
        for (const ParticipleEnding& e : kParticipleEndings)
            candidates.push_back({std::string(stem) + std::string(e.ending), e.name});
    }
    return candidates;
}

// The places whose form, or participle inflection, is word itself; failing
// those, the ones word is another spelling of.
std::vector<FormPlace> SameForm(const TokenList& verb, const std::vector<Slot>& slots,
                                std::string_view word) {
    std::vector<FormPlace> places;
    const auto eachCandidate = [&](auto&& take) {
        for (const Slot& slot : slots) {
            const std::string& form = verb[slot.token];
            if (form == kMissingForm || form.empty()) continue;
            for (const Candidate& c : Candidates(slot, form)) take(slot, form, c);
        }
    };
    eachCandidate([&](const Slot& slot, const std::string& form, const Candidate& c) {
        if (c.text == word)
            places.push_back({slot, form, {}, std::string(c.participle), {}, false});
    });
    if (!places.empty()) return places;
    // The infinitive in another spelling ("efectuar") is the infinitive, not
    // the slots that write it too.
    if (const auto spelling = SpellingOf(word, verb[1]);
        spelling && spelling->kind != SpellingKind::Standard) {
        places.push_back(InfinitivePlace(verb, slots));
        places.back().spelling = verb[1];
        return places;
    }
    // Spellings of one form share their key: most slots are out at that.
    const std::string key = SpellingKey(word);
    const bool perfectOnly = word.ends_with("ámos");
    eachCandidate([&](const Slot& slot, const std::string& form, const Candidate& c) {
        if (SpellingKey(c.text) != key) return;
        const auto spelling = SpellingOf(word, c.text);
        if (!spelling || spelling->kind == SpellingKind::Standard) return;
        // Portugal's -ámos is the perfect's; its present is written -amos there too.
        if (spelling->kind == SpellingKind::Portugal && perfectOnly && !IsTag(slot.tense, "xpp"))
            return;
        places.push_back({slot, form, c.text, std::string(c.participle), {}, false});
    });
    return places;
}

// What a pronoun after a hyphen is on its own: lo, la, los, las (after a
// form that lost its r, s or z) and no, na, nas (after a nasal) are o, a,
// os, as. "nos" stays: after a nasal it is as often the pronoun of "us".
std::string StandalonePronoun(std::string_view pronoun) {
    for (const std::string_view prefix : {"l", "n"}) {
        if (pronoun.starts_with(prefix) && pronoun != "nos" &&
            (pronoun.size() == 2 || pronoun.size() == 3) &&
            (pronoun[1] == 'o' || pronoun[1] == 'a') && (pronoun.size() == 2 || pronoun[2] == 's'))
            return std::string(pronoun.substr(1));
    }
    return std::string(pronoun);
}

// Whether the host ends as form does without its last letter, lost before lo,
// la, los, las: a form in -s keeps its letters ("faze-lo", "pô-lo", "dá-lo");
// one in -r or -z was stressed on its end, and a final a, e or o shows it
// ("fazê-lo", "fá-lo-ei", "fê-lo"; "parti-lo", "fi-lo").
bool LostLastLetter(std::string_view host, std::string_view form) {
    if (form.ends_with('s')) return form.substr(0, form.size() - 1) == host;
    if (!form.ends_with('r') && !form.ends_with('z')) return false;
    if (WithoutDiacritics(host) != WithoutDiacritics(form.substr(0, form.size() - 1))) return false;
    return !host.ends_with('a') && !host.ends_with('e') && !host.ends_with('o');
}

// Whether form is what host stands for before the pronoun: the form itself
// ("amo-te"), a first plural that lost its s before nos ("sentemo-nos"), or a
// form that lost its final r, s or z before lo, la, los, las.
bool IsHostOf(std::string_view host, std::string_view pronoun, std::string_view form) {
    if (form == host) return true;
    if (pronoun == "nos" && host.ends_with("mo") && form.size() == host.size() + 1 &&
        form.starts_with(host) && form.back() == 's')
        return true;
    const bool lo = pronoun == "lo" || pronoun == "la" || pronoun == "los" || pronoun == "las";
    return lo && LostLastLetter(host, form);
}

std::vector<std::string_view> SplitAtHyphens(std::string_view word) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto hyphen = word.find('-');
        parts.push_back(word.substr(0, hyphen));
        if (hyphen == std::string_view::npos) return parts;
        word.remove_prefix(hyphen + 1);
    }
}

// "dir-lhe-ia", "fá-lo-ei": a future whose stem stands before the pronoun
// and whose ending after it.
std::vector<FormPlace> MesocliticPlaces(const TokenList& verb, const std::vector<Slot>& slots,
                                        const std::vector<std::string_view>& parts) {
    std::vector<FormPlace> places;
    if (parts.size() != 3) return places;
    for (const Slot& slot : slots) {
        if (!IsTag(slot.tense, "xfpr") && !IsTag(slot.tense, "xfp")) continue;
        const std::string& form = verb[slot.token];
        const std::string_view stem = StripSuffix(form, parts[2]);
        if (!stem.empty() && IsHostOf(parts[0], parts[1], stem))
            places.push_back({slot, form, {}, {}, StandalonePronoun(parts[1]), true});
    }
    return places;
}

// "fazê-lo", "amo-te", "sentemo-nos": the form before the first hyphen, and
// the pronoun(s) after it.
std::vector<FormPlace> EncliticPlaces(const TokenList& verb, const std::vector<Slot>& slots,
                                      std::string_view word) {
    std::vector<FormPlace> places;
    const auto hyphen = word.find('-');
    const std::string_view host = word.substr(0, hyphen);
    const std::string_view pronoun = word.substr(hyphen + 1);
    if (host.empty() || pronoun.empty()) return places;
    const std::string standalone = StandalonePronoun(pronoun);
    // The impersonal infinitive, which the line shows only as its verb; the
    // slots that write it too (eu and ele of the personal infinitive, of the
    // future subjunctive of -ar verbs) are the infinitive here.
    const bool infinitive = IsHostOf(host, pronoun, verb[1]);
    if (infinitive) {
        places.push_back(InfinitivePlace(verb, slots));
        places.back().pronoun = standalone;
    }
    for (const Slot& slot : slots) {
        const std::string& form = verb[slot.token];
        if (form == kMissingForm || (infinitive && form == verb[1])) continue;
        if (IsHostOf(host, pronoun, form))
            places.push_back({slot, form, {}, {}, standalone, false});
    }
    return places;
}

// "presente do indicativo", "imperativo afirmativo", "particípio".
std::string PlaceName(const FormPlace& place) {
    if (place.Infinitive()) return "infinitivo";
    const std::string tense(place.slot.tense->name);
    if (place.mesoclitic || place.slot.mood == nullptr) return tense;
    if (IsTag(place.slot.mood, "xmi") || IsTag(place.slot.mood, "xs"))
        return tense + " do " + std::string(place.slot.mood->name);
    if (IsTag(place.slot.mood, "xi")) return std::string(place.slot.mood->name) + " " + tense;
    return tense;
}

// Places that one text names together: persons of the same tense of the same form.
bool SameText(const FormPlace& a, const FormPlace& b) {
    return SlotPerson(a.slot) && SlotPerson(b.slot) && a.slot.mood == b.slot.mood &&
           a.slot.tense == b.slot.tense && a.Infinitive() == b.Infinitive() && a.form == b.form &&
           a.spelling == b.spelling && a.participle == b.participle && a.pronoun == b.pronoun &&
           a.mesoclitic == b.mesoclitic;
}

}  // namespace

std::vector<Slot> LineSlots(const TokenList& tokens) {
    std::vector<Slot> slots;
    const Heading* mood = nullptr;
    const Heading* tense = nullptr;
    std::size_t index = 0;
    for (std::size_t i = 2; i <= tokens.count; ++i) {
        if (const Heading* heading = FindHeading(tokens[i])) {
            if (heading->role == LineRole::Mood) {
                mood = heading;
                tense = nullptr;
            } else {
                tense = heading;
            }
            index = 0;
        } else if (tense != nullptr) {
            slots.push_back({i, mood, tense, index++});
        }
    }
    return slots;
}

std::optional<Person> SlotPerson(const Slot& slot) {
    if (slot.token == 0 || slot.tense == nullptr || IsTag(slot.tense, "xg") ||
        IsTag(slot.tense, "xpa"))
        return std::nullopt;
    if (IsTag(slot.tense, "xa")) {
        if (slot.index < kImperativePersons.size()) return kImperativePersons[slot.index];
    } else if (slot.index < kPersons.size()) {
        return kPersons[slot.index];
    }
    return std::nullopt;
}

std::vector<FormPlace> FindFormPlaces(const TokenList& verb, std::string_view word) {
    if (verb.count == 0 || word.empty() || word == verb[1]) return {};
    const std::vector<Slot> slots = LineSlots(verb);
    std::vector<FormPlace> places = SameForm(verb, slots, word);
    if (!places.empty() || word.find('-') == std::string_view::npos) return places;
    places = MesocliticPlaces(verb, slots, SplitAtHyphens(word));
    if (!places.empty()) return places;
    return EncliticPlaces(verb, slots, word);
}

std::string FormLine(std::string_view word, std::span<const FormPlace> places) {
    std::string line;
    for (std::size_t i = 0; i < places.size();) {
        const FormPlace& place = places[i];
        // Each spelling of the word introduces the places it has.
        if (i == 0 || place.spelling != places[i - 1].spelling) {
            if (i > 0) line += "; ";
            line += word;
            if (!place.spelling.empty()) line += " → " + place.spelling;
            line += ": ";
        } else {
            line += "; ";
        }
        line += PlaceName(place);
        std::size_t next = i + 1;
        while (next < places.size() && SameText(place, places[next])) ++next;
        std::string persons;
        for (std::size_t j = i; j < next; ++j) {
            if (const auto person = SlotPerson(places[j].slot)) {
                if (!persons.empty()) persons += '/';
                persons += person->written;
            }
        }
        if (!persons.empty()) line += ", " + persons;
        if (!place.participle.empty()) line += ", " + place.participle;
        if (!place.pronoun.empty() && !place.mesoclitic) line += " + " + place.pronoun;
        i = next;
    }
    return line;
}

}  // namespace lusaflex::engine
