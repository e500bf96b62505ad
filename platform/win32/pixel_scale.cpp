#include "platform/win32/pixel_scale.h"

#include "platform/win32/win32_api.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr double kTwipsPerInch = 1440.0;

int ToPixels(platform::Twips twips, int dpi) {
    return static_cast<int>(platform::RoundHalfEven(twips * dpi / kTwipsPerInch));
}

}  // namespace

PixelScale PixelScale::OfScreen() {
    HDC screen = GetDC(nullptr);
    const int x = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    const int y = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return PixelScale(x > 0 ? x : 96, y > 0 ? y : 96);
}

int PixelScale::X(platform::Twips twips) const { return ToPixels(twips, dpiX_); }
int PixelScale::Y(platform::Twips twips) const { return ToPixels(twips, dpiY_); }

platform::Twips PixelScale::TwipsX(int pixels) const {
    return static_cast<platform::Twips>(pixels * kTwipsPerInch / dpiX_);
}
platform::Twips PixelScale::TwipsY(int pixels) const {
    return static_cast<platform::Twips>(pixels * kTwipsPerInch / dpiY_);
}

}  // namespace lusaflex::platform::win32
