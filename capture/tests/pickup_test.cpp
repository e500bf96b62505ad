// The timer's pick-up of a captured word from the clipboard.
#include <functional>
#include <string>
#include <vector>

#include "capture_fixture.h"

namespace lusaflex::capture::testing {
namespace {

struct TickCase {
    const char* what;
    std::function<void(platform::fake::FakeDesktop&, CaptureState&, WordCapture&)> arrange;
    std::string expectedSearchEntry;  // searchEntry after the tick (it starts as "antes")
    bool expectedPending;
    int expectedLookups;
};

void Pending(CaptureState& s) { s.capturePending = true; }

const TickCase kTicks[] = {
    {"nothing waits", [](auto& d, auto&, auto&) { d.clipboard.text = "fazer"; }, "antes", 0, 0},
    {"a sequence is running",
     [](auto& d, auto& s, auto& w) {
         Pending(s);
         w.captureBusy = true;
         d.clipboard.text = "fazer";
     },
     "antes", 1, 0},
    {"the copy has not arrived yet", [](auto&, auto& s, auto&) { Pending(s); }, "antes", 1, 0},
    {"a word with the blank the selection takes along",
     [](auto& d, auto& s, auto&) {
         Pending(s);
         d.clipboard.text = "fizemos ";
     },
     "fizemos ", 0, 1},
    {"several words and line breaks, unchanged",
     [](auto& d, auto& s, auto&) {
         Pending(s);
         d.clipboard.text = "Casa  azul\r\ne verde\n";
     },
     "Casa  azul\r\ne verde\n", 0, 1},
    {"the clipboard cannot be opened",
     [](auto& d, auto& s, auto&) {
         Pending(s);
         d.clipboard.text = "fazer";
         d.clipboard.FailOn("GetText");
     },
     "antes", 1, 0},
    {"the second read fails: the last captured text is used",
     [](auto& d, auto& s, auto&) {
         Pending(s);
         s.CapturedText = "anterior";
         d.clipboard.text = "fazer";
         d.clipboard.FailOn("GetText", 1, 1);
     },
     "anterior", 0, 1},
    {"the entry refuses the text: the lookup still runs",
     [](auto& d, auto& s, auto&) {
         Pending(s);
         d.clipboard.text = "fazer";
         d.searchEntry.FailOn("Text=fazer");
     },
     "antes", 0, 1},
};

TEST(PickUp, EachTickTakesTheTextOnlyWhenACaptureWaitsAndTextIsThere) {
    for (const auto& c : kTicks) {
        SCOPED_TRACE(c.what);
        platform::fake::FakeDesktop d;
        d.searchEntry.SetText("antes");
        CaptureState s;
        int lookups = 0;
        std::string lookedUp;
        WordCapture w(d.controls(), d.services(), s, [&] {
            ++lookups;
            lookedUp = d.searchEntry.Text();
        });
        c.arrange(d, s, w);

        w.OnCaptureTimer();

        EXPECT_EQ(d.searchEntry.Text(), c.expectedSearchEntry);
        EXPECT_EQ(s.capturePending, c.expectedPending);
        EXPECT_EQ(lookups, c.expectedLookups);
        if (lookups > 0) {
            EXPECT_EQ(lookedUp, c.expectedSearchEntry) << "lookup after the entry is set";
        }
    }
}

TEST(PickUp, IdleTicksDoNotTouchTheClipboard) {
    platform::fake::FakeDesktop d;
    CaptureState s;
    WordCapture w(d.controls(), d.services(), s, [] {});
    d.clipboard.text = "fazer";
    for (int i = 0; i < 5; ++i) w.OnCaptureTimer();
    EXPECT_EQ(d.log.calls(), std::vector<std::string>{});
}

TEST_F(CaptureTest, WordCopiedLateIsPickedUpAtTheFirstTickThatFindsIt) {
    capture.OnInputHookPress(platform::fake::kCaptureGesture);
    capture.OnCaptureTimer();
    capture.OnCaptureTimer();
    EXPECT_TRUE(state.capturePending) << "still waiting, with no time limit";

    desktop.clipboard.text = "cantava ";  // the application copies at last
    ClearLog();
    capture.OnCaptureTimer();
    const std::vector<std::string> expected = {"Clipboard.GetText", "Clipboard.GetText",
                                               "searchEntry.Text=cantava ", "LookUpVerb(cantava )"};
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(state.CapturedText, "cantava ");
    EXPECT_EQ(desktop.clipboard.text, "cantava ") << "the clipboard is not emptied afterwards";

    ClearLog();
    capture.OnCaptureTimer();
    EXPECT_TRUE(calls().empty()) << "one pick-up per capture";
}

TEST_F(CaptureTest, AfterAFailedSequenceThePickUpStaysIdleUntilTheNextReport) {
    state.capturePending = true;
    desktop.clipboard.FailOn("Clear", 1);
    capture.OnInputHookPress(platform::fake::kCaptureGesture);
    desktop.clipboard.text = "fazer";
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "") << "busy after the failure";

    // Any later report resets the busy flag; a non-gesture one is enough.
    capture.OnInputHookPress({platform::Pressed::RightButton, platform::Held::RightButton});
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "fazer");
}

}  // namespace
}  // namespace lusaflex::capture::testing
