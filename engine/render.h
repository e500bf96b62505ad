#pragma once
// Prints a found verb's tokens into the result pane: the title, a coloured
// heading per tag, the forms as running text wrapped at 41 characters.
#include <string>
#include <string_view>

#include "engine/token_list.h"
#include "platform/picture_box.h"

namespace lusaflex::engine {

inline constexpr std::string_view kTitlePrefix = "Verbo conjugado: ";
inline constexpr std::size_t kWrapLimit = 41;
inline constexpr platform::Twips kLeftMargin = 50;
inline constexpr platform::Twips kLineGap = 50;

// Prints lineBuffer, moves down by the gap, back to the margin, empties the
// buffer and sets the colour back to black.
void FlushLine(platform::PictureBox& pane, std::string& lineBuffer);

// The pane must be cleared and positioned at the first line beforehand.
void RenderConjugation(const TokenList& tokens, platform::PictureBox& pane);

}  // namespace lusaflex::engine
