#pragma once
// Prints a found verb's tokens into the result pane: the title, the other
// verbs of the looked-up form when there are any, a coloured heading per tag,
// the forms as running text wrapped at 41 characters.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/token_list.h"
#include "platform/picture_box.h"

namespace lusaflex::engine {

inline constexpr std::string_view kTitlePrefix = "Verbo conjugado: ";
inline constexpr std::size_t kWrapLimit = 41;
inline constexpr platform::Twips kLeftMargin = 50;
inline constexpr platform::Twips kLineGap = 50;

// The line under the title naming the other verbs a form belongs to, in a
// colour of its own: dark green, apart from the red and blue headings and
// the black text.
inline constexpr std::string_view kOtherVerbsPrefix = "Também forma de: ";
inline constexpr platform::Colour kOtherVerbsColour = platform::Rgb(0, 128, 0);

// Rows of the pane from top (included) to bottom (excluded), in twips.
struct PaneBand {
    platform::Twips top = 0;
    platform::Twips bottom = 0;
    bool Contains(platform::Twips y) const { return y >= top && y < bottom; }
};

// Prints lineBuffer, moves down by the gap, back to the margin, empties the
// buffer and sets the colour back to black.
void FlushLine(platform::PictureBox& pane, std::string& lineBuffer);

// The pane must be cleared and positioned at the first line beforehand.
// otherVerbs: lines printed right under the title in kOtherVerbsColour (the
// rest of the conjugation moves down by as many lines); returns the band they
// cover, nothing when there are none.
std::optional<PaneBand> RenderConjugation(const TokenList& tokens, platform::PictureBox& pane,
                                          std::span<const std::string> otherVerbs = {});

}  // namespace lusaflex::engine
