#pragma once
// A layout's texts as the pane's recording fake gives a painted pane's.
#include <string>

#include "engine/layout.h"

namespace lusaflex::engine::testing {

// Each line's text ended by "\n"; "" for a layout without lines.
std::string LaidOutText(const AnswerLayout& layout);

}  // namespace lusaflex::engine::testing
