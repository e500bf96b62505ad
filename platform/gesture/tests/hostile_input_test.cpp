// The capture under hostile input: whatever the clipboard holds reaches the
// entry byte for byte, and a long random flood of gestures, other presses,
// ticks, copies heard and unheard and failing services keeps the two flags
// where the gesture, the word's arrival and the pick-up put them.
#include <random>
#include <string>
#include <vector>

#include "gesture_fixture.h"

namespace lusaflex::platform::gesture::testing {
namespace {

using namespace std::string_literals;

// Clipboard texts that a careless copy into the entry could alter: over three megabytes behind a
// word, embedded and all-zero bytes, a megabyte of spaces, a trailing CR LF, several non-Latin
// scripts, a run of raw escaped bytes and bare line breaks.
std::vector<std::string> HostileClipboards() {
    return {
        "fazer " + std::string(3u << 20, 'z'),
        "fa\0zer\0"s,
        std::string(4, '\0'),
        std::string(1u << 20, ' '),
        std::string(10000, 'a') + "\r\n",
        "γράφω писать 書く 😀",
        "\xC3\x28\xA0\xFF\xFE\xED\xA0\x80",
        "\r\n\r\n",
    };
}

// Each round starts a fresh capture and writes the clipboard without a change notice, so only the
// timer tick can pick the text up; whatever its length or bytes, the pick-up reads the clipboard
// exactly twice and looks the text up once.
TEST_F(GestureTest, WhateverTheClipboardHoldsReachesTheEntryUnchanged) {
    for (const std::string& text : HostileClipboards()) {
        // Only the first 16 bytes go into the trace, so a multi-megabyte text does not flood a
        // failure message.
        SCOPED_TRACE(text.substr(0, 16));
        Press(kCaptureGesture);
        ASSERT_TRUE(state.capturePending);
        desktop.clipboard.text = text;
        ClearLog();
        capture.OnCaptureTimer();
        EXPECT_EQ(desktop.searchEntry.Text(), text);
        EXPECT_EQ(state.CapturedText, text);
        EXPECT_FALSE(state.capturePending);
        EXPECT_EQ(desktop.log.Count("LookUpVerb(" + text + ")"), 1);
        EXPECT_EQ(desktop.log.Count("Clipboard.GetText"), 2);
    }
}

// One random step and what the flags must be after it.
class Flood {
  public:
    // Keeps its own model of the two flags, of which services fail and of whether the
    // select-and-copy still listens; each step drives the real objects, updates the model the same
    // way, then compares.
    Flood(fake::FakeDesktop& d, capture::CaptureState& s, GestureCapture& g)
        : d_(d), s_(s), g_(g), c_(g.capture) {}

    void Step(std::mt19937& random) {
        // Weighted draw: two in six press, one in six toggles a failure, one in six copies, two in
        // six tick.
        switch (random() % 6) {
            case 0:
            case 1:
                Press(random);
                break;
            case 2:
                Toggle(random);
                break;
            case 3:
                Copy(random);
                break;
            default:
                Tick();
        }
        // A failed ASSERT only returns from Step; the test loop checks HasFatalFailure to end the
        // flood at the first mismatch.
        ASSERT_EQ(c_.captureBusy, busy_);
        ASSERT_EQ(s_.capturePending, pending_);
    }
    int lookups() const { return lookups_; }

  private:
    static const std::vector<std::string>& Texts() {
        static const std::vector<std::string> texts = {"fazer ",   "fa\0zer"s, "γράφω",
                                                       "\xFF\xFE", "   ",      "a"};
        return texts;
    }

    void Press(std::mt19937& random) {
        using platform::Held;
        using platform::Pressed;
        static const Held held[] = {
            Held::Control | Held::RightButton, Held::Nothing, Held::RightButton,
            Held::Control | Held::RightButton | Held::Shift, static_cast<Held>(0xFF)};
        static const Pressed pressed[] = {Pressed::RightButton, Pressed::Key, Pressed::LeftButton,
                                          static_cast<Pressed>(0xFF)};
        const platform::InputPress press{pressed[random() % std::size(pressed)],
                                         held[random() % std::size(held)]};
        g_.Press(press);
        // Any report that is not the gesture clears busy; a gesture whose TakeEvent fails changes
        // nothing; one whose Clear fails leaves the capture busy and nothing listening, with
        // pending as it was; otherwise a capture starts, pending and listened for.
        if (!IsCaptureGesture(press)) {
            busy_ = false;
        } else if (takeFails_) {
            // Nothing was done yet: both flags as they were.
        } else if (clearFails_) {
            busy_ = true;
            listening_ = false;
        } else {
            busy_ = false;
            pending_ = true;
            listening_ = true;
        }
    }

