#include "platform/gesture/gesture_trigger.h"

#include <utility>

#include "platform/failure.h"

namespace lusaflex::platform::gesture {

bool IsCaptureGesture(const InputPress& press) {
    return press.held == (Held::Control | Held::RightButton) &&
           (press.pressed == Pressed::RightButton || press.pressed == Pressed::Key);
}

GestureTrigger::GestureTrigger(InputHook& hook, WordSource& source, Reports reports)
    : hook_(hook), source_(source), reports_(std::move(reports)) {}

TriggerStart GestureTrigger::Start() {
    hook_.StartHook();
    return TriggerStart::Listening;
}

void GestureTrigger::Stop() { hook_.StopHook(); }

void GestureTrigger::OnPress(const InputPress& press) {
    if (!IsCaptureGesture(press)) {
        if (reports_.nonCapturePress) reports_.nonCapturePress();
        return;
    }
    // A press that cannot be kept from the application would open its menu
    // under the selection: then no capture, and the gesture goes off.
    if (!Attempt([&] { hook_.TakeEvent(); })) {
        Attempt([&] { hook_.StopHook(); });
        return;
    }
    if (reports_.captureRequested) reports_.captureRequested(source_);
}

}  // namespace lusaflex::platform::gesture
