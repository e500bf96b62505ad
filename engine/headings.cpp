#include "engine/headings.h"

#include <array>

namespace lusaflex::engine {
namespace {

constexpr std::array<Heading, 15> kHeadings = {{
    {"xmi", "INDICATIVO", kMoodColour},
    {"xs", "SUBJUNTIVO", kMoodColour},
    {"xfpr", "Futuro do Presente", kTenseColour},
    {"xpp", "Pretérito Perfeito", kTenseColour},
    {"xpmqp", "Pret. Mais Q Perfeito", kTenseColour},
    {"xfp", "Futuro do Pretérito", kTenseColour},
    {"xpi", "Pretérito Imperfeito", kTenseColour},
    {"xi", "IMPERATIVO", kMoodColour},
    {"xa", "Afirmativo", kTenseColour},
    {"xfn", "FORMAS NOMINAIS", kMoodColour},
    {"xip", "Infinitivo Pessoal", kTenseColour},
    {"xg", "Gerúndio", kTenseColour},
    {"xpa", "Particípio", kTenseColour},
    {"xp", "Presente", kTenseColour},
    {"xf", "Futuro", kTenseColour},
}};

}  // namespace

const Heading* FindHeading(std::string_view token) {
    for (const Heading& h : kHeadings) {
        if (h.tag == token) return &h;
    }
    return nullptr;
}

}  // namespace lusaflex::engine
