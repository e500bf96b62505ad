#pragma once
// What the low-level hooks have seen of the buttons and of CTRL and SHIFT,
// and which button messages the input hook reports or keeps from the
// application: a press taken as a gesture is kept away with its release.
#include <cstdint>

namespace lusaflex::win32 {

class PressTracker {
public:
    enum class Verdict { Pass, Report, Keep };

    // The state at the moment the hooks are installed.
    void Reset(bool ctrl, bool shift, bool left, bool right, bool middle);
    void OnKey(std::uint32_t vk, bool down);
    // A button message (WM_xBUTTONDOWN/UP). Report: a user's press to hand on;
    // Keep: the release of a taken press; Pass: anything else.
    Verdict OnButton(std::uint32_t message, bool injected);
    // The press last reported was taken: its release will be kept too.
    void Taken(std::uint32_t press);
    // MK_ flags of the buttons and keys held now.
    std::int32_t KeyState() const;

private:
    bool ctrl_ = false, shift_ = false;
    bool left_ = false, right_ = false, middle_ = false;
    std::uint32_t keepRelease_ = 0;
};

}  // namespace lusaflex::win32
