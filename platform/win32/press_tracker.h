#pragma once
// What the low-level hooks have seen of the buttons and of CTRL and SHIFT,
// and which button messages the input hook reports, holds or keeps from the
// application. A right press with CTRL held may be a gesture: it is held back
// (with its release, should that come first) until the handler, which runs
// after the hook has returned, has said whether it takes it; a taken press is
// kept away with its release, any other is played again.
#include <cstdint>
#include <optional>

#include "platform/input_hook.h"

namespace lusaflex::platform::win32 {

class PressTracker {
  public:
    // Pass: to the application; Report: a user's press, passed and reported;
    // Hold: a user's press, kept back and reported; Keep: kept from the application.
    enum class Verdict { Pass, Report, Hold, Keep };
    // What is played again of a held press that was not taken.
    enum class Replay { Nothing, Press, PressAndRelease };

    // The state at the moment the hooks are installed.
    void Reset(bool ctrl, bool shift, bool left, bool right, bool middle);
    void OnKey(std::uint32_t vk, bool down);
    // A button message (WM_xBUTTONDOWN/UP).
    Verdict OnButton(std::uint32_t message, bool injected);
    // The handler's answer about the held press.
    Replay Decide(bool taken);
    // A held press still undecided, or the release of a taken one still to come.
    bool AwaitsRelease() const { return held_ != 0 || keepRelease_ != 0; }
    // MK_ flags of the buttons and keys held now.
    std::int32_t KeyState() const;

  private:
    bool ctrl_ = false, shift_ = false;
    bool left_ = false, right_ = false, middle_ = false;
    std::uint32_t held_ = 0;  // the press held back, 0 when none
    bool heldReleased_ = false;
    std::uint32_t keepRelease_ = 0;
};

// The press a reported button message (WM_xBUTTONDOWN) stands for, with the
// MK_ flags held at it; nothing for any other message.
std::optional<platform::InputPress> ReportedPress(std::uint32_t message, std::int32_t keyState);

}  // namespace lusaflex::platform::win32
