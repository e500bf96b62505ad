/*
 * Forwards each virtual call to the user32 function of the same name with its arguments unchanged,
 * so a test subclass can record calls instead of making them. Only CharToOemA,
 * TopLevelUnderPointer and ClassName do work of their own: sizing an output buffer, walking from
 * the cursor to a root window, and turning a UTF-16 class name into UTF-8.
 */
#include "platform/win32/user32_calls.h"

#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {

void User32Calls::keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo) {
    ::keybd_event(vk, scan, flags, extraInfo);
}

void User32Calls::mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extraInfo) {
    ::mouse_event(flags, dx, dy, data, extraInfo);
}

UINT User32Calls::MapVirtualKeyA(UINT code, UINT mapType) {
    return ::MapVirtualKeyA(code, mapType);
}

SHORT User32Calls::VkKeyScanA(CHAR ch) { return ::VkKeyScanA(ch); }

std::string User32Calls::CharToOemA(const std::string& text) {
    // One extra byte leaves room for the terminating NUL that CharToOemA writes; the resize then
    // cuts the string back to the input's length, dropping that NUL.
    std::string out(text.size() + 1, '\0');
    ::CharToOemA(text.c_str(), out.data());
    out.resize(text.size());
    return out;
}

DWORD User32Calls::OemKeyScan(WORD oemChar) { return ::OemKeyScan(oemChar); }

BOOL User32Calls::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                               UINT flags) {
    return ::SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
}

BOOL User32Calls::SetForegroundWindow(HWND hwnd) { return ::SetForegroundWindow(hwnd); }

BOOL User32Calls::ReleaseCapture() { return ::ReleaseCapture(); }

LRESULT User32Calls::SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(hwnd, msg, wParam, lParam);
}

HWND User32Calls::TopLevelUnderPointer() {
    POINT at;
    // Gives nullptr when the cursor position cannot be read or no window lies under it; otherwise
    // GA_ROOT climbs from a child control to its top-level window.
    if (!GetCursorPos(&at)) return nullptr;
    HWND under = WindowFromPoint(at);
    return under ? GetAncestor(under, GA_ROOT) : nullptr;
}

std::string User32Calls::ClassName(HWND hwnd) {
    wchar_t name[256] = {};
    // GetClassNameW returns 0 on failure, which gives ""; a longer name is cut to fit the
    // 256-character buffer.
    const int n = GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    return n > 0 ? Narrow(std::wstring_view(name, static_cast<std::size_t>(n))) : std::string{};
}

}  // namespace lusaflex::platform::win32
