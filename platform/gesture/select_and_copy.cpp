#include "platform/gesture/select_and_copy.h"

#include <algorithm>

#include "platform/failure.h"

namespace lusaflex::platform::gesture {

SelectAndCopy::SelectAndCopy(SyntheticInput& input, Clipboard& clipboard)
    : input_(input), clipboard_(clipboard) {}

void SelectAndCopy::BeginFetch() {
    held_.clear();
    try {
        Play();
    } catch (const std::exception&) {
        // A key this sequence pressed would stay down for every other program.
        ReleaseHeldKeys();
        throw;
    }
}

void SelectAndCopy::Play() {
    KeyUp(Key::Control);  // the user still holds it
    input_.ClickLeftButton();
    KeyDown(Key::Control);
    PressKey(Key::Left);
    KeyDown(Key::Shift);
    PressKey(Key::Right);
    KeyUp(Key::Shift);

    // The old content goes before the copy, so that only the new one counts.
    clipboard_.Clear();

    KeyDown(Key::Control);
    PressKey(Key::CopyLetter);
    KeyUp(Key::Control);
}

std::string SelectAndCopy::Text() { return clipboard_.GetText(); }

void SelectAndCopy::KeyDown(Key key) {
    input_.KeyDown(key);
    std::erase(held_, key);
    held_.push_back(key);
}

void SelectAndCopy::KeyUp(Key key) {
    input_.KeyUp(key);
    std::erase(held_, key);
}

void SelectAndCopy::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void SelectAndCopy::ReleaseHeldKeys() {
    while (!held_.empty()) {
        const Key key = held_.back();
        held_.pop_back();
        Attempt([&] { input_.KeyUp(key); });
    }
}

}  // namespace lusaflex::platform::gesture
