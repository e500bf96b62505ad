#include "capture/word_capture.h"

#include <utility>

#include "capture/terminal_windows.h"
#include "capture/window_restore.h"
#include "platform/failure.h"

namespace lusaflex::capture {
namespace {

using platform::Attempt;
using platform::Held;
using platform::Key;
using platform::Pressed;

}  // namespace

bool IsCaptureGesture(const platform::InputPress& press) {
    return press.held == (Held::Control | Held::RightButton) &&
           (press.pressed == Pressed::RightButton || press.pressed == Pressed::Key);
}

WordCapture::WordCapture(const platform::MainWindowControls& controls,
                         const platform::Services& services, CaptureState& state,
                         std::function<void()> lookUpVerb)
    : controls_(controls), services_(services), state_(state), lookUpVerb_(std::move(lookUpVerb)) {}

void WordCapture::OnInputHookPress(const platform::InputPress& press) {
    if (!IsCaptureGesture(press)) {
        captureBusy = false;
        return;
    }
    try {
        RunSequence();
    } catch (const std::exception&) {
        // A key this sequence pressed would stay down for every other program.
        ReleaseHeldKeys();
        // The gesture stays off until the user switches it on again.
        Attempt([&] { controls_.inputHook.StopHook(); });
        Attempt([&] { services_.dialogs.Beep(); });
    }
}

void WordCapture::RunSequence() {
    held_.clear();
    controls_.inputHook.TakeEvent();
    captureBusy = true;

    // A terminal selects with the mouse only, and CTRL+C there interrupts the
    // running program: send it nothing at all.
    if (IsTerminalWindowClass(services_.windowManager.WindowClassUnderPointer())) {
        captureBusy = false;
        services_.dialogs.Beep();
        return;
    }

    KeyUp(Key::Control);  // the user still holds it
    services_.input.ClickLeftButton();
    KeyDown(Key::Control);
    PressKey(Key::Left);
    KeyDown(Key::Shift);
    PressKey(Key::Right);
    KeyUp(Key::Shift);

    services_.clipboard.Clear();

    KeyDown(Key::Control);
    PressKey(Key::CopyLetter);
    KeyUp(Key::Control);

    RestoreMainWindow(controls_, services_.windowManager);
    captureBusy = false;
    state_.capturePending = true;
}

void WordCapture::KeyDown(Key key) {
    services_.input.KeyDown(key);
    std::erase(held_, key);
    held_.push_back(key);
}

void WordCapture::KeyUp(Key key) {
    services_.input.KeyUp(key);
    std::erase(held_, key);
}

void WordCapture::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void WordCapture::ReleaseHeldKeys() {
    while (!held_.empty()) {
        const Key key = held_.back();
        held_.pop_back();
        Attempt([&] { services_.input.KeyUp(key); });
    }
}

void WordCapture::OnCaptureTimer() {
    if (captureBusy) return;
    if (!state_.capturePending) return;
    bool empty = true;
    if (!Attempt([&] { empty = services_.clipboard.GetText().empty(); }) || empty) return;
    Attempt([&] { state_.CapturedText = services_.clipboard.GetText(); });
    Attempt([&] { controls_.searchEntry.SetText(state_.CapturedText); });
    state_.capturePending = false;
    Attempt(lookUpVerb_);
}

void WordCapture::OnCaptureToggle(std::int16_t) {
    controls_.form.Hide();
    const std::int16_t answer =
        services_.dialogs.MsgBox(kHookPrompt, platform::vbYesNo, kHookPromptTitle);
    if (answer == platform::vbYes) {
        controls_.inputHook.StopHook();
        controls_.inputHook.StartHook();
    } else if (answer == platform::vbNo) {
        controls_.inputHook.StopHook();
    }
}

}  // namespace lusaflex::capture
