#include "platform/win32/picture_box_win32.h"

#include <windowsx.h>

#include "platform/win32/native_events.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexPictureBox";

platform::Colour OrDefault(const std::optional<platform::Colour>& colour, int sysColour) {
    return colour ? *colour : static_cast<platform::Colour>(GetSysColor(sysColour));
}

}  // namespace

PictureBoxWin32::PictureBoxWin32(HWND parent, const platform::ControlLayout& layout,
                                 const PixelScale& scale, HFONT font)
    : scale_(scale),
      canvas_(scale, font, OrDefault(layout.backColour, COLOR_BTNFACE),
              OrDefault(layout.foreColour, COLOR_BTNTEXT)),
      left_(layout.left),
      top_(layout.top),
      width_(layout.width),
      height_(layout.height) {
    const int width = scale_.X(width_), height = scale_.Y(height_);
    canvas_.Resize(width, height);
    const wchar_t* cls = WindowClass(kClassName, nullptr, nullptr, 0);
    hwnd_ = CreateTargetWindow(*this, 0, cls, Widen(layout.name).c_str(),
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, scale_.X(left_),
                               scale_.Y(top_), width, height, parent);
}

PictureBoxWin32::~PictureBoxWin32() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void PictureBoxWin32::Cls() {
    canvas_.Clear();
    cursor_ = {};
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureBoxWin32::Print(std::string_view text) {
    canvas_.Print(text, cursor_);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureBoxWin32::FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2,
                              platform::Twips y2, platform::Colour colour) {
    canvas_.FillBox(x1, y1, x2, y2, colour);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureBoxWin32::SetHeight(platform::Twips height) {
    height_ = height;
    canvas_.Resize(scale_.X(width_), scale_.Y(height_));
    SetWindowPos(hwnd_, nullptr, 0, 0, scale_.X(width_), scale_.Y(height_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureBoxWin32::Rescale(HFONT font) {
    canvas_.Rescale(font, scale_.X(width_), scale_.Y(height_));
    PlaceAt(hwnd_, TwipsRect{left_, top_, width_, height_}, scale_);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureBoxWin32::SetTop(platform::Twips top) {
    top_ = top;
    SetWindowPos(hwnd_, nullptr, scale_.X(left_), scale_.Y(top_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT PictureBoxWin32::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            canvas_.PaintTo(dc, ps.rcPaint);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the bitmap covers every pixel
        case WM_MOUSEMOVE:
            if (onMouseMove) onMouseMove();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // The press captures the pointer, as it does for any control; a
            // handler may release it (the drag bar does).
            SetCapture(hwnd);
            if (onMouseDown)
                onMouseDown(*ButtonPressedBy(msg), scale_.TwipsY(GET_Y_LPARAM(lParam)));
            return 0;
        case WM_LBUTTONUP: {
            const bool captured = GetCapture() == hwnd;
            if (captured) ReleaseCapture();
            RECT client;
            GetClientRect(hwnd, &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (captured && PtInRect(&client, at) && onClick) onClick();
            return 0;
        }
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lusaflex::platform::win32
