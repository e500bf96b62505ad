/*
 * Joins each laid-out line's text with a trailing newline, dropping FormLine lines when
 * withFormLine is false.
 */
#include "engine/tests/layout_text.h"

namespace lusaflex::engine::testing {

std::string LaidOutText(const AnswerLayout& layout, bool withFormLine) {
    std::string out;
    for (const LaidOutLine& line : layout.lines)
        if (withFormLine || line.role != LineRole::FormLine) out += line.text + "\n";
    return out;
}

}  // namespace lusaflex::engine::testing
