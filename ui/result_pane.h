#pragma once
// What the result pane shows of the last lookup, and the round through the
// verbs of a form that belongs to several: the lookup shows the first, a click
// on the "Também forma de: ..." line under the title shows the next, and after
// the last comes the first again.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/token_list.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "ui/pane_painter.h"
#include "ui/pane_shade.h"

namespace lusaflex::ui {

// The verbs of the looked-up form (one, or none after a report), which of
// them the pane shows, and where the line naming the others was printed.
// Set afresh by every lookup that repaints the pane; a lookup that ignores
// its entry (no character, or one that is no key) leaves pane and state alone.
struct ShownLookup {
    std::vector<engine::TokenList> verbs;
    // The word looked up and its places in each of verbs, for the form line
    // of whichever verb is shown.
    std::string word;
    std::vector<std::vector<engine::FormPlace>> places;
    std::size_t shown = 0;
    std::optional<PaneBand> otherVerbsLine;
};

// The lookup of searchEntry's word: its answer laid out and painted into resultPane,
// its verbs remembered. A damaged dictionary gives a short message in the
// pane; it never throws for one.
void LookUpVerb(const platform::TextBox& searchEntry, platform::PictureBox& resultPane,
                ShadeState& shade, ShownLookup& lookup, engine::Dictionary& dictionary);

// A click on the pane at y (twips, the pane's own): on the other verbs' line,
// the next verb is shown, cleared and shaded like a lookup; anywhere else,
// or when the pane names no other verb, nothing happens. Reads no file.
// Returns whether the pane changed.
bool ShowNextVerb(platform::PictureBox& resultPane, ShadeState& shade, ShownLookup& lookup,
                  platform::Twips y);

}  // namespace lusaflex::ui
