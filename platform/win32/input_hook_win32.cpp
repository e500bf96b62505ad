#include "platform/win32/input_hook_win32.h"

namespace lusaflex::win32 {
namespace {

InputHookWin32* g_active = nullptr;  // the instance the hook procedures serve

bool Down(SHORT state) { return state < 0; }

}  // namespace

InputHookWin32::InputHookWin32() = default;

InputHookWin32::~InputHookWin32() { StopHook(); }

void InputHookWin32::StartHook() {
    if (Running()) return;
    tracker_.Reset(Down(GetAsyncKeyState(VK_CONTROL)), Down(GetAsyncKeyState(VK_SHIFT)),
                   Down(GetAsyncKeyState(VK_LBUTTON)), Down(GetAsyncKeyState(VK_RBUTTON)),
                   Down(GetAsyncKeyState(VK_MBUTTON)));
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
    if (g_active == this) g_active = nullptr;
}

void InputHookWin32::TakeEvent() { taken_ = true; }

bool InputHookWin32::OnMouse(WPARAM message, const MSLLHOOKSTRUCT& event) {
    const auto msg = static_cast<std::uint32_t>(message);
    switch (tracker_.OnButton(msg, (event.flags & LLMHF_INJECTED) != 0)) {
    case PressTracker::Verdict::Keep: return true;
    case PressTracker::Verdict::Pass: return false;
    case PressTracker::Verdict::Report: break;
    }
    if (!onInputMessage) return false;
    taken_ = false;
    onInputMessage(0, static_cast<std::int32_t>(msg), tracker_.KeyState(), 0);
    if (!taken_) return false;
    taken_ = false;
    tracker_.Taken(msg);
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
        const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        g_active->tracker_.OnKey(key.vkCode, wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace lusaflex::win32
