/*
 * Maps a data line's tags to their headings through a linear search of a fixed static table.
 * FindHeading returns pointers into that table, so they stay valid for the whole run and two
 * pointers to the same tag are equal.
 */
#include "engine/headings.h"

#include <array>

namespace lusaflex::engine {
namespace {

// Matching compares whole tags, so "xp" and "xpp" never shadow each other and the order of entries
// does not matter. Case must match exactly: "xpa" gives Particípio, while "XPA" gives nullptr.
constexpr std::array<Heading, 15> kHeadings = {{
    {"xmi", "INDICATIVO", LineRole::Mood, "indicativo"},
    {"xs", "SUBJUNTIVO", LineRole::Mood, "subjuntivo"},
    {"xfpr", "Futuro do Presente", LineRole::Tense, "futuro do presente"},
    {"xpp", "Pretérito Perfeito", LineRole::Tense, "pretérito perfeito"},
    {"xpmqp", "Pret. Mais Q Perfeito", LineRole::Tense, "pretérito mais-que-perfeito"},
    {"xfp", "Futuro do Pretérito", LineRole::Tense, "futuro do pretérito"},
    {"xpi", "Pretérito Imperfeito", LineRole::Tense, "pretérito imperfeito"},
    {"xi", "IMPERATIVO", LineRole::Mood, "imperativo"},
    {"xa", "Afirmativo", LineRole::Tense, "afirmativo"},
    {"xfn", "FORMAS NOMINAIS", LineRole::Mood, "formas nominais"},
    {"xip", "Infinitivo Pessoal", LineRole::Tense, "infinitivo pessoal"},
    {"xg", "Gerúndio", LineRole::Tense, "gerúndio"},
    {"xpa", "Particípio", LineRole::Tense, "particípio"},
    {"xp", "Presente", LineRole::Tense, "presente"},
    {"xf", "Futuro", LineRole::Tense, "futuro"},
}};

}  // namespace

const Heading* FindHeading(std::string_view token) {
    for (const Heading& h : kHeadings) {
        if (h.tag == token) return &h;
    }
    return nullptr;
}

}  // namespace lusaflex::engine
