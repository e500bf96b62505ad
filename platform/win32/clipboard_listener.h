#pragma once
// Hears that the clipboard's content changed, by any program, while someone
// listens: the system's clipboard-format listener on a message-only window,
// or, where the system refuses one, its sequence number read every few
// milliseconds.
#include <cstdint>
#include <functional>

#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {

class ClipboardListener final : private MessageTarget {
  public:
    static constexpr UINT kPollMs = 20;

    ClipboardListener();
    ~ClipboardListener() override;
    ClipboardListener(const ClipboardListener&) = delete;
    ClipboardListener& operator=(const ClipboardListener&) = delete;

    // From now on changed is called after each change; empty: no more calls.
    void Listen(std::function<void()> changed);

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Stop();
    void Changed();

    HWND hwnd_ = nullptr;
    bool registered_ = false;
    bool polling_ = false;
    DWORD lastSequence_ = 0;
    std::function<void()> changed_;
};

}  // namespace lusaflex::platform::win32
