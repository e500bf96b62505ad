#pragma once
// The input-hook control (inputHook): reports every mouse press made anywhere
// on the desktop while it runs, with the keys and buttons held at that moment.
#include <cstdint>

namespace lusaflex::platform {

enum class Pressed : std::uint8_t { LeftButton, RightButton, MiddleButton, Key };

// A set: what is down once the press is made, the pressed button included.
enum class Held : std::uint8_t {
    Nothing = 0,
    Control = 1 << 0,
    Shift = 1 << 1,
    LeftButton = 1 << 2,
    RightButton = 1 << 3,
    MiddleButton = 1 << 4,
};

constexpr Held operator|(Held a, Held b) {
    return static_cast<Held>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Held& operator|=(Held& a, Held b) { return a = a | b; }

struct InputPress {
    Pressed pressed;
    Held held;
    bool operator==(const InputPress&) const = default;
};

class InputHook {
  public:
    InputHook() = default;
    InputHook(const InputHook&) = delete;
    InputHook& operator=(const InputHook&) = delete;
    virtual ~InputHook() = default;

    // From now on every press anywhere is reported.
    virtual void StartHook() = 0;
    // No report any more; harmless when the hook is not running.
    virtual void StopHook() = 0;
    // Keeps the press being reported (and its release) from the application
    // under the pointer. Called first when a press is taken as a capture gesture.
    virtual void TakeEvent() = 0;
};

}  // namespace lusaflex::platform
