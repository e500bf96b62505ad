#pragma once
// The backing bitmap of a window that the program draws into: what is drawn
// stays until drawn over or cleared, and paints the window on every WM_PAINT.
// Text is drawn transparently in one font, at print positions in twips. What
// was drawn since the last clear is kept in twips too, so that a change of
// DPI draws it again sharp at the new size.
#include "platform/win32/win32_api.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/print_cursor.h"
#include "platform/units.h"
#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {

class Canvas {
  public:
    // font is borrowed and must outlive the canvas.
    Canvas(const PixelScale& scale, HFONT font, platform::Colour back, platform::Colour fore);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Resizes the bitmap; what was drawn is kept, new area takes the background.
    void Resize(int widthPx, int heightPx);
    // After the scale changed: the font at the new size (borrowed), the
    // bitmap at the new size, and everything drawn since the last clear drawn
    // again at the new scale.
    void Rescale(HFONT font, int widthPx, int heightPx);
    void Clear();
    void Print(std::string_view utf8, platform::PrintCursor& cursor);
    void FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2, platform::Twips y2,
                 platform::Colour colour);
    platform::Twips LineHeight() const { return lineHeight_; }
    platform::Twips TextWidth(std::string_view utf8) const;
    platform::Colour ForeColor() const { return fore_; }
    void SetForeColor(platform::Colour colour) { fore_ = colour; }
    void PaintTo(HDC target, const RECT& area) const;
    // The colour of one pixel of the drawing.
    platform::Colour ColourAt(int x, int y) const;
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }

  private:
    // One drawing step, in twips: a filled box, or a run of text in a colour.
    struct Drawn {
        platform::Twips x1, y1, x2, y2;
        platform::Colour colour;
        std::wstring text;  // empty: a box from (x1, y1) to (x2, y2)
    };
    void SelectFont(HFONT font);
    void Draw(const Drawn& step);

    const PixelScale& scale_;
    HFONT font_;
    platform::Colour back_;
    platform::Colour fore_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    platform::Twips lineHeight_ = 0;
    std::vector<Drawn> drawn_;
};

}  // namespace lusaflex::platform::win32
