#pragma once
// The one lookup operation: reads the search entry, writes the result pane.
#include <string_view>

#include "engine/dictionary.h"
#include "engine/shade.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"

namespace lusaflex::engine {

// The first line of the pane when the dictionary files are damaged.
inline constexpr std::string_view kDamagedReport = "Dicionário danificado!";

// Normalises Text1's word, clears and shades Picture2, searches the index on
// disk and prints either the conjugation or the not-found report. A damaged
// dictionary gives a short message in the pane; it never throws for one.
void LookUpVerb(const platform::TextBox& Text1, platform::PictureBox& Picture2, ShadeState& shade,
                Dictionary& dictionary);

}  // namespace lusaflex::engine
