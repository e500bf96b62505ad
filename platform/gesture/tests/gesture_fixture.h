#pragma once
// The core's capture driven by the shared gesture over a fake desktop, wired
// as a back end wires them: the hook's presses go through GestureTrigger, the
// word comes from SelectAndCopy, and the core's trigger is the gesture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "capture/word_capture.h"
#include "platform/fake/fake_desktop.h"
#include "platform/gesture/gesture_trigger.h"
#include "platform/gesture/select_and_copy.h"
#include "ui/window_restore.h"

namespace lusaflex::platform::gesture::testing {

using fake::kCaptureGesture;

class GestureCapture {
  public:
    GestureCapture(
        fake::FakeDesktop& d, capture::CaptureState& s, std::function<void()> lookUpVerb = [] {})
        : selectAndCopy(d.input, d.clipboard, [this] { capture.OnCaptureWordArrived(); }),
          trigger(d.inputHook, selectAndCopy,
                  {.captureRequested = [this](WordSource& w) { capture.OnCaptureRequested(w); },
                   .nonCapturePress = [this] { capture.OnNonCapturePress(); }}),
          capture(Controls(d), d.services(), s, std::move(lookUpVerb),
                  [this, &d] { ui::RestoreMainWindow(Controls(d), d.windowManager); }) {}

    // A press as the hook reports it.
    void Press(const InputPress& press) { trigger.OnPress(press); }

    SelectAndCopy selectAndCopy;
    GestureTrigger trigger;
    capture::WordCapture capture;

  private:
    MainWindowControls Controls(fake::FakeDesktop& d) {
        const MainWindowControls c = d.controls();
        return {c.form,       c.titleStrip,  c.resultPane, c.searchButton, c.menuButton,
                c.hideButton, c.searchEntry, c.scrollBar,  trigger,        c.trayIcon};
    }
};

class GestureTest : public ::testing::Test {
  protected:
    GestureTest() {
        desktop.form.visible = true;
        desktop.inputHook.running = true;
    }

    // The calls since the last ClearLog, in order.
    const std::vector<std::string>& calls() const { return desktop.log.calls(); }
    void ClearLog() { desktop.log.Clear(); }
    void Press(const InputPress& press) { gesture.Press(press); }

    fake::FakeDesktop desktop;
    capture::CaptureState state;
    GestureCapture gesture{desktop, state, [this] {
                               desktop.log.Add("LookUpVerb(" + desktop.searchEntry.Text() + ")");
                           }};
    capture::WordCapture& capture = gesture.capture;
};

}  // namespace lusaflex::platform::gesture::testing
