#include "platform/qt/windows_calls_x11.h"

#include <QWidget>

#include <X11/Xlib.h>

namespace lusaflex::platform::qt {

WindowsCallsX11::WindowsCallsX11(X11Connection& x11, SyntheticInputX11& input,
                                 MainWindowQt& mainWindow)
    : x11_(x11), input_(input), mainWindow_(mainWindow), keys_(x11.display()) {}

bool WindowsCallsX11::SetWindowPos(WindowHandle hwnd, std::intptr_t insertAfter, int x, int y,
                                   int /*cx*/, int /*cy*/, std::uint32_t flags) {
    if (hwnd != mainWindow_.hWnd()) return false;
    // The window has a fixed size; only its place and its band can change.
    if ((flags & SWP_NOMOVE) == 0) mainWindow_.move(x, y);
    if (insertAfter == HWND_TOPMOST) mainWindow_.MakeTopmost();
    return true;
}

void WindowsCallsX11::keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                                  std::uintptr_t /*extraInfo*/) {
    const bool down = (flags & KEYEVENTF_KEYUP) == 0;
    std::uint8_t keycode = keys_.KeycodeForVirtualKey(vk);
    if (keycode == 0) keycode = scan;  // a key known only by its code
    input_.Key(keycode, down);
    // On Windows VK_CONTROL is either CTRL key; here it is the left one. A right
    // CTRL the user holds must go up too, or the capture's click arrives as
    // CTRL+click. The server drops the release of a key that is not down.
    if (vk == VK_CONTROL && !down) input_.Key(keys_.KeycodeForVirtualKey(VK_RCONTROL), false);
}

void WindowsCallsX11::mouse_event(std::uint32_t flags, std::uint32_t, std::uint32_t,
                                  std::uint32_t, std::uintptr_t) {
    // Transitions at the pointer's place, in the order Windows takes the flags.
    if (flags & MOUSEEVENTF_LEFTDOWN) input_.Button(Button1, true);
    if (flags & MOUSEEVENTF_LEFTUP) input_.Button(Button1, false);
    if (flags & MOUSEEVENTF_RIGHTDOWN) input_.Button(Button3, true);
    if (flags & MOUSEEVENTF_RIGHTUP) input_.Button(Button3, false);
    if (flags & MOUSEEVENTF_MIDDLEDOWN) input_.Button(Button2, true);
    if (flags & MOUSEEVENTF_MIDDLEUP) input_.Button(Button2, false);
}

std::uint32_t WindowsCallsX11::MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
    if (mapType != MAPVK_VK_TO_VSC) return 0;
    return keys_.KeycodeForVirtualKey(static_cast<std::uint8_t>(code & 0xFF));
}

std::int16_t WindowsCallsX11::VkKeyScanA(char ch) {
    const auto vk = VirtualKeyForChar(ch);
    if (!vk || keys_.KeycodeForChar(ch) == 0) return -1;
    return static_cast<std::int16_t>(*vk | (keys_.NeedsShift(ch) ? 0x100 : 0));
}

std::string WindowsCallsX11::CharToOemA(const std::string& text) {
    std::string oem = text;
    for (char& ch : oem) {
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    }
    return oem;
}

std::uint32_t WindowsCallsX11::OemKeyScan(std::uint16_t oemChar) {
    const char ch = static_cast<char>(oemChar & 0xFF);
    const std::uint8_t keycode = keys_.KeycodeForChar(ch);
    if (keycode == 0) return 0xFFFFFFFFu;
    return keycode | (keys_.NeedsShift(ch) ? 0x10000u : 0u);
}

bool WindowsCallsX11::ReleaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    return true;
}

std::intptr_t WindowsCallsX11::SendMessageA(WindowHandle hwnd, std::uint32_t msg,
                                            std::uintptr_t wParam, std::intptr_t /*lParam*/) {
    // The one message the program sends: a press on the caption bar, which
    // starts the move of the window with the pointer.
    if (hwnd == mainWindow_.hWnd() && msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
        mainWindow_.BeginMove();
    }
    return 0;
}

std::int32_t WindowsCallsX11::GetDeviceCaps(DeviceContext /*hdc*/, std::int32_t index) {
    if (index != BITSPIXEL) return 0;
    Display* display = x11_.display();
    return DefaultDepth(display, DefaultScreen(display));
}

std::string WindowsCallsX11::WindowClassUnderPointer() {
    return x11_.WindowClass(x11_.ClientWindowUnderPointer());
}

}  // namespace lusaflex::platform::qt
