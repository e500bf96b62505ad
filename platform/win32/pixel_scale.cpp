#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr double kTwipsPerInch = 1440.0;

int ToPixels(platform::Twips twips, int dpi) {
    return static_cast<int>(platform::RoundHalfEven(twips * dpi / kTwipsPerInch));
}

// A user32 function by name, or nullptr on a Windows that lacks it.
template <typename Function>
Function User32Function(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
               : nullptr;
}

}  // namespace

PixelScale PixelScale::OfScreen() {
    HDC screen = GetDC(nullptr);
    const int x = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    const int y = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return PixelScale(x > 0 ? x : 96, y > 0 ? y : 96);
}

PixelScale PixelScale::OfWindow(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    const int dpi = getDpiForWindow && window ? static_cast<int>(getDpiForWindow(window)) : 0;
    return dpi > 0 ? PixelScale(dpi, dpi) : OfScreen();
}

int PixelScale::X(platform::Twips twips) const { return ToPixels(twips, dpiX_); }
int PixelScale::Y(platform::Twips twips) const { return ToPixels(twips, dpiY_); }

platform::Twips PixelScale::TwipsX(int pixels) const {
    return static_cast<platform::Twips>(pixels * kTwipsPerInch / dpiX_);
}
platform::Twips PixelScale::TwipsY(int pixels) const {
    return static_cast<platform::Twips>(pixels * kTwipsPerInch / dpiY_);
}

void PlaceAt(HWND window, const TwipsRect& place, const PixelScale& scale) {
    SetWindowPos(window, nullptr, scale.X(place.left), scale.Y(place.top), scale.X(place.width),
                 scale.Y(place.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void AdjustRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    using AdjustFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustFn>("AdjustWindowRectExForDpi");
    if (adjustForDpi && adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

int SmallIconSize() {
    using MetricsForDpiFn = int(WINAPI*)(int, UINT);
    using DpiForSystemFn = UINT(WINAPI*)();
    static const auto metricsForDpi = User32Function<MetricsForDpiFn>("GetSystemMetricsForDpi");
    static const auto dpiForSystem = User32Function<DpiForSystemFn>("GetDpiForSystem");
    // The notification area is drawn at the system's DPI, whatever monitor
    // our window is on.
    if (metricsForDpi && dpiForSystem) return metricsForDpi(SM_CXSMICON, dpiForSystem());
    return GetSystemMetrics(SM_CXSMICON);
}

}  // namespace lusaflex::platform::win32
