#pragma once
// The input-hook control: a low-level mouse hook that reports every button
// press on the desktop with the keys and buttons held, and a low-level
// keyboard hook that keeps CTRL and SHIFT among them right (the asynchronous
// key state misses CTRL while our own window has the focus).
// Reports reach the handler through the message loop, after the hook has
// returned: a hook must answer at once, and the handler may wait (for the
// clipboard). A press that may be a gesture is held back meanwhile.
// Hooks carry no user data, so one instance at a time is reachable from them.
#include <cstdint>
#include <functional>

#include "platform/input_hook.h"
#include "platform/win32/press_tracker.h"
#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {

class InputHookWin32 final : public platform::InputHook, private MessageTarget {
  public:
    InputHookWin32();
    ~InputHookWin32() override;
    InputHookWin32(const InputHookWin32&) = delete;
    InputHookWin32& operator=(const InputHookWin32&) = delete;

    // Every press the user makes.
    std::function<void(const platform::InputPress&)> onPress;
    // A synthetic key or button transition has gone by the hooks.
    std::function<void()> onInjected;

    void StartHook() override;
    // No press is reported any more; the hooks stay only until the release of
    // a press already taken has been kept from the application.
    void StopHook() override;
    void TakeEvent() override;

    bool Running() const { return mouse_ != nullptr && !stopping_; }

  private:
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // true: kept from the application.
    bool OnMouse(WPARAM message, const MSLLHOOKSTRUCT& event);
    void Report(std::uint32_t message, std::int32_t keyState, bool held);
    void Unhook();

    HWND hwnd_ = nullptr;  // receives the reports, out of the hook
    HHOOK mouse_ = nullptr;
    HHOOK keyboard_ = nullptr;
    PressTracker tracker_;
    bool taken_ = false;     // TakeEvent during the report of this press
    bool stopping_ = false;  // stopped, waiting for a taken press's release
};

}  // namespace lusaflex::platform::win32
