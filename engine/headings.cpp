#include "engine/headings.h"

#include <array>

namespace lusaflex::engine {
namespace {

constexpr std::array<Heading, 15> kHeadings = {{
    {"xmi", "INDICATIVO", LineRole::Mood},
    {"xs", "SUBJUNTIVO", LineRole::Mood},
    {"xfpr", "Futuro do Presente", LineRole::Tense},
    {"xpp", "Pretérito Perfeito", LineRole::Tense},
    {"xpmqp", "Pret. Mais Q Perfeito", LineRole::Tense},
    {"xfp", "Futuro do Pretérito", LineRole::Tense},
    {"xpi", "Pretérito Imperfeito", LineRole::Tense},
    {"xi", "IMPERATIVO", LineRole::Mood},
    {"xa", "Afirmativo", LineRole::Tense},
    {"xfn", "FORMAS NOMINAIS", LineRole::Mood},
    {"xip", "Infinitivo Pessoal", LineRole::Tense},
    {"xg", "Gerúndio", LineRole::Tense},
    {"xpa", "Particípio", LineRole::Tense},
    {"xp", "Presente", LineRole::Tense},
    {"xf", "Futuro", LineRole::Tense},
}};

}  // namespace

const Heading* FindHeading(std::string_view token) {
    for (const Heading& h : kHeadings) {
        if (h.tag == token) return &h;
    }
    return nullptr;
}

}  // namespace lusaflex::engine
