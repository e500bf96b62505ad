#pragma once
// The 15 tags of a data line with the heading each one prints and its colour.
#include <string_view>

#include "platform/units.h"

namespace lusaflex::engine {

struct Heading {
    std::string_view tag;
    std::string_view text;  // UTF-8
    platform::Colour colour;
};

inline constexpr platform::Colour kMoodColour = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour kTenseColour = platform::Rgb(0, 0, 255);

// The heading for a (lower-case) token, or nullptr when it is not a tag.
const Heading* FindHeading(std::string_view token);

}  // namespace lusaflex::engine
