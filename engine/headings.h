#pragma once
// The 15 tags of a data line with the heading each one stands for and its role.
#include <string_view>

#include "engine/layout.h"

namespace lusaflex::engine {

struct Heading {
    std::string_view tag;
    std::string_view text;  // UTF-8
    LineRole role;          // Mood or Tense
};

// The heading for a (lower-case) token, or nullptr when it is not a tag.
const Heading* FindHeading(std::string_view token);

}  // namespace lusaflex::engine
