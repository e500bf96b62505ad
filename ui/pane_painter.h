#pragma once
// Paints an answer's layout into the result pane: cleared and shaded, each
// line at the left margin, the headings and the other verbs' line in colours
// of their own.
#include <optional>

#include "engine/layout.h"
#include "platform/picture_box.h"
#include "ui/pane_shade.h"

namespace lusaflex::ui {

inline constexpr platform::Twips kLeftMargin = 50;
inline constexpr platform::Twips kLineGap = 50;

// Red moods and blue tenses over black text; the other verbs' line dark
// green, the form line purple, apart from all four and dark enough for the
// darkest band of the shade. The form met is purple in its tense's line too,
// so that the eye goes from the line that names it to where it stands.
inline constexpr platform::Colour kTextColour = platform::Rgb(0, 0, 0);
inline constexpr platform::Colour kMoodColour = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour kTenseColour = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour kOtherVerbsColour = platform::Rgb(0, 128, 0);
inline constexpr platform::Colour kFormLineColour = platform::Rgb(128, 0, 128);
inline constexpr platform::Colour kMarkedFormColour = kFormLineColour;

// Rows of the pane from top (included) to bottom (excluded), in twips.
struct PaneBand {
    platform::Twips top = 0;
    platform::Twips bottom = 0;
    bool Contains(platform::Twips y) const { return y >= top && y < bottom; }
};

// The colour a line of the role is printed in. The title and the text have
// none: they take the pen as it is, black after any line of a conjugation,
// the pane's own colour in a report.
std::optional<platform::Colour> RoleColour(engine::LineRole role);

// Clears the pane, shades it in the shade's base colour and prints the lines
// from the top left, the marked runs of a line in kMarkedFormColour, each run
// where the text before it ends. A conjugation's line is followed by the gap and leaves
// the pen black; a report's lines only have the gap between them. Returns the
// rows the other verbs' line(s) cover, nothing when there are none. A layout
// without lines leaves the pane alone.
std::optional<PaneBand> PaintLayout(const engine::AnswerLayout& layout, platform::PictureBox& pane,
                                    ShadeState& shade);

}  // namespace lusaflex::ui
