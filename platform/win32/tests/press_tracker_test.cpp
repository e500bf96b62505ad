#include "platform/win32/press_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/win32_api.h"

namespace lusaflex::win32 {
namespace {

using Verdict = PressTracker::Verdict;

// One hook event: a key transition or a button message, and what the tracker
// must answer, with the MK_ flags it must report at that point.
struct Step {
    enum Kind { Key, Button } kind;
    std::uint32_t code;  // virtual key or button message
    bool flag;           // key: down; button: injected
    Verdict verdict;
    std::int32_t keyState;
};

void Replay(const std::vector<Step>& steps, bool takeReported) {
    PressTracker tracker;
    tracker.Reset(false, false, false, false, false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        if (s.kind == Step::Key) {
            tracker.OnKey(s.code, s.flag);
        } else {
            const Verdict verdict = tracker.OnButton(s.code, s.flag);
            EXPECT_EQ(verdict, s.verdict);
            if (verdict == Verdict::Report && takeReported) tracker.Taken(s.code);
        }
        EXPECT_EQ(tracker.KeyState(), s.keyState);
    }
}

TEST(PressTracker, GestureIsReportedWithCtrlAndRightButtonAndItsReleaseKept) {
    Replay({{Step::Key, VK_LCONTROL, true, Verdict::Pass, MK_CONTROL},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_CONTROL | MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, MK_CONTROL},
         // Only that one release: the next right click goes through untouched.
         {Step::Key, VK_LCONTROL, false, Verdict::Pass, 0},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_RBUTTON}},
        true);
}

TEST(PressTracker, UntakenPressesAreReportedButNeverKept) {
    Replay({{Step::Key, VK_SHIFT, true, Verdict::Pass, MK_SHIFT},
         {Step::Key, VK_RCONTROL, true, Verdict::Pass, MK_SHIFT | MK_CONTROL},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_SHIFT | MK_CONTROL | MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Pass, MK_SHIFT | MK_CONTROL},
         {Step::Button, WM_LBUTTONDOWN, false, Verdict::Report, MK_SHIFT | MK_CONTROL | MK_LBUTTON},
         {Step::Button, WM_MBUTTONDOWN, false, Verdict::Report,
          MK_SHIFT | MK_CONTROL | MK_LBUTTON | MK_MBUTTON},
         {Step::Button, WM_LBUTTONUP, false, Verdict::Pass, MK_SHIFT | MK_CONTROL | MK_MBUTTON}},
        false);
}

TEST(PressTracker, OurOwnSyntheticClickIsNotReportedButStillCounted) {
    // The capture sends CTRL up and a left click while the user holds the right button.
    Replay({{Step::Key, VK_CONTROL, true, Verdict::Pass, MK_CONTROL},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_CONTROL | MK_RBUTTON},
         {Step::Key, VK_CONTROL, false, Verdict::Pass, MK_RBUTTON},
         {Step::Button, WM_LBUTTONDOWN, true, Verdict::Pass, MK_RBUTTON | MK_LBUTTON},
         {Step::Button, WM_LBUTTONUP, true, Verdict::Pass, MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, 0}},
        true);
}

TEST(PressTracker, ResetTakesTheKeysHeldWhenTheHookStarts) {
    PressTracker tracker;
    tracker.Reset(true, false, false, false, false);
    EXPECT_EQ(tracker.OnButton(WM_RBUTTONDOWN, false), Verdict::Report);
    EXPECT_EQ(tracker.KeyState(), MK_CONTROL | MK_RBUTTON);
    // A restart forgets a release still to be kept.
    tracker.Taken(WM_RBUTTONDOWN);
    tracker.Reset(false, false, false, true, false);
    EXPECT_EQ(tracker.OnButton(WM_RBUTTONUP, false), Verdict::Pass);
}

}  // namespace
}  // namespace lusaflex::win32
