#pragma once
// The synthetic input the program sends passes the system's queue and the
// low-level hooks before it goes to a window, and under Wine the window is
// chosen only when the application takes the input from its queue. Changes
// to our own windows asked for meanwhile wait until the hooks have seen all of
// it go by and the application has had a moment to take it, so that our
// window can neither come between the pointer and its target nor take the
// foreground (and with it the keys) from the application too soon.
#include <deque>
#include <functional>

#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {

class InputPlayback final : private MessageTarget {
  public:
    // The moment left to the application once the hooks have seen the input.
    static constexpr UINT kSettleMs = 60;
    // The longest wait, for input the hooks never see (none installed).
    static constexpr UINT kLongestWaitMs = 500;

    InputPlayback();
    ~InputPlayback() override;
    InputPlayback(const InputPlayback&) = delete;
    InputPlayback& operator=(const InputPlayback&) = delete;

    // One key or button transition sent.
    void Sent();
    // One synthetic transition seen by the hooks.
    void Seen();
    // Runs change once everything sent so far has been played; at once when nothing waits.
    void WhenPlayed(std::function<void()> change);
    bool Idle() const { return outstanding_ == 0 && !settling_ && changes_.empty(); }

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void RunChanges();

    HWND hwnd_ = nullptr;
    int outstanding_ = 0;
    bool settling_ = false;
    std::deque<std::function<void()>> changes_;
};

}  // namespace lusaflex::platform::win32
