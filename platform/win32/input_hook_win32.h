#pragma once
// The input-hook control: a low-level mouse hook that reports every button
// press on the desktop with its message number and MK_ key-state flags, and a
// low-level keyboard hook that keeps those flags' CTRL and SHIFT right (the
// asynchronous key state misses CTRL while our own window has the focus).
// Hooks carry no user data, so one instance at a time is reachable from them.
#include <cstdint>
#include <functional>

#include "platform/input_hook.h"
#include "platform/win32/press_tracker.h"
#include "platform/win32/win32_api.h"

namespace lusaflex::win32 {

class InputHookWin32 final : public platform::InputHook {
public:
    InputHookWin32();
    ~InputHookWin32() override;

    // (unused, message, keyState, unused), called inside the hook, so that a
    // capture runs before the press reaches the application.
    std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> onInputMessage;

    void StartHook() override;
    void StopHook() override;
    void TakeEvent() override;

    bool Running() const { return mouse_ != nullptr; }

private:
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    bool OnMouse(WPARAM message, const MSLLHOOKSTRUCT& event);

    HHOOK mouse_ = nullptr;
    HHOOK keyboard_ = nullptr;
    PressTracker tracker_;
    bool taken_ = false;  // TakeEvent during the report of this press
};

}  // namespace lusaflex::win32
