#include "capture/word_capture.h"

#include <utility>

#include "capture/terminal_windows.h"
#include "platform/failure.h"

namespace lusaflex::capture {
namespace {

using platform::Attempt;
using platform::FetchStart;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string FirstWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return std::string(text.substr(start, end - start));
}

WordCapture::WordCapture(const platform::MainWindowControls& controls,
                         const platform::Services& services, CaptureState& state,
                         std::function<void()> lookUpVerb, std::function<void()> restoreWindow)
    : controls_(controls),
      services_(services),
      state_(state),
      lookUpVerb_(std::move(lookUpVerb)),
      restoreWindow_(std::move(restoreWindow)) {}

void WordCapture::OnNonCapturePress() { captureBusy = false; }

void WordCapture::OnCaptureRequested(platform::WordSource& source) {
    try {
        RunCapture(source);
    } catch (const std::exception&) {
        // The trigger stays off until the user switches it on again.
        Attempt([&] { controls_.captureTrigger.Stop(); });
        Attempt([&] { services_.dialogs.Beep(); });
    }
}

void WordCapture::RunCapture(platform::WordSource& source) {
    captureBusy = true;

    // A terminal selects with the mouse only, and CTRL+C there interrupts the
    // running program: a source that types sends it nothing at all.
    if (source.TypesIntoApplication() &&
        IsTerminalWindowClass(services_.windowManager.WindowClassUnderPointer())) {
        captureBusy = false;
        services_.dialogs.Beep();
        return;
    }

    const FetchStart start = source.BeginFetch();
    captureBusy = false;
    state_.capturePending = true;
    pendingSource_ = &source;
    windowAway_ = true;
    if (start == FetchStart::AwaitingApplication) {
        // The application takes its input only when it gets to it; were our
        // window to take the foreground first, the keys would go with it.
        awaySince_ = services_.clock.SecondsSinceMidnight();
        return;
    }
    if (start == FetchStart::WordRead) PickUp();
    BringWindowBack();
}

void WordCapture::OnCaptureWordArrived() {
    if (captureBusy) return;
    if (PickUp()) BringWindowBack();
}

void WordCapture::OnCaptureTimer() {
    if (captureBusy) return;
    if (PickUp() || (windowAway_ && AnswerBoundPassed())) BringWindowBack();
}

bool WordCapture::PickUp() {
    if (!state_.capturePending || pendingSource_ == nullptr) return false;
    platform::WordSource& source = *pendingSource_;
    bool empty = true;
    if (!Attempt([&] { empty = source.Text().empty(); }) || empty) return false;
    Attempt([&] {
        // A copy made by selecting one word goes in as copied; a selection
        // may be a whole paragraph, of which the first word is meant.
        std::string text = source.Text();
        state_.CapturedText = source.TypesIntoApplication() ? std::move(text) : FirstWord(text);
    });
    Attempt([&] { controls_.searchEntry.SetText(state_.CapturedText); });
    state_.capturePending = false;
    Attempt(lookUpVerb_);
    return true;
}

void WordCapture::BringWindowBack() {
    if (!windowAway_) return;
    windowAway_ = false;
    try {
        restoreWindow_();
    } catch (const std::exception&) {
        // As any failed capture: the trigger goes off, and the pick-up waits
        // for the next press.
        captureBusy = true;
        Attempt([&] { controls_.captureTrigger.Stop(); });
        Attempt([&] { services_.dialogs.Beep(); });
    }
}

bool WordCapture::AnswerBoundPassed() {
    float now = awaySince_ + kAnswerBoundSeconds;  // a clock that fails ends the wait
    Attempt([&] { now = services_.clock.SecondsSinceMidnight(); });
    float waited = now - awaySince_;
    if (waited < 0) waited += platform::kSecondsPerDay;  // past midnight
    return waited >= kAnswerBoundSeconds;
}

void WordCapture::OnCaptureToggle() {
    controls_.form.Hide();
    const std::int16_t answer =
        services_.dialogs.MsgBox(kHookPrompt, platform::vbYesNo, kHookPromptTitle);
    if (answer == platform::vbYes) {
        controls_.captureTrigger.Stop();
        StartTrigger();
    } else if (answer == platform::vbNo) {
        controls_.captureTrigger.Stop();
    }
}

void WordCapture::StartTrigger() {
    using platform::TriggerStart;
    TriggerStart started = controls_.captureTrigger.Start();
    if (started == TriggerStart::CanAddBinding) {
        const bool add = services_.dialogs.MsgBox(kAddBindingPrompt, platform::vbYesNo,
                                                  kAddBindingTitle) == platform::vbYes;
        started = add && controls_.captureTrigger.AddBinding() ? TriggerStart::Listening
                                                               : TriggerStart::NeedsBinding;
    }
    if (started == TriggerStart::NeedsBinding && !bindingHelpShown_) {
        bindingHelpShown_ = true;
        services_.dialogs.MsgBox(kBindingHelp, platform::vbOKOnly, kAddBindingTitle);
    }
}

}  // namespace lusaflex::capture
