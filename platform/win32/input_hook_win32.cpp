#include "platform/win32/input_hook_win32.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexInputHook";
// wParam: the message; lParam: the key state, and kHeldFlag for a held press.
constexpr UINT kReportMessage = WM_APP + 2;
constexpr UINT kUnhookMessage = WM_APP + 3;
constexpr LPARAM kHeldFlag = 0x10000;

InputHookWin32* g_active = nullptr;  // the instance the hook procedures serve

bool Down(SHORT state) { return state < 0; }

void PlayRightButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    SendInput(1, &input, sizeof(input));
}

}  // namespace

InputHookWin32::InputHookWin32() { hwnd_ = CreateMessageWindow(*this, kClassName); }

InputHookWin32::~InputHookWin32() {
    Unhook();
    if (hwnd_) DestroyWindow(hwnd_);
}

void InputHookWin32::StartHook() {
    if (mouse_) {
        stopping_ = false;  // still installed: it reports again
        return;
    }
    tracker_.Reset(Down(GetAsyncKeyState(VK_CONTROL)), Down(GetAsyncKeyState(VK_SHIFT)),
                   Down(GetAsyncKeyState(VK_LBUTTON)), Down(GetAsyncKeyState(VK_RBUTTON)),
                   Down(GetAsyncKeyState(VK_MBUTTON)));
    g_active = this;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    keyboard_ = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, instance, 0);
    mouse_ = SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, instance, 0);
}

void InputHookWin32::StopHook() {
    if (!mouse_) return;
    // Removing the hook now would hand the application the lone release of a
    // press it never saw; many open their context menu on it.
    if (tracker_.AwaitsRelease()) {
        stopping_ = true;
        return;
    }
    Unhook();
}

void InputHookWin32::Unhook() {
    if (mouse_) UnhookWindowsHookEx(mouse_);
    if (keyboard_) UnhookWindowsHookEx(keyboard_);
    mouse_ = nullptr;
    keyboard_ = nullptr;
    stopping_ = false;
    if (g_active == this) g_active = nullptr;
}

void InputHookWin32::TakeEvent() { taken_ = true; }

bool InputHookWin32::OnMouse(WPARAM message, const MSLLHOOKSTRUCT& event) {
    const auto msg = static_cast<std::uint32_t>(message);
    const bool injected = (event.flags & LLMHF_INJECTED) != 0;
    const bool button = msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK;
    if (injected && button && onInjected) onInjected();
    const PressTracker::Verdict verdict = tracker_.OnButton(msg, injected);
    if (stopping_) {
        // A press while stopping is reported to no one and goes on as it is.
        if (verdict == PressTracker::Verdict::Hold) tracker_.Decide(false);
        if (!tracker_.AwaitsRelease()) PostMessageW(hwnd_, kUnhookMessage, 0, 0);
        return verdict == PressTracker::Verdict::Keep;
    }
    switch (verdict) {
        case PressTracker::Verdict::Keep:
            return true;
        case PressTracker::Verdict::Pass:
            return false;
        case PressTracker::Verdict::Report:
            PostMessageW(hwnd_, kReportMessage, msg, tracker_.KeyState());
            return false;
        case PressTracker::Verdict::Hold:
            if (!PostMessageW(hwnd_, kReportMessage, msg, tracker_.KeyState() | kHeldFlag)) {
                tracker_.Decide(false);
                return false;
            }
            return true;
    }
    return false;
}

void InputHookWin32::Report(std::uint32_t message, std::int32_t keyState, bool held) {
    taken_ = false;
    // Stopped since the press: no one is told, and a held press is played again.
    if (!stopping_ && onPress) {
        if (const auto press = ReportedPress(message, keyState)) onPress(*press);
    }
    if (!held) return;
    switch (tracker_.Decide(taken_)) {
        case PressTracker::Replay::Nothing:
            break;
        case PressTracker::Replay::Press:
            PlayRightButton(true);
            break;
        case PressTracker::Replay::PressAndRelease:
            PlayRightButton(true);
            PlayRightButton(false);
            break;
    }
    taken_ = false;
    if (stopping_ && !tracker_.AwaitsRelease()) Unhook();
}

LRESULT InputHookWin32::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case kReportMessage:
            if (mouse_) {
                Report(static_cast<std::uint32_t>(wParam),
                       static_cast<std::int32_t>(lParam & 0xFFFF), (lParam & kHeldFlag) != 0);
            }
            return 0;
        case kUnhookMessage:
            if (stopping_ && !tracker_.AwaitsRelease()) Unhook();
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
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
        if ((key.flags & LLKHF_INJECTED) != 0 && g_active->onInjected) g_active->onInjected();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace lusaflex::platform::win32
