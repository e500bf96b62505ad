// Which hook reports start a capture, and what the application under the
// pointer receives when one does.
#include <string>
#include <vector>

#include "capture/terminal_windows.h"
#include "capture_fixture.h"
#include "platform/input_hook.h"

namespace lusaflex::capture::testing {
namespace {

using platform::Held;
using platform::InputPress;
using platform::Pressed;
using platform::fake::kCaptureGesture;
using Calls = std::vector<std::string>;

// The only held set a capture accepts, with a right-button or key press; any extra bit, or the
// right button not counted as held, rejects the report.
constexpr Held kCtrlRight = Held::Control | Held::RightButton;

// One hook report and whether it must start a capture; what names the case in failure traces.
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

// Each case starts from an empty log, so an accepted report must begin with TakeEvent and a
// rejected one must log nothing at all.
TEST_F(CaptureTest, OnlyCtrlWithTheRightButtonAloneStartsACapture) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.what);
        ClearLog();
        // Every report, accepted or rejected, is expected to clear this flag.
        capture.captureBusy = true;  // as a failed sequence leaves it
        capture.OnInputHookPress(c.press);
        if (c.accepted) {
            ASSERT_FALSE(calls().empty());
            EXPECT_EQ(calls().front(), "inputHook.TakeEvent");
            EXPECT_TRUE(state.capturePending);
            // Reset so that the next case can tell its own pending flag from this one's.
            state.capturePending = false;
        } else {
            EXPECT_EQ(calls(), Calls{}) << "a rejected report must send nothing anywhere";
            EXPECT_FALSE(state.capturePending);
        }
        EXPECT_FALSE(capture.captureBusy);
    }
}

// The whole accepted sequence with the window hidden and minimized: the word is selected and
// copied by synthetic keys, and then the window is brought back.
TEST_F(CaptureTest, AcceptedGestureSelectsTheWordCopiesItAndBringsTheWindowBack) {
    desktop.clipboard.text = "what the user had copied before";
    desktop.form.visible = false;  // hidden in the tray
    desktop.form.windowState = platform::kMinimized;
    desktop.searchEntry.SetText("antes");
    ClearLog();

    capture.OnInputHookPress(kCaptureGesture);

    const Calls expected = {
        "inputHook.TakeEvent",
        "WindowManager.WindowClassUnderPointer",
        "Input.KeyUp(Control)",   // while the user holds it
        "Input.ClickLeftButton",  // caret into the word
        "Input.KeyDown(Control)",
        "Input.KeyDown(Left)",
        "Input.KeyUp(Left)",  // CTRL+LEFT: start of the word
        "Input.KeyDown(Shift)",
        "Input.KeyDown(Right)",
        "Input.KeyUp(Right)",  // CTRL+SHIFT+RIGHT: select it
        "Input.KeyUp(Shift)",
        // The old content goes before the copy, so the pick-up waits for the new.
        "Clipboard.Clear",
        "Input.KeyDown(Control)",
        "Input.KeyDown(CopyLetter)",
        "Input.KeyUp(CopyLetter)",  // CTRL+C
        "Input.KeyUp(Control)",
        "WindowManager.KeepOnTop(4660)",
        "MainWindow.WindowState=0",
        "MainWindow.Show",
        "scrollBar.Value=1",
    };
    EXPECT_EQ(calls(), expected);
    // Only the Clear reaches the fake clipboard here, so the text stays empty after the copy keys.
    EXPECT_EQ(desktop.clipboard.text, "") << "the old clipboard content is gone";
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_EQ(desktop.searchEntry.Text(), "antes") << "the entry waits for the pick-up";
    EXPECT_FALSE(capture.captureBusy);
    // Left pending for OnCaptureTimer, which puts the copied word in the entry.
    EXPECT_TRUE(state.capturePending);
}

