/*
 * Shows a centred, topmost notice that is created on the first Show and drawn from an off-screen
 * canvas. Print writes text into that canvas at a cursor, which Show resets when it creates the
 * window. After each Print the window is painted at once and its own messages are pumped briefly.
 * Unload releases the window, canvas and font, so the next Show builds them again at the current
 * monitor's scale.
 */
#include "platform/win32/notice_window_win32.h"

#include "platform/failure.h"
#include "platform/win32/layout_font.h"
#include "platform/win32/main_window_win32.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexNoticeWindow";
// How long Settle pumps, in milliseconds; with 10 ms sleeps that is about a dozen passes.
constexpr DWORD kSettleMs = 120;

}  // namespace

NoticeWindowWin32::NoticeWindowWin32(const platform::FormLayout& layout, const std::string& title)
    : layout_(layout), title_(Widen(title)), scale_(PixelScale::OfScreen()) {}

NoticeWindowWin32::~NoticeWindowWin32() { Unload(); }

void NoticeWindowWin32::Show() {
    if (!hwnd_) {
        const DWORD style = FormStyle(layout_), exStyle = FormExStyle(layout_) | WS_EX_TOPMOST;
        const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
        const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
        // No class brush is given and WM_ERASEBKGND is answered, so only the canvas paints the
        // client area.
        hwnd_ = CreateTargetWindow(*this, exStyle, WindowClass(kClassName, nullptr, nullptr, 0),
                                   title_.c_str(), style, centreX, centreY, 0, 0, nullptr);
        if (!hwnd_) throw platform::PlatformError("NoticeWindow: CreateWindowEx falhou");
        // Hidden at the screen's centre, the window is on the monitor it shows on.
        scale_ = PixelScale::OfWindow(hwnd_);
        font_ = CreateLayoutFont(layout_.font, scale_);
        canvas_ = std::make_unique<Canvas>(scale_, font_, layout_.backColour, layout_.foreColour);
        const int width = scale_.X(layout_.clientWidth), height = scale_.Y(layout_.clientHeight);
        canvas_->Resize(width, height);
        cursor_ = {};
        RECT outer{0, 0, width, height};
        AdjustRectForDpi(outer, style, exStyle, scale_.DpiY());
        const int outerWidth = outer.right - outer.left, outerHeight = outer.bottom - outer.top;
        // Example: an outer width of 400 on a 1920-pixel screen puts the left edge at 760.
        SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2, outerWidth, outerHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The window is shown without activation, so the focus stays where it was.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
}

void NoticeWindowWin32::Print(std::string_view text) {
    // Printing before Show or after Unload has no canvas to draw on.
    if (!canvas_) throw platform::PlatformError("NoticeWindow: a janela não está carregada");
    canvas_->Print(text, cursor_);
    // FALSE skips erasing; UpdateWindow then paints synchronously, so the text is on screen before
    // Settle.
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
    Settle();
}

void NoticeWindowWin32::Settle() {
    // Start-up waits next without handling window events. Where the window
    // system only shows a window once its own events are handled (Wine on X),
    // the notice's events alone are handled here for a moment, or it would
    // never appear. No handler of the program runs meanwhile.
    const DWORD start = GetTickCount();
    // The unsigned subtraction below stays correct when the tick counter wraps.
    do {
        MSG msg;
        while (PeekMessageW(&msg, hwnd_, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    } while (GetTickCount() - start < kSettleMs);
}

void NoticeWindowWin32::Unload() {
    // The window goes before the canvas and the font it draws with; each handle is cleared, so a
    // second call does nothing.
    if (hwnd_) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    canvas_.reset();
    if (font_) DeleteObject(font_);
    font_ = nullptr;
}

LRESULT NoticeWindowWin32::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (canvas_) canvas_->PaintTo(dc, ps.rcPaint);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, leaving the canvas to cover it without
            // flicker.
            return 1;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace lusaflex::platform::win32
