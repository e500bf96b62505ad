#pragma once
// The 15 tags of a data line with the heading each one stands for and its role.
#include <string_view>

#include "engine/layout.h"

namespace lusaflex::engine {

struct Heading {
    std::string_view tag;
    std::string_view text;  // UTF-8
    LineRole role;          // Mood or Tense
    // The grammar's own name of the mood or tense, as the form line and the
    // command line's JSON write it ("indicativo", "pretérito perfeito").
    std::string_view name;
};

// The heading for a (lower-case) token, or nullptr when it is not a tag.
const Heading* FindHeading(std::string_view token);

}  // namespace lusaflex::engine
