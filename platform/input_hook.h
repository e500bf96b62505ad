#pragma once
// The input-hook control (hook20001): reports mouse presses made anywhere on the
// desktop as hook20001_InputMessage(unused, message, keyState, unused), with the
// Windows message number and MK_ key-state flags.
#include <cstdint>

namespace lusaflex::platform {

inline constexpr std::int32_t WM_KEYDOWN = 0x0100;
inline constexpr std::int32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::int32_t MK_LBUTTON = 0x0001;
inline constexpr std::int32_t MK_RBUTTON = 0x0002;
inline constexpr std::int32_t MK_SHIFT = 0x0004;
inline constexpr std::int32_t MK_CONTROL = 0x0008;
inline constexpr std::int32_t MK_MBUTTON = 0x0010;

class InputHook {
public:
    InputHook() = default;
    InputHook(const InputHook&) = delete;
    InputHook& operator=(const InputHook&) = delete;
    virtual ~InputHook() = default;

    // From now on every press anywhere raises InputMessage.
    virtual void StartHook() = 0;
    // No InputMessage any more; harmless when the hook is not running.
    virtual void StopHook() = 0;
    // Keeps the press being reported (and its release) from the application
    // under the pointer. Called first when a press is taken as a capture gesture.
    virtual void TakeEvent() = 0;
};

}  // namespace lusaflex::platform
