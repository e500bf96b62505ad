#include "platform/win32/press_tracker.h"

#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lusaflex::platform::win32 {
namespace {

using Verdict = PressTracker::Verdict;
using Replay = PressTracker::Replay;

// One hook event: a key transition, a button message, or the handler's answer
// about the held press; what the tracker must say, with the MK_ flags it must
// report at that point.
struct Step {
    enum Kind { Key, Button, Decide } kind;
    std::uint32_t code;  // virtual key or button message
    bool flag;           // key: down; button: injected; decide: taken
    Verdict verdict;     // button only
    std::int32_t keyState;
    Replay replay = Replay::Nothing;  // decide only
};

void Replay_(const std::vector<Step>& steps) {
    PressTracker tracker;
    tracker.Reset(false, false, false, false, false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        switch (s.kind) {
            case Step::Key:
                tracker.OnKey(s.code, s.flag);
                break;
            case Step::Button:
                EXPECT_EQ(tracker.OnButton(s.code, s.flag), s.verdict);
                break;
            case Step::Decide:
                EXPECT_EQ(tracker.Decide(s.flag), s.replay);
                break;
        }
        EXPECT_EQ(tracker.KeyState(), s.keyState);
    }
    EXPECT_FALSE(tracker.AwaitsRelease()) << "a press or release still waits at the end";
}

TEST(PressTracker, GestureIsHeldUntilTakenAndItsReleaseKept) {
    Replay_({{Step::Key, VK_LCONTROL, true, Verdict::Pass, MK_CONTROL},
             {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_CONTROL | MK_RBUTTON},
             {Step::Decide, 0, true, Verdict::Pass, MK_CONTROL | MK_RBUTTON, Replay::Nothing},
             {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, MK_CONTROL},
             // Only that one release: a right click without CTRL goes through untouched.
             {Step::Key, VK_LCONTROL, false, Verdict::Pass, 0},
             {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_RBUTTON},
             {Step::Button, WM_RBUTTONUP, false, Verdict::Pass, 0}});
}

TEST(PressTracker, AReleaseBeforeTheAnswerIsKeptAndNothingWaitsAfterATake) {
    // A quick click: the handler answers after the button is up again.
    Replay_({{Step::Key, VK_CONTROL, true, Verdict::Pass, MK_CONTROL},
             {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_CONTROL | MK_RBUTTON},
             {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, MK_CONTROL},
             {Step::Decide, 0, true, Verdict::Pass, MK_CONTROL, Replay::Nothing},
             {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_CONTROL | MK_RBUTTON},
             {Step::Decide, 0, true, Verdict::Pass, MK_CONTROL | MK_RBUTTON, Replay::Nothing},
             {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, MK_CONTROL}});
}

TEST(PressTracker, AHeldPressNotTakenIsPlayedAgainWithTheReleaseItHeld) {
    Replay_(
        {{Step::Key, VK_SHIFT, true, Verdict::Pass, MK_SHIFT},
         {Step::Key, VK_RCONTROL, true, Verdict::Pass, MK_SHIFT | MK_CONTROL},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_SHIFT | MK_CONTROL | MK_RBUTTON},
         {Step::Decide, 0, false, Verdict::Pass, MK_SHIFT | MK_CONTROL | MK_RBUTTON, Replay::Press},
         // The replay is synthetic: it passes, and the user's release after it too.
         {Step::Button, WM_RBUTTONDOWN, true, Verdict::Pass, MK_SHIFT | MK_CONTROL | MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Pass, MK_SHIFT | MK_CONTROL},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_SHIFT | MK_CONTROL | MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, MK_SHIFT | MK_CONTROL},
         {Step::Decide, 0, false, Verdict::Pass, MK_SHIFT | MK_CONTROL, Replay::PressAndRelease}});
}

TEST(PressTracker, OtherPressesAreReportedAndPassedNeverHeld) {
    Replay_(
        {{Step::Key, VK_SHIFT, true, Verdict::Pass, MK_SHIFT},
         {Step::Button, WM_RBUTTONDOWN, false, Verdict::Report, MK_SHIFT | MK_RBUTTON},
         {Step::Button, WM_RBUTTONUP, false, Verdict::Pass, MK_SHIFT},
         {Step::Key, VK_CONTROL, true, Verdict::Pass, MK_SHIFT | MK_CONTROL},
         {Step::Button, WM_LBUTTONDOWN, false, Verdict::Report, MK_SHIFT | MK_CONTROL | MK_LBUTTON},
         {Step::Button, WM_MBUTTONDOWN, false, Verdict::Report,
          MK_SHIFT | MK_CONTROL | MK_LBUTTON | MK_MBUTTON},
         {Step::Button, WM_LBUTTONUP, false, Verdict::Pass, MK_SHIFT | MK_CONTROL | MK_MBUTTON},
         {Step::Button, WM_MBUTTONUP, false, Verdict::Pass, MK_SHIFT | MK_CONTROL}});
}

