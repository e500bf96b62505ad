// Which hook reports start a capture, and what the application under the
// pointer receives when one does, with the core's capture behind the gesture.
#include <string>
#include <vector>

#include "gesture_fixture.h"
#include "platform/input_hook.h"

namespace lusaflex::platform::gesture::testing {
namespace {

using Calls = std::vector<std::string>;

constexpr Held kCtrlRight = Held::Control | Held::RightButton;

struct GestureCase {
    const char* what;
    InputPress press;
    bool accepted;
};

// Hostile values too: a press of nothing known, and every bit of the set.
const GestureCase kGestures[] = {
    {"CTRL + right press", {Pressed::RightButton, kCtrlRight}, true},
    {"CTRL + right, reported as a key press", {Pressed::Key, kCtrlRight}, true},
    {"CTRL + SHIFT + right", {Pressed::RightButton, kCtrlRight | Held::Shift}, false},
    {"plain right press", {Pressed::RightButton, Held::RightButton}, false},
    {"CTRL + left press", {Pressed::LeftButton, Held::Control | Held::LeftButton}, false},
    {"CTRL + right with the middle button held",
     {Pressed::RightButton, kCtrlRight | Held::MiddleButton},
     false},
    {"CTRL + right with the left button held",
     {Pressed::RightButton, kCtrlRight | Held::LeftButton},
     false},
    {"middle press with CTRL and the right button held",
     {Pressed::MiddleButton, kCtrlRight},
     false},
    {"left press with CTRL and the right button held", {Pressed::LeftButton, kCtrlRight}, false},
    {"right press with CTRL but the button not counted held",
     {Pressed::RightButton, Held::Control},
     false},
    {"a press of something unknown", {static_cast<Pressed>(0xFF), kCtrlRight}, false},
    {"every bit held", {Pressed::RightButton, static_cast<Held>(0xFF)}, false},
};

TEST_F(GestureTest, OnlyCtrlWithTheRightButtonAloneStartsACapture) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.what);
        ClearLog();
        capture.captureBusy = true;  // as a failed sequence leaves it
        Press(c.press);
        if (c.accepted) {
            ASSERT_FALSE(calls().empty());
            EXPECT_EQ(calls().front(), "inputHook.TakeEvent");
            EXPECT_TRUE(state.capturePending);
            state.capturePending = false;
        } else {
            EXPECT_EQ(calls(), Calls{}) << "a rejected report must send nothing anywhere";
            EXPECT_FALSE(state.capturePending);
        }
        EXPECT_FALSE(capture.captureBusy);
    }
}

TEST_F(GestureTest, AcceptedGestureSelectsTheWordCopiesItAndBringsTheWindowBack) {
    desktop.clipboard.text = "what the user had copied before";
    desktop.form.visible = false;  // hidden in the tray
    desktop.form.windowState = platform::kMinimized;
    desktop.searchEntry.SetText("antes");
    ClearLog();

    Press(kCaptureGesture);

    const Calls expected = {
        "inputHook.TakeEvent", "WindowManager.WindowClassUnderPointer",
        "Input.KeyUp(Control)",   // while the user holds it
        "Input.ClickLeftButton",  // caret into the word
        "Input.KeyDown(Control)", "Input.KeyDown(Left)",
        "Input.KeyUp(Left)",  // CTRL+LEFT: start of the word
        "Input.KeyDown(Shift)", "Input.KeyDown(Right)",
        "Input.KeyUp(Right)",  // CTRL+SHIFT+RIGHT: select it
        "Input.KeyUp(Shift)",
        // The old content goes before the copy, so the pick-up waits for the new.
        "Clipboard.Clear", "Input.KeyDown(Control)", "Input.KeyDown(CopyLetter)",
        "Input.KeyUp(CopyLetter)",  // CTRL+C
        "Input.KeyUp(Control)",
        "Clock.Read",  // the window stays away until the application has copied
    };
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(desktop.clipboard.text, "") << "the old clipboard content is gone";
    EXPECT_FALSE(desktop.form.visible);
    EXPECT_EQ(desktop.searchEntry.Text(), "antes") << "the entry waits for the pick-up";
    EXPECT_FALSE(capture.captureBusy);
    EXPECT_TRUE(state.capturePending);

    // The system's word of our own emptying brings nothing; the copy brings the word.
    ClearLog();
    desktop.clipboard.NotifyChange();
    EXPECT_EQ(calls(), Calls{"Clipboard.GetText"});
    ClearLog();
    desktop.clipboard.PutText("fazer ");
    const Calls onCopy = {
        "Clipboard.GetText",  // the source sees text: its word has arrived
        "Clipboard.GetText",
        "Clipboard.GetText",
        "searchEntry.Text=fazer ",
        "LookUpVerb(fazer )",  // before the window shows its pane
        "WindowManager.KeepOnTop(4660)",
        "MainWindow.WindowState=0",
        "MainWindow.Show",
        "scrollBar.Value=1",
    };
    EXPECT_EQ(calls(), onCopy);
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_FALSE(state.capturePending);

    ClearLog();
    desktop.clipboard.PutText("outra coisa");
    EXPECT_EQ(calls(), Calls{}) << "the clipboard is no longer followed";
}

