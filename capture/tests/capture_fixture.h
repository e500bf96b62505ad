#pragma once
// The capture library over a fake desktop, with a lookup that only logs.
#include <gtest/gtest.h>

#include <functional>

#include "capture/word_capture.h"
#include "platform/failure.h"
#include "platform/fake/fake_desktop.h"

namespace lusaflex::capture::testing {

// The main window's restore, the UI's own: logged, and failing while *fails
// as a step of it would.
inline std::function<void()> RestoreLogged(platform::fake::CallLog& log, const bool* fails) {
    return [&log, fails] {
        log.Add("restoreWindow");
        if (*fails) throw platform::PlatformError("the window cannot be shown");
    };
}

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
    bool restoreFails = false;
    WordCapture capture{
        desktop.controls(), desktop.services(), state,
        [this] { desktop.log.Add("LookUpVerb(" + desktop.searchEntry.Text() + ")"); },
        RestoreLogged(desktop.log, &restoreFails)};
};

}  // namespace lusaflex::capture::testing