    // Another program's copy; the system's word of it may get lost.
    void Copy(std::mt19937& random) {
        // One copy in three is empty, and half of all copies change the clipboard silently, as
        // when the system's notice is lost, so only a later Tick can find them.
        const std::string text = random() % 3 == 0 ? "" : Texts()[random() % Texts().size()];
        if (random() % 2 == 0) {
            d_.clipboard.text = text;
            return;
        }
        const int before = d_.log.Count("LookUpVerb(" + text + ")");
        d_.clipboard.PutText(text);
        // A notified copy counts only while listening, with GetText working and text non-empty;
        // the first such copy ends the listening even when busy or nothing is pending, so no later
        // copy is taken.
        if (!listening_ || getFails_ || text.empty()) return;
        listening_ = false;  // the source has its word
        if (busy_ || !pending_) return;
        pending_ = false;
        ++lookups_;
        EXPECT_EQ(d_.log.Count("LookUpVerb(" + text + ")"), before + 1);
        EXPECT_TRUE(d_.form.visible) << "the window comes back with the word";
    }

    void Toggle(std::mt19937& random) {
        // Flips the model's flag and makes the recorder fail or heal the method to match, keeping
        // model and fake in step.
        const auto flip = [&](fake::Recorder& r, const char* method, bool& failing) {
            failing = !failing;
            failing ? r.FailOn(method) : r.Heal(method);
        };
        switch (random() % 4) {
            case 0:
                flip(d_.inputHook, "TakeEvent", takeFails_);
                break;
            case 1:
                flip(d_.clipboard, "Clear", clearFails_);
                break;
            case 2:
                flip(d_.clipboard, "GetText", getFails_);
                break;
            default:
                flip(d_.inputHook, "StopHook", stopFails_);
        }
    }

    // The clipboard is read before the tick; the pick-up happens only when not busy, pending,
    // GetText working and the text non-empty, and then the entry must hold exactly that text.
    void Tick() {
        const std::string text = d_.clipboard.text;
        const int before = d_.log.Count("LookUpVerb(" + text + ")");
        c_.OnCaptureTimer();
        if (busy_ || !pending_ || getFails_ || text.empty()) return;
        pending_ = false;
        ++lookups_;
        EXPECT_EQ(d_.searchEntry.Text(), text);
        EXPECT_EQ(d_.log.Count("LookUpVerb(" + text + ")"), before + 1);
    }

    fake::FakeDesktop& d_;
    capture::CaptureState& s_;
    GestureCapture& g_;
    capture::WordCapture& c_;
    std::int32_t busy_ = false;
    std::int16_t pending_ = false;
    bool takeFails_ = false, clearFails_ = false, getFails_ = false, stopFails_ = false;
    // The select-and-copy waits for its copy.
    bool listening_ = false;
    int lookups_ = 0;
};

TEST_F(GestureTest, AFloodOfPressesTicksAndFailuresKeepsTheFlagsRight) {
    Flood flood(desktop, state, gesture);
    // A fixed seed makes the 20000-step run repeat exactly.
    std::mt19937 random(1212);
    for (int step = 0; step < 20000 && !HasFatalFailure(); ++step) {
        flood.Step(random);
        // The log is cleared only between steps, so the before-and-after counts within a step stay
        // valid.
        if (step % 1000 == 0) ClearLog();
    }
    EXPECT_GT(flood.lookups(), 100) << "the flood should reach the pick-up often";

    // Everything healed: one more gesture and tick capture normally.
    for (const char* method : {"TakeEvent", "StopHook"}) desktop.inputHook.Heal(method);
    // With every failure healed, whatever state the flood left must not block a normal capture:
    // gesture, silent copy, tick.
    for (const char* method : {"Clear", "GetText"}) desktop.clipboard.Heal(method);
    Press(kCaptureGesture);
    desktop.clipboard.text = "fizemos ";
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "fizemos ");
    EXPECT_FALSE(state.capturePending);
    EXPECT_FALSE(capture.captureBusy);
}

}  // namespace
}  // namespace lusaflex::platform::gesture::testing
