#pragma once
// A layout's texts as the pane's recording fake gives a painted pane's.
#include <string>

#include "engine/layout.h"

namespace lusaflex::engine::testing {

// Each line's text ended by "\n"; "" for a layout without lines. Without the
// form line where a test is about what the lookup finds, not where the word
// stands in it.
std::string LaidOutText(const AnswerLayout& layout, bool withFormLine = true);

}  // namespace lusaflex::engine::testing
