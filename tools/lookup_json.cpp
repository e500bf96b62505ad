/*
 * Serializes a lookup answer as a single-line JSON object built by string concatenation.
 * LookupJson writes the fields in a fixed order. Matches lists every place the word was found
 * across the verbs, and Conjugation groups the first verb's forms by mood and tense. Damage names
 * the damaged file by its last path component only. All text goes through JsonString, which
 * decodes the bytes leniently as UTF-8 and writes them out again with JSON escapes.
 */
#include "tools/lookup_json.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/form_places.h"
#include "engine/headings.h"
#include "engine/unicode_text.h"

namespace lusaflex::tools {
namespace {

// A form stored as exactly this dash is written as JSON null in the conjugation.
constexpr std::string_view kMissingForm = "—";

std::string JsonName(const engine::Heading* heading) {
    return heading != nullptr ? JsonString(heading->name) : "null";
}

// Token 1 is read only when the list has tokens; an empty list gives the empty name.
std::string VerbName(const engine::TokenList& verb) {
    return verb.count > 0 ? verb[1] : std::string();
}

std::string Matches(const engine::LookupAnswer& answer) {
    std::string out = "[";
    // The loop stops at the shorter of verbs and places, so a verb with no places entry adds
    // nothing. A slot with no mood, tense or person, and an empty spelling, each come out as null.
    for (std::size_t v = 0; v < answer.verbs.size() && v < answer.places.size(); ++v) {
        for (const engine::FormPlace& place : answer.places[v]) {
            if (out.size() > 1) out += ", ";
            const auto person = engine::SlotPerson(place.slot);
            out += "{\"verb\": " + JsonString(VerbName(answer.verbs[v])) +
                   ", \"mood\": " + JsonName(place.slot.mood) +
                   ", \"tense\": " + JsonName(place.slot.tense) +
                   ", \"person\": " + (person ? JsonString(person->grammatical) : "null") +
                   ", \"form\": " + JsonString(place.form) + ", \"spelling\": " +
                   (place.spelling.empty() ? "null" : JsonString(place.spelling)) + "}";
        }
    }
    return out + "]";
}

// The line's forms by mood and tense in the line's order; a mood or tense
// that comes again (a line from another writer) runs on where it first
// stood; a missing form is null.
std::string Conjugation(const engine::TokenList& verb) {
    struct Tense {
        const engine::Heading* heading;
        std::vector<std::string> forms;
    };
    struct Mood {
        const engine::Heading* heading;
        std::vector<Tense> tenses;
    };
    std::vector<Mood> moods;
    // Groups are found by comparing heading pointers with a linear search, so pointer identity,
    // not the name, decides what merges; a new group is appended, which keeps first-appearance
    // order. Example: slots indicativo/presente, indicativo/pretérito, indicativo/presente give
    // one mood with two tenses, and the third form joins presente.
    for (const engine::Slot& slot : engine::LineSlots(verb)) {
        auto mood = std::find_if(moods.begin(), moods.end(),
                                 [&](const Mood& m) { return m.heading == slot.mood; });
        if (mood == moods.end()) mood = moods.insert(moods.end(), Mood{slot.mood, {}});
        std::vector<Tense>& tenses = mood->tenses;
        auto tense = std::find_if(tenses.begin(), tenses.end(),
                                  [&](const Tense& t) { return t.heading == slot.tense; });
        if (tense == tenses.end()) tense = tenses.insert(tenses.end(), Tense{slot.tense, {}});
        const std::string& form = verb[slot.token];
        // Forms are stored already serialized, so the output loop below joins them without quoting
        // again.
        tense->forms.push_back(form == kMissingForm ? "null" : JsonString(form));
    }
    std::string out = "{";
    for (const Mood& mood : moods) {
        if (out.size() > 1) out += ", ";
        // A slot with no mood heading is grouped under the empty key "".
        out += (mood.heading != nullptr ? JsonString(mood.heading->name) : "\"\"") + ": {";
        for (std::size_t t = 0; t < mood.tenses.size(); ++t) {
            out += (t > 0 ? ", " : "") + JsonString(mood.tenses[t].heading->name) + ": [";
            for (std::size_t f = 0; f < mood.tenses[t].forms.size(); ++f)
                out += (f > 0 ? ", " : "") + mood.tenses[t].forms[f];
            out += "]";
        }
        out += "}";
    }
    return out + "}";
}

std::string Damage(const engine::DictionaryDamage& damage) {
    return "{\"file\": " + JsonString(std::filesystem::path(damage.file()).filename().string()) +
           ", \"place\": " + JsonString(damage.place()) +
           ", \"problem\": " + JsonString(damage.problem()) + "}";
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char32_t c : engine::DecodeUtf8Lenient(text)) {
        switch (c) {
            case U'"':
                out += "\\\"";
                break;
            case U'\\':
                out += "\\\\";
                break;
            case U'\b':
                out += "\\b";
                break;
            case U'\f':
                out += "\\f";
                break;
            case U'\n':
                out += "\\n";
                break;
            case U'\r':
                out += "\\r";
                break;
            case U'\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    engine::AppendUtf8(out, c);
                }
        }
    }
    return out + "\"";
}

std::string LookupJson(const engine::LookupAnswer& answer) {
    // found needs both the Found kind and at least one verb. Otherwise verb and conjugation are
    // null and others is empty, while matches is still built from whatever places the answer
    // holds.
    const bool found = answer.kind == engine::LookupAnswer::Kind::Found && !answer.verbs.empty();
    std::string out = "{\"word\": " + JsonString(answer.word) + ", \"verb\": ";
    out += found ? JsonString(VerbName(answer.verbs[0])) : "null";
    out += ", \"others\": [";
    // others holds every verb after the first; the test on v > 1 keeps a separator from coming
    // before the first one.
    for (std::size_t v = 1; found && v < answer.verbs.size(); ++v)
        out += (v > 1 ? ", " : "") + JsonString(VerbName(answer.verbs[v]));
    out += "], \"matches\": " + Matches(answer);
    out += ", \"conjugation\": " + (found ? Conjugation(answer.verbs[0]) : std::string("null"));
    // The field appears only when damage is set, and that can be on a Found answer whose other
    // verbs could not be read.
    if (answer.damage) out += ", \"damage\": " + Damage(*answer.damage);
    return out + "}";
}

}  // namespace lusaflex::tools
