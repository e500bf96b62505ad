#pragma once
// Windows virtual keys and characters as keys of the X keyboard map: the
// keysym a virtual key stands for, and the keycode of the current layout that
// types it (the "scan code" on this side).
#include <cstdint>
#include <optional>

struct _XDisplay;

namespace lusaflex::platform::qt {

// The keysym of a virtual key, or 0 for one this program has no use for.
unsigned long KeysymForVirtualKey(std::uint8_t vk);
// The virtual key that types a character (letters and digits), if any.
std::optional<std::uint8_t> VirtualKeyForChar(char ch);

class KeyboardMap {
public:
    explicit KeyboardMap(_XDisplay* display) : display_(display) {}

    // 0 when the layout has no key for it.
    std::uint8_t KeycodeForVirtualKey(std::uint8_t vk) const;
    std::uint8_t KeycodeForChar(char ch) const;
    // Whether the character needs SHIFT on its key.
    bool NeedsShift(char ch) const;

private:
    _XDisplay* display_;
};

}  // namespace lusaflex::platform::qt
