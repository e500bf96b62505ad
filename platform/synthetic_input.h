#pragma once
// Key and button transitions sent to the application that has the input, as
// if the user made them: the capture's click into a word and its keys.
#include <cstdint>

namespace lusaflex::platform {

// Control and Shift stand for either key of the pair. CopyLetter is the key
// that types "c" on the keyboard layout in use, wherever it lies: with
// Control it copies.
enum class Key : std::uint8_t { Control, Shift, Left, Right, CopyLetter };

class SyntheticInput {
  public:
    SyntheticInput() = default;
    SyntheticInput(const SyntheticInput&) = delete;
    SyntheticInput& operator=(const SyntheticInput&) = delete;
    virtual ~SyntheticInput() = default;

    virtual void KeyDown(Key key) = 0;
    // Up of Control lets go of whichever CTRL the user holds, or a click sent
    // next would arrive as CTRL+click.
    virtual void KeyUp(Key key) = 0;
    // Press and release of the left button where the pointer is.
    virtual void ClickLeftButton() = 0;
};

}  // namespace lusaflex::platform
