#pragma once
// The input-hook control (inputHook) on X11: a passive grab of CTRL + right
// button on the root window, in every combination of SHIFT and the lock
// modifiers (NumLock, CapsLock, ScrollLock), so that the press reaches us
// whatever lights are on. The grab freezes the pointer at the press; the
// handler runs at once on the UI thread, and then the press either goes on to
// the application under the pointer or, when taken, is kept from it together
// with its release.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input_hook.h"
#include "platform/x11/x11_connection.h"

namespace lusaflex::platform::x11 {

class InputHookX11 final : public InputHook {
  public:
    // onPress: every press of the gesture's button the grab reports.
    InputHookX11(X11Connection& x11, std::function<void(const InputPress&)> onPress);
    ~InputHookX11() override;

    void StartHook() override;
    void StopHook() override;
    void TakeEvent() override;

    bool Running() const { return running_; }
    // True from a taken press until its release.
    bool HoldingTakenPress() const { return holding_; }
    // Runs once the taken press has been released (at once when none is held).
    void WhenReleased(std::function<void()> then);

    // What is held at a press of X button `button` with the event's `state`.
    static Held HeldAt(unsigned int state, unsigned int button);

  private:
    void OnEvent(const union _XEvent& event);
    void Release();
    std::vector<unsigned int> ModifierVariants() const;

    X11Connection& x11_;
    std::function<void(const InputPress&)> onPress_;
    bool running_ = false;
    bool inPress_ = false;
    bool taken_ = false;
    bool holding_ = false;
    std::vector<std::function<void()>> afterRelease_;
    QTimer releaseGuard_;
};

}  // namespace lusaflex::platform::x11
