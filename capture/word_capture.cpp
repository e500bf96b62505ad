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

void WordCapture::hook20001_InputMessage(const platform::InputPress& press) {
    if (!IsCaptureGesture(press)) {
        CaptureBusy = 0;
        return;
    }
    try {
        RunSequence();
    } catch (const std::exception&) {
        // A key this sequence pressed would stay down for every other program.
        ReleaseHeldKeys();
        // The gesture stays off until the user switches it on again.
        Attempt([&] { controls_.hook20001.StopHook(); });
        Attempt([&] { services_.dialogs.Beep(); });
    }
}

void WordCapture::RunSequence() {
    held_.clear();
    controls_.hook20001.TakeEvent();
    CaptureBusy = 1;

    // A terminal selects with the mouse only, and CTRL+C there interrupts the
    // running program: send it nothing at all.
    if (IsTerminalWindowClass(services_.windowManager.WindowClassUnderPointer())) {
        CaptureBusy = 0;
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
    CaptureBusy = 0;
    state_.CapturePending = 1;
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

void WordCapture::Timer1_Timer() {
    if (CaptureBusy == 1) return;
    if (state_.CapturePending == 0) return;
    bool empty = true;
    if (!Attempt([&] { empty = services_.clipboard.GetText().empty(); }) || empty) return;
    Attempt([&] { state_.CapturedText = services_.clipboard.GetText(); });
    Attempt([&] { controls_.Text1.SetText(state_.CapturedText); });
    state_.CapturePending = 0;
    Attempt(lookUpVerb_);
}

void WordCapture::atal_Click(std::int16_t) {
    controls_.form.Hide();
    const std::int16_t answer =
        services_.dialogs.MsgBox(kHookPrompt, platform::vbYesNo, kHookPromptTitle);
    if (answer == platform::vbYes) {
        controls_.hook20001.StopHook();
        controls_.hook20001.StartHook();
    } else if (answer == platform::vbNo) {
        controls_.hook20001.StopHook();
    }
}

}  // namespace lusaflex::capture
