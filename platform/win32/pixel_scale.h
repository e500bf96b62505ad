#pragma once
// Twips to pixels at the screen's resolution (15 twips a pixel at 96 DPI).
#include "platform/units.h"

namespace lusaflex::platform::win32 {

class PixelScale {
  public:
    // Reads LOGPIXELSX and LOGPIXELSY of the screen.
    static PixelScale OfScreen();
    PixelScale(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int X(platform::Twips twips) const;
    int Y(platform::Twips twips) const;
    platform::Twips TwipsX(int pixels) const;
    platform::Twips TwipsY(int pixels) const;
    int DpiY() const { return dpiY_; }

  private:
    int dpiX_;
    int dpiY_;
};

}  // namespace lusaflex::platform::win32
