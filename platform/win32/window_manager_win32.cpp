#include "platform/win32/window_manager_win32.h"

namespace lusaflex::platform::win32 {
namespace {

HWND ToHwnd(const platform::Form& window) { return reinterpret_cast<HWND>(window.NativeHandle()); }

}  // namespace

void WindowManagerWin32::KeepOnTop(const platform::Form& window) {
    const HWND hwnd = ToHwnd(window);
    playback_.WhenPlayed([this, hwnd] {
        user32_.SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    });
}

void WindowManagerWin32::BeginDrag(const platform::Form& window) {
    // The press on the strip as a press on the caption: the system moves the
    // window until the button is released.
    user32_.ReleaseCapture();
    user32_.SendMessageA(ToHwnd(window), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

std::string WindowManagerWin32::WindowClassUnderPointer() {
    HWND top = user32_.TopLevelUnderPointer();
    return top ? user32_.ClassName(top) : std::string{};
}

}  // namespace lusaflex::platform::win32
