#pragma once
// The backing bitmap of a window that the program draws into: what is drawn
// stays until drawn over or cleared, and paints the window on every WM_PAINT.
// Text is drawn transparently in one font, at print positions in twips.
#include "platform/win32/win32_api.h"

#include <string_view>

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
    void Clear();
    void Print(std::string_view utf8, platform::PrintCursor& cursor);
    void FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2, platform::Twips y2,
                 platform::Colour colour);
    platform::Twips LineHeight() const { return lineHeight_; }
    platform::Colour ForeColor() const { return fore_; }
    void SetForeColor(platform::Colour colour) { fore_ = colour; }
    void PaintTo(HDC target, const RECT& area) const;
    // The colour of one pixel of the drawing.
    platform::Colour ColourAt(int x, int y) const;
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }

  private:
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
};

}  // namespace lusaflex::platform::win32
