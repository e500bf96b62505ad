#pragma once
// A picture box used as a text canvas: what it draws stays until drawn over or
// cleared. Positions are twips from the box's inner top-left corner; text is
// UTF-8 and drawn transparently over what the box shows.
#include <string_view>

#include "platform/units.h"

namespace lusaflex::platform {

class PictureBox {
  public:
    PictureBox() = default;
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;
    virtual ~PictureBox() = default;

    // Clears to the background colour; CurrentX and CurrentY become 0.
    virtual void Cls() = 0;
    // Draws text at (CurrentX, CurrentY) in ForeColor; a CR LF inside the text
    // continues at x = 0 one line lower. Afterwards CurrentX is 0 and CurrentY
    // one text line below the last line drawn.
    virtual void Print(std::string_view text) = 0;
    virtual Twips CurrentX() const = 0;
    virtual void SetCurrentX(Twips x) = 0;
    virtual Twips CurrentY() const = 0;
    virtual void SetCurrentY(Twips y) = 0;
    virtual Colour ForeColor() const = 0;
    virtual void SetForeColor(Colour colour) = 0;
    // Fills the rectangle between two corners, outline and interior alike.
    virtual void FillBox(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) = 0;
    // How far a print of text advances along its line in the box's font; a
    // run printed that far right of another continues it.
    virtual Twips TextWidth(std::string_view text) const = 0;

    virtual Twips Width() const = 0;
    virtual Twips Height() const = 0;
    virtual void SetHeight(Twips height) = 0;
    virtual Twips Top() const = 0;
    virtual void SetTop(Twips top) = 0;
};

}  // namespace lusaflex::platform