TEST_F(GestureTest, TerminalUnderThePointerGetsNoKeysAndTheClipboardIsKept) {
    desktop.windowManager.windowClass = std::string("xterm\0XTerm", 11);
    desktop.clipboard.text = "kept";
    ClearLog();

    Press(kCaptureGesture);

    const Calls expected = {"inputHook.TakeEvent", "WindowManager.WindowClassUnderPointer",
                            "Dialogs.Beep"};
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(desktop.clipboard.text, "kept");
    EXPECT_TRUE(desktop.inputHook.running) << "the gesture stays on for other windows";
    EXPECT_FALSE(capture.captureBusy);
    EXPECT_FALSE(state.capturePending);
}

struct FailureCase {
    const char* what;
    void (*breakIt)(fake::FakeDesktop&);
    const char* failingCall;
    Calls releases;  // key-ups of the keys the sequence had pressed
    // A step of the window's return, once the copy has arrived.
    bool onReturn = false;
};

const FailureCase kFailures[] = {
    {"first synthetic key", [](auto& d) { d.input.FailOn("KeyUp"); }, "Input.KeyUp(Control)", {}},
    {"the click", [](auto& d) { d.input.FailOn("ClickLeftButton"); }, "Input.ClickLeftButton", {}},
    {"SHIFT half-way",
     [](auto& d) { d.input.FailOn("KeyUp", 1, 3); },
     "Input.KeyUp(Shift)",
     {"Input.KeyUp(Shift)", "Input.KeyUp(Control)"}},
    {"emptying the clipboard",
     [](auto& d) { d.clipboard.FailOn("Clear"); },
     "Clipboard.Clear",
     {"Input.KeyUp(Control)"}},
    {"pressing the copy key",
     [](auto& d) { d.input.FailOn("KeyDown", 1, 5); },
     "Input.KeyDown(CopyLetter)",
     {"Input.KeyUp(Control)"}},
    {"releasing the copy key",
     [](auto& d) { d.input.FailOn("KeyUp", 1, 4); },
     "Input.KeyUp(CopyLetter)",
     {"Input.KeyUp(CopyLetter)", "Input.KeyUp(Control)"}},
    {"KeepOnTop",
     [](auto& d) { d.windowManager.FailOn("KeepOnTop"); },
     "WindowManager.KeepOnTop(4660)",
     {},
     true},
    {"showing the window", [](auto& d) { d.form.FailOn("Show"); }, "MainWindow.Show", {}, true},
};

