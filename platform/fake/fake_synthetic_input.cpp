#include "platform/fake/fake_synthetic_input.h"

#include <string_view>

namespace lusaflex::platform::fake {
namespace {

std::string_view Name(Key key) {
    switch (key) {
        case Key::Control:
            return "Control";
        case Key::Shift:
            return "Shift";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        case Key::CopyLetter:
            return "CopyLetter";
    }
    return "?";
}

}  // namespace

void FakeSyntheticInput::KeyDown(Key key) { Record("KeyDown", Name(key)); }

void FakeSyntheticInput::KeyUp(Key key) { Record("KeyUp", Name(key)); }

void FakeSyntheticInput::ClickLeftButton() { Record("ClickLeftButton"); }

}  // namespace lusaflex::platform::fake
