#include "platform/win32/input_hook_win32.h"

namespace lusaflex::win32 {
namespace {

InputHookWin32* g_active = nullptr;  // the instance the hook procedures serve

bool Down(SHORT state) { return state < 0; }

UINT ReleaseOf(WPARAM press) {
    switch (press) {
    case WM_LBUTTONDOWN: return WM_LBUTTONUP;
    case WM_RBUTTONDOWN: return WM_RBUTTONUP;
    case WM_MBUTTONDOWN: return WM_MBUTTONUP;
    default: return 0;
    }
}

}  // namespace

InputHookWin32::InputHookWin32() = default;

InputHookWin32::~InputHookWin32() { StopHook(); }

void InputHookWin32::StartHook() {
    if (Running()) return;
    ctrl_ = Down(GetAsyncKeyState(VK_CONTROL));
    shift_ = Down(GetAsyncKeyState(VK_SHIFT));
    left_ = Down(GetAsyncKeyState(VK_LBUTTON));
    right_ = Down(GetAsyncKeyState(VK_RBUTTON));
    middle_ = Down(GetAsyncKeyState(VK_MBUTTON));
    g_active = this;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    keyboard_ = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, instance, 0);
    mouse_ = SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, instance, 0);
}

void InputHookWin32::StopHook() {
    if (mouse_) UnhookWindowsHookEx(mouse_);
    if (keyboard_) UnhookWindowsHookEx(keyboard_);
    mouse_ = nullptr;
    keyboard_ = nullptr;
    swallowRelease_ = 0;
    if (g_active == this) g_active = nullptr;
}

void InputHookWin32::TakeEvent() { taken_ = true; }

std::int32_t InputHookWin32::KeyState() const {
    std::int32_t state = 0;
    if (left_) state |= MK_LBUTTON;
    if (right_) state |= MK_RBUTTON;
    if (shift_) state |= MK_SHIFT;
    if (ctrl_) state |= MK_CONTROL;
    if (middle_) state |= MK_MBUTTON;
    return state;
}

void InputHookWin32::OnKey(WPARAM message, const KBDLLHOOKSTRUCT& event) {
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    switch (event.vkCode) {
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: ctrl_ = down; break;
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: shift_ = down; break;
    default: break;
    }
}

bool InputHookWin32::OnMouse(WPARAM message, const MSLLHOOKSTRUCT& event) {
    const bool injected = (event.flags & LLMHF_INJECTED) != 0;
    switch (message) {
    case WM_LBUTTONDOWN: left_ = true; break;
    case WM_LBUTTONUP: left_ = false; break;
    case WM_RBUTTONDOWN: right_ = true; break;
    case WM_RBUTTONUP: right_ = false; break;
    case WM_MBUTTONDOWN: middle_ = true; break;
    case WM_MBUTTONUP: middle_ = false; break;
    default: return false;
    }
    if (swallowRelease_ != 0 && message == swallowRelease_) {
        swallowRelease_ = 0;
        return true;
    }
    // Our own synthetic click (the capture's) is not a gesture of the user's.
    if (injected || ReleaseOf(message) == 0 || !onInputMessage) return false;
    taken_ = false;
    onInputMessage(0, static_cast<std::int32_t>(message), KeyState(), 0);
    if (!taken_) return false;
    taken_ = false;
    swallowRelease_ = ReleaseOf(message);
    return true;
}

LRESULT CALLBACK InputHookWin32::MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_active &&
        g_active->OnMouse(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam))) {
        return 1;  // kept from the application under the pointer
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK InputHookWin32::KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_active) {
        g_active->OnKey(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace lusaflex::win32