TEST(TerminalWindowClass, TerminalsAreKnownByAnyOfTheirNamesInAnyCase) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL; a plain literal would end the std::string at it, so
    // "urxvt\0URxvt" would become just "urxvt".
    const std::pair<std::string, bool> rows[] = {
        {"xterm", true},
        {"XTerm", true},
        {"urxvt\0URxvt"s, true},
        {"gnome-terminal-server\0Gnome-terminal"s, true},
        {"konsole\0konsole"s, true},
        {"xfce4-terminal\0Xfce4-terminal"s, true},
        {"mate-terminal", true},
        {"terminator\0Terminator"s, true},
        {"kitty", true},
        {"Alacritty\0Alacritty"s, true},
        {"tilix", true},
        {"lxterminal", true},
        {"qterminal", true},
        {"st\0St"s, true},
        {"mintty", true},
        {"ConsoleWindowClass", true},
        {"CASCADIA_HOSTING_WINDOW_CLASS", true},
        {"navigator\0Firefox"s, false},
        {"gedit\0Gedit"s, false},
        {"Notepad", false},
        {"", false},
        {"stalonetray", false},  // starts like "st"
        {"xtermx", false},       // whole names only
        {"libreoffice\0libreoffice-writer"s, false},
    };
    for (const auto& [names, terminal] : rows) {
        SCOPED_TRACE(names);
        EXPECT_EQ(IsTerminalWindowClass(names), terminal);
    }
}

TEST_F(CaptureTest, TerminalUnderThePointerGetsNoKeysAndTheClipboardIsKept) {
    // The explicit length of 11 keeps the NUL and the second name, XTerm.
    desktop.windowManager.windowClass = std::string("xterm\0XTerm", 11);
    desktop.clipboard.text = "kept";
    ClearLog();

    capture.OnInputHookPress(kCaptureGesture);

    // Once the class is found to be a terminal, only a beep follows: no keys, no clipboard clear
    // and no restore.
    const Calls expected = {"inputHook.TakeEvent", "WindowManager.WindowClassUnderPointer",
                            "Dialogs.Beep"};
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(desktop.clipboard.text, "kept");
    EXPECT_TRUE(desktop.inputHook.running) << "the gesture stays on for other windows";
    EXPECT_FALSE(capture.captureBusy);
    // Nothing waits for a pick-up, since no copy was asked for.
    EXPECT_FALSE(state.capturePending);
}

// A step made to fail, the logged call that fails, and what must follow that call before StopHook
// and Beep.
struct FailureCase {
    const char* what;
    void (*breakIt)(platform::fake::FakeDesktop&);
    const char* failingCall;
    Calls releases;  // key-ups of the keys the sequence had pressed
};

// The releases list the keys the sequence pressed and has not yet released by the failing step,
// including a key whose own release fails, as the SHIFT and copy-key cases show; a failure before
// CTRL is pressed again, or after it is let go, releases nothing.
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
     {}},
    {"showing the window", [](auto& d) { d.form.FailOn("Show"); }, "MainWindow.Show", {}},
};

TEST_F(CaptureTest, FailingSequenceReleasesItsKeysStopsTheHookAndBeeps) {
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh desktop, state and capture, so a failure armed by one case cannot
        // reach the next.
        platform::fake::FakeDesktop d;
        d.inputHook.running = true;
        d.form.visible = true;
        CaptureState s;
        // Set beforehand so the case can show that a failure leaves the flag as it was.
        s.capturePending = true;  // an earlier capture still waits
        WordCapture w(d.controls(), d.services(), s, [] {});
        c.breakIt(d);

        w.OnInputHookPress(kCaptureGesture);

        const auto& log = d.log.calls();
        // The failing call itself is logged; ASSERT_GE stops the case if that call never appears.
        const int failed = d.log.IndexOf(c.failingCall);
        ASSERT_GE(failed, 0);
        Calls expected = c.releases;
        expected.push_back("inputHook.StopHook");
        expected.push_back("Dialogs.Beep");
        // Compares everything after the failing call with the releases, then StopHook and Beep, in
        // that order.
        EXPECT_EQ(Calls(log.begin() + failed + 1, log.end()), expected)
            << "nothing of the sequence runs after the failing step";
        EXPECT_FALSE(d.inputHook.running);
        // Unlike a rejected report, a failure leaves captureBusy set; the first test shows the
        // next report clearing it.
        EXPECT_TRUE(w.captureBusy) << "the pick-up stays idle until the next report";
        EXPECT_TRUE(s.capturePending);
    }
}

// TakeEvent fails first, so the flag is never set and must read false afterwards.
TEST_F(CaptureTest, FailureBeforeTheBusyFlagIsSetLeavesItAtZero) {
    // TakeEvent is the first step; it fails before captureBusy is set.
    desktop.inputHook.FailOn("TakeEvent");
    capture.OnInputHookPress(kCaptureGesture);
    EXPECT_FALSE(capture.captureBusy);
}

}  // namespace
}  // namespace lusaflex::capture::testing