TEST(PressTracker, OurOwnSyntheticClickIsNotReportedButStillCounted) {
    // The capture sends CTRL up and a left click while the user holds the right button.
    Replay_({{Step::Key, VK_CONTROL, true, Verdict::Pass, MK_CONTROL},
             {Step::Button, WM_RBUTTONDOWN, false, Verdict::Hold, MK_CONTROL | MK_RBUTTON},
             {Step::Decide, 0, true, Verdict::Pass, MK_CONTROL | MK_RBUTTON, Replay::Nothing},
             {Step::Key, VK_CONTROL, false, Verdict::Pass, MK_RBUTTON},
             {Step::Button, WM_LBUTTONDOWN, true, Verdict::Pass, MK_RBUTTON | MK_LBUTTON},
             {Step::Button, WM_LBUTTONUP, true, Verdict::Pass, MK_RBUTTON},
             {Step::Button, WM_RBUTTONUP, false, Verdict::Keep, 0}});
}

TEST(PressTracker, ResetTakesTheKeysHeldWhenTheHookStarts) {
    PressTracker tracker;
    tracker.Reset(true, false, false, false, false);
    EXPECT_EQ(tracker.OnButton(WM_RBUTTONDOWN, false), Verdict::Hold);
    EXPECT_EQ(tracker.KeyState(), MK_CONTROL | MK_RBUTTON);
    // A restart forgets a press held and a release still to be kept.
    tracker.Decide(true);
    EXPECT_TRUE(tracker.AwaitsRelease());
    tracker.Reset(false, false, false, true, false);
    EXPECT_FALSE(tracker.AwaitsRelease());
    EXPECT_EQ(tracker.OnButton(WM_RBUTTONUP, false), Verdict::Pass);
}

TEST(PressTracker, ReleasesMovesAndDoubleClicksWithCtrlAndTheRightButtonAreNeverReported) {
    // Only a press can be a gesture; whatever else comes with the same keys
    // held goes on to the application without a report.
    const std::uint32_t others[] = {WM_RBUTTONUP, WM_MOUSEMOVE, WM_RBUTTONDBLCLK};
    for (const std::uint32_t message : others) {
        SCOPED_TRACE(message);
        PressTracker tracker;
        tracker.Reset(true, false, false, true, false);
        EXPECT_EQ(tracker.OnButton(message, false), Verdict::Pass);
        EXPECT_FALSE(tracker.AwaitsRelease());
    }
}

TEST(ReportedPress, ButtonPressesBecomeTheCoresPressesWithWhatIsHeld) {
    using platform::Held;
    using platform::InputPress;
    using platform::Pressed;
    struct Row {
        std::uint32_t message;
        std::int32_t keyState;
        std::optional<InputPress> press;
    };
    const Row rows[] = {
        {WM_RBUTTONDOWN, MK_CONTROL | MK_RBUTTON,
         InputPress{Pressed::RightButton, Held::Control | Held::RightButton}},
        {WM_LBUTTONDOWN, MK_SHIFT | MK_LBUTTON,
         InputPress{Pressed::LeftButton, Held::Shift | Held::LeftButton}},
        {WM_MBUTTONDOWN, MK_CONTROL | MK_SHIFT | MK_LBUTTON | MK_RBUTTON | MK_MBUTTON,
         InputPress{Pressed::MiddleButton, Held::Control | Held::Shift | Held::LeftButton |
                                               Held::RightButton | Held::MiddleButton}},
        {WM_RBUTTONDOWN, 0, InputPress{Pressed::RightButton, Held::Nothing}},
        {WM_RBUTTONUP, MK_CONTROL, std::nullopt},
        {WM_MOUSEMOVE, MK_CONTROL | MK_RBUTTON, std::nullopt},
        {WM_RBUTTONDBLCLK, MK_CONTROL | MK_RBUTTON, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.message) + " " + std::to_string(row.keyState));
        EXPECT_EQ(ReportedPress(row.message, row.keyState), row.press);
    }
}

}  // namespace
}  // namespace lusaflex::platform::win32
