#pragma once
// The fixed captions printed into the picture boxes, by start-up and again in
// another colour by the hover highlighting.
#include <span>
#include <string_view>

#include "platform/picture_box.h"

namespace lusaflex::ui {

struct CaptionRow {
    platform::Twips x;
    platform::Twips y;  // negative: the text's top lies above the box
    std::string_view text;
};

inline constexpr CaptionRow kTitleCaption[] = {{50, 10, "           R O R E Z E R U - 2 0 0 0 "}};
inline constexpr CaptionRow kSearchCaption[] = {{200, 20, "Pesquisa"}};
inline constexpr CaptionRow kMenuCaption[] = {{30, -90, "="}, {30, -60, "="}};
inline constexpr CaptionRow kHideCaption[] = {{25, -105, "-"}};

// Sets the print position and prints, row by row, in the box's current colour.
void PrintCaption(platform::PictureBox& box, std::span<const CaptionRow> rows);

}  // namespace lusaflex::ui