TEST_F(GestureTest, FailingSequenceReleasesItsKeysStopsTheHookAndBeeps) {
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.what);
        fake::FakeDesktop d;
        d.inputHook.running = true;
        d.form.visible = true;
        capture::CaptureState s;
        GestureCapture g(d, s);
        g.Press(kCaptureGesture);  // an earlier capture still waits
        d.log.Clear();
        c.breakIt(d);

        g.Press(kCaptureGesture);
        // A failed sequence no longer waits for a copy.
        d.clipboard.PutText("fazer ");

        const auto& log = d.log.calls();
        const int failed = d.log.IndexOf(c.failingCall);
        ASSERT_GE(failed, 0);
        Calls expected = c.releases;
        expected.push_back("inputHook.StopHook");
        expected.push_back("Dialogs.Beep");
        EXPECT_EQ(Calls(log.begin() + failed + 1, log.end()), expected)
            << "nothing of the sequence runs after the failing step";
        EXPECT_FALSE(d.inputHook.running);
        EXPECT_TRUE(g.capture.captureBusy) << "the pick-up stays idle until the next report";
        EXPECT_EQ(s.capturePending, !c.onReturn) << "a word that came back with it is taken";
    }
}

TEST_F(GestureTest, APressThatCannotBeTakenAsksForNoCaptureAndSwitchesTheGestureOff) {
    // The application would get the press as well: its menu over the selection.
    desktop.inputHook.FailOn("TakeEvent");
    Press(kCaptureGesture);
    EXPECT_EQ(calls(), (Calls{"inputHook.TakeEvent", "inputHook.StopHook"}));
    EXPECT_FALSE(desktop.inputHook.running);
    EXPECT_FALSE(capture.captureBusy);
    EXPECT_FALSE(state.capturePending);
}

TEST(GestureTrigger, SwitchingOnStartsTheHookAndListens) {
    fake::FakeDesktop d;
    fake::FakeWordSource source(d.log);
    GestureTrigger trigger(d.inputHook, source, {});
    EXPECT_EQ(trigger.Start(), TriggerStart::Listening);
    EXPECT_TRUE(d.inputHook.running);
    trigger.Stop();
    trigger.OnPress(kCaptureGesture);  // no reports wired: nothing to call
    EXPECT_EQ(d.log.calls(),
              (Calls{"inputHook.StartHook", "inputHook.StopHook", "inputHook.TakeEvent"}));
}

TEST_F(GestureTest, WordCopiedLateIsPickedUpAtTheFirstTickThatFindsIt) {
    desktop.clock.step = 0.5f;  // ticks half a second apart
    desktop.form.visible = false;
    Press(kCaptureGesture);
    capture.OnCaptureTimer();
    EXPECT_FALSE(desktop.form.visible);
    capture.OnCaptureTimer();
    EXPECT_TRUE(desktop.form.visible) << "back after the bound, with the old pane";
    EXPECT_TRUE(state.capturePending) << "still waiting, with no time limit";

    // The application copies at last, unheard (the system's word got lost).
    desktop.clipboard.text = "cantava ";
    ClearLog();
    capture.OnCaptureTimer();
    const std::vector<std::string> expected = {"Clipboard.GetText", "Clipboard.GetText",
                                               "searchEntry.Text=cantava ", "LookUpVerb(cantava )"};
    EXPECT_EQ(calls(), expected) << "the window came back after the bound";
    EXPECT_EQ(state.CapturedText, "cantava ");
    EXPECT_EQ(desktop.clipboard.text, "cantava ") << "the clipboard is not emptied afterwards";

    ClearLog();
    capture.OnCaptureTimer();
    EXPECT_TRUE(calls().empty()) << "one pick-up per capture";
    EXPECT_FALSE(desktop.clipboard.onChange)
        << "the capture no longer listens: another program's copy is not read";
}

TEST_F(GestureTest, AfterAFailedSequenceThePickUpStaysIdleUntilTheNextReport) {
    Press(kCaptureGesture);  // an earlier capture waits
    desktop.clipboard.FailOn("Clear", 1);
    Press(kCaptureGesture);
    desktop.clipboard.text = "fazer";
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "") << "busy after the failure";

    // Any later report resets the busy flag; a non-gesture one is enough.
    Press({Pressed::RightButton, Held::RightButton});
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "fazer");
}

}  // namespace
}  // namespace lusaflex::platform::gesture::testing
