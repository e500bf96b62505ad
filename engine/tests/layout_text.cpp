#include "engine/tests/layout_text.h"

namespace lusaflex::engine::testing {

std::string LaidOutText(const AnswerLayout& layout) {
    std::string out;
    for (const LaidOutLine& line : layout.lines) out += line.text + "\n";
    return out;
}

}  // namespace lusaflex::engine::testing
