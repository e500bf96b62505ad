#pragma once
// Twips to pixels at a monitor's resolution (15 twips a pixel at 96 DPI), and
// what this Windows knows of the DPI of a window's monitor. The DPI functions
// of Windows 10 are looked up at run time: Windows 7 has none of them.
#include "platform/win32/win32_api.h"

#include "platform/units.h"

namespace lusaflex::platform::win32 {

class PixelScale {
  public:
    // Reads LOGPIXELSX and LOGPIXELSY of the screen.
    static PixelScale OfScreen();
    // The DPI of the monitor the window is on; the screen's where Windows
    // cannot say.
    static PixelScale OfWindow(HWND window);
    PixelScale(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int X(platform::Twips twips) const;
    int Y(platform::Twips twips) const;
    platform::Twips TwipsX(int pixels) const;
    platform::Twips TwipsY(int pixels) const;
    int DpiY() const { return dpiY_; }
    bool operator==(const PixelScale&) const = default;

  private:
    int dpiX_;
    int dpiY_;
};

// A child window's place in its parent, in twips.
struct TwipsRect {
    platform::Twips left = 0, top = 0, width = 0, height = 0;
};

// Moves and sizes a child window to its place at the scale.
void PlaceAt(HWND window, const TwipsRect& place, const PixelScale& scale);

// The window rectangle around a client rectangle, with the frame at that DPI.
void AdjustRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

// The side of a small icon as the notification area shows it.
int SmallIconSize();

}  // namespace lusaflex::platform::win32
