#pragma once
// The capture library over a fake desktop, with a lookup that only logs.
#include <gtest/gtest.h>

#include "capture/word_capture.h"
#include "platform/fake/fake_desktop.h"

namespace lusaflex::capture::testing {

class CaptureTest : public ::testing::Test {
  protected:
    CaptureTest() {
        desktop.form.visible = true;
        desktop.captureTrigger.running = true;
    }

    // The calls since the last ClearLog, in order.
    const std::vector<std::string>& calls() const { return desktop.log.calls(); }
    void ClearLog() { desktop.log.Clear(); }

    platform::fake::FakeDesktop desktop;
    // A source that reads what the user selected: it types nothing.
    platform::fake::FakeWordSource selection{desktop.log, false};
    CaptureState state;
    WordCapture capture{desktop.controls(), desktop.services(), state, [this] {
                            desktop.log.Add("LookUpVerb(" + desktop.searchEntry.Text() + ")");
                        }};
};

}  // namespace lusaflex::capture::testing
