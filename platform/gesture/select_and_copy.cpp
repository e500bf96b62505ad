#include "platform/gesture/select_and_copy.h"

#include <algorithm>
#include <utility>

#include "platform/failure.h"

namespace lusaflex::platform::gesture {

SelectAndCopy::SelectAndCopy(SyntheticInput& input, Clipboard& clipboard,
                             std::function<void()> wordArrived)
    : input_(input), clipboard_(clipboard), wordArrived_(std::move(wordArrived)) {}

FetchStart SelectAndCopy::BeginFetch() {
    held_.clear();
    // Heard only while a copy is awaited: nothing else of the clipboard is ours to follow.
    clipboard_.OnChange([this] { OnClipboardChange(); });
    try {
        Play();
    } catch (const std::exception&) {
        Attempt([&] { clipboard_.OnChange({}); });
        // A key this sequence pressed would stay down for every other program.
        ReleaseHeldKeys();
        throw;
    }
    return FetchStart::AwaitingApplication;
}

void SelectAndCopy::OnClipboardChange() {
    // Our own emptying is a change too; the copy is the first that brings
    // text, and taking it ends the listening.
    bool arrived = false;
    Attempt([&] { arrived = !Text().empty(); });
    if (arrived && wordArrived_) wordArrived_();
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

std::string SelectAndCopy::Text() {
    std::string text = clipboard_.GetText();
    // Taken, perhaps by a tick whose read the system's word came too late
    // for: no other program's copy is this capture's business any more.
    if (!text.empty()) Attempt([&] { clipboard_.OnChange({}); });
    return text;
}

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
