/*
 * Passes each WindowsCalls method to the matching user32 or gdi32 function, converting the
 * platform's integer handles to Win32 types. It also keeps the shared InputPlayback informed.
 * Every keybd_event, and every mouse_event that carries a button change, is counted through
 * Sent(). SetWindowPos runs at once only when playback is Idle(); otherwise it is deferred with
 * WhenPlayed, so the window is not moved or raised before the earlier synthetic input reaches its
 * target.
 */
#include "platform/win32/windows_calls_win32.h"

#include "platform/win32/utf16.h"
#include "platform/win32/win32_api.h"

namespace lusaflex::win32 {
namespace {

HWND ToHwnd(platform::WindowHandle h) { return reinterpret_cast<HWND>(h); }

// The same lookup as in User32Calls: nullptr when the cursor cannot be read or nothing is under
// it, else the root of the window found there.
HWND TopLevelUnderPointer() {
    POINT at;
    if (!GetCursorPos(&at)) return nullptr;
    HWND under = WindowFromPoint(at);
    return under ? GetAncestor(under, GA_ROOT) : nullptr;
}

}  // namespace

bool WindowsCallsWin32::SetWindowPos(platform::WindowHandle hwnd, std::intptr_t insertAfter,
                                     int x, int y, int cx, int cy, std::uint32_t flags) {
    // Every argument is captured by value, because the lambda may run after this call has
    // returned.
    auto place = [=] {
        return ::SetWindowPos(ToHwnd(hwnd), reinterpret_cast<HWND>(insertAfter), x, y, cx, cy,
                              flags) != FALSE;
    };
    if (playback_.Idle()) return place();
    // A deferred call reports true at once, and the result of the later SetWindowPos is discarded.
    playback_.WhenPlayed([place] { place(); });
    return true;
}

void WindowsCallsWin32::keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                                    std::uintptr_t extraInfo) {
    // Counted before the input is queued, so a SetWindowPos made right afterwards waits for this
    // key.
    playback_.Sent();
    ::keybd_event(vk, scan, flags, extraInfo);
}

void WindowsCallsWin32::mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy,
                                    std::uint32_t data, std::uintptr_t extraInfo) {
    if (flags & MOUSEEVENTF_LEFTDOWN) {
        // The keys that follow the click must reach the window clicked, even
        // when our own window was in front (the click is only queued here).
        if (HWND target = TopLevelUnderPointer()) SetForegroundWindow(target);
    }
    // One Sent() for each button flag: LEFTDOWN|LEFTUP in one call counts two, and a plain move
    // counts none.
    for (std::uint32_t button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN,
                                 MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}) {
        if (flags & button) playback_.Sent();
    }
    ::mouse_event(flags, dx, dy, data, extraInfo);
}

std::uint32_t WindowsCallsWin32::MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
    return ::MapVirtualKeyA(code, mapType);
}

std::int16_t WindowsCallsWin32::VkKeyScanA(char ch) { return ::VkKeyScanA(ch); }

std::string WindowsCallsWin32::CharToOemA(const std::string& text) {
    // The extra byte holds CharToOemA's NUL, which the resize drops again.
    std::string out(text.size() + 1, '\0');
    ::CharToOemA(text.c_str(), out.data());
    out.resize(text.size());
    return out;
}

std::uint32_t WindowsCallsWin32::OemKeyScan(std::uint16_t oemChar) {
    return static_cast<std::uint32_t>(::OemKeyScan(oemChar));
}

bool WindowsCallsWin32::ReleaseCapture() { return ::ReleaseCapture() != FALSE; }

std::intptr_t WindowsCallsWin32::SendMessageA(platform::WindowHandle hwnd, std::uint32_t msg,
                                              std::uintptr_t wParam, std::intptr_t lParam) {
    return ::SendMessageA(ToHwnd(hwnd), msg, wParam, lParam);
}

std::int32_t WindowsCallsWin32::GetDeviceCaps(platform::DeviceContext hdc, std::int32_t index) {
    return ::GetDeviceCaps(reinterpret_cast<HDC>(hdc), index);
}

std::string WindowsCallsWin32::WindowClassUnderPointer() {
    HWND top = TopLevelUnderPointer();
    if (!top) return {};
    wchar_t name[256] = {};
    // A class name longer than the buffer is cut; a return of 0 from GetClassNameW gives "".
    const int n = GetClassNameW(top, name, static_cast<int>(std::size(name)));
    return n > 0 ? Narrow(std::wstring_view(name, static_cast<std::size_t>(n))) : std::string{};
}

}  // namespace lusaflex::win32
