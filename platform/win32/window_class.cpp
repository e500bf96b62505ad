/*
 * Registers window classes whose procedure hands messages to a MessageTarget. CreateTargetWindow
 * passes the target as the creation parameter, and TargetProc stores it in GWLP_USERDATA at
 * WM_NCCREATE. Each later message goes to OnMessage until WM_NCDESTROY clears the slot. Only a raw
 * pointer is kept, so the target must stay alive for as long as its window exists.
 */
#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {
namespace {

LRESULT CALLBACK TargetProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The pointer is stored before the lookup below, so WM_NCCREATE itself already reaches the
    // target; any message sent before it finds an empty slot and goes to DefWindowProcW.
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* target = reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!target) return DefWindowProcW(hwnd, msg, wParam, lParam);
    // Clearing the slot on the window's last message means no later call can reach a target whose
    // window is gone.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return target->OnMessage(hwnd, msg, wParam, lParam);
}

}  // namespace

const wchar_t* WindowClass(const wchar_t* name, HBRUSH background, HICON icon, UINT style) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A name that is already registered is returned as it is, so for that name the background,
    // icon and style of later calls are ignored.
    if (GetClassInfoExW(instance, name, &existing)) return name;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = TargetProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.hIconSm = icon;
    wc.lpszClassName = name;
    // A failed registration is not reported here; it shows up when CreateWindowExW is called with
    // this name.
    RegisterClassExW(&wc);
    return name;
}

HWND CreateTargetWindow(MessageTarget& target, DWORD exStyle, const wchar_t* className,
                        const wchar_t* title, DWORD style, int x, int y, int width, int height,
                        HWND parent) {
    return CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, nullptr,
                           GetModuleHandleW(nullptr), &target);
}

HWND CreateMessageWindow(MessageTarget& target, const wchar_t* className) {
    // HWND_MESSAGE as parent makes a message-only window, which is never shown and is not reached
    // by broadcast messages.
    return CreateTargetWindow(target, 0, WindowClass(className, nullptr, nullptr, 0), L"", 0, 0, 0,
                              0, 0, HWND_MESSAGE);
}

}  // namespace lusaflex::platform::win32
