#pragma once
// The CTRL + right click gesture as the capture's trigger, over an input hook
// that reports presses made anywhere on the desktop (X11 and Win32).
#include <functional>

#include "platform/capture_trigger.h"
#include "platform/input_hook.h"
#include "platform/word_source.h"

namespace lusaflex::platform::gesture {

// A press of the right button (or a key) with CTRL and that button held,
// and no other button or SHIFT.
bool IsCaptureGesture(const InputPress& press);

class GestureTrigger final : public CaptureTrigger {
  public:
    struct Reports {
        // A gesture: a capture of source's word is asked for.
        std::function<void(WordSource&)> captureRequested;
        // Any other press the hook reported.
        std::function<void()> nonCapturePress;
    };

    // source: where a gesture's word comes from (the select-and-copy).
    GestureTrigger(InputHook& hook, WordSource& source, Reports reports);

    TriggerStart Start() override;
    void Stop() override;

    // Each press the hook reports. A gesture's press is taken from the
    // application under the pointer before the capture is asked for.
    void OnPress(const InputPress& press);

  private:
    InputHook& hook_;
    WordSource& source_;
    Reports reports_;
};

}  // namespace lusaflex::platform::gesture
