/*
 * Each row sets its own x and y first, so no row continues from the previous print.
 */
#include "ui/captions.h"

namespace lusaflex::ui {

void PrintCaption(platform::PictureBox& box, std::span<const CaptionRow> rows) {
    for (const auto& row : rows) {
        box.SetCurrentX(row.x);
        box.SetCurrentY(row.y);
        box.Print(row.text);
    }
}

}  // namespace lusaflex::ui
