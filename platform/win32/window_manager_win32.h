#pragma once
// The window manager's side on Win32: the topmost band through SetWindowPos,
// which waits for the synthetic input sent before it to reach its target; the
// drag as the system's own move of a caption press; the class of the
// top-level window under the pointer.
#include "platform/win32/input_playback.h"
#include "platform/win32/user32_calls.h"
#include "platform/window_manager.h"

namespace lusaflex::platform::win32 {

class WindowManagerWin32 final : public platform::WindowManager {
  public:
    WindowManagerWin32(User32Calls& user32, InputPlayback& playback)
        : user32_(user32), playback_(playback) {}

    void KeepOnTop(const platform::Form& window) override;
    void BeginDrag(const platform::Form& window) override;
    std::string WindowClassUnderPointer() override;

  private:
    User32Calls& user32_;
    InputPlayback& playback_;
};

}  // namespace lusaflex::platform::win32
