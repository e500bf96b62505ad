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

TEST_F(CaptureTest, OnlyCtrlWithTheRightButtonAloneStartsACapture) {
    for (const auto& c : kGestures) {
        SCOPED_TRACE(c.what);
        ClearLog();
        capture.CaptureBusy = 1;  // as a failed sequence leaves it
        capture.hook20001_InputMessage(c.press);
        if (c.accepted) {
            ASSERT_FALSE(calls().empty());
            EXPECT_EQ(calls().front(), "hook20001.TakeEvent");
            EXPECT_EQ(state.CapturePending, 1);
            state.CapturePending = 0;
        } else {
            EXPECT_EQ(calls(), Calls{}) << "a rejected report must send nothing anywhere";
            EXPECT_EQ(state.CapturePending, 0);
        }
        EXPECT_EQ(capture.CaptureBusy, 0);
    }
}

TEST_F(CaptureTest, AcceptedGestureSelectsTheWordCopiesItAndBringsTheWindowBack) {
    desktop.clipboard.text = "what the user had copied before";
    desktop.form.visible = false;  // hidden in the tray
    desktop.form.windowState = platform::kMinimized;
    desktop.Text1.SetText("antes");
    ClearLog();

    capture.hook20001_InputMessage(kCaptureGesture);

    // Scan codes of the US layout: CTRL 29, SHIFT 42, LEFT 75, RIGHT 77, "c" 46.
    const Calls expected = {
        "hook20001.TakeEvent",
        "WindowClassUnderPointer",
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,2,0)",  // CTRL up while the user holds it
        "mouse_event(2,0,0,0,0)",
        "mouse_event(4,0,0,0,0)",  // caret into the word
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,0,0)",
        "MapVirtualKeyA(37,0)",
        "keybd_event(37,75,0,0)",
        "MapVirtualKeyA(37,0)",
        "keybd_event(37,75,2,0)",  // CTRL+LEFT: start of the word
        "MapVirtualKeyA(16,0)",
        "keybd_event(16,42,0,0)",
        "MapVirtualKeyA(39,0)",
        "keybd_event(39,77,0,0)",
        "MapVirtualKeyA(39,0)",
        "keybd_event(39,77,2,0)",  // CTRL+SHIFT+RIGHT: select it
        "MapVirtualKeyA(16,0)",
        "keybd_event(16,42,2,0)",
        "Clipboard.Clear",
        "VkKeyScanA(99)",
        "CharToOemA(c)",
        "OemKeyScan(99)",
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,0,0)",
        "keybd_event(67,46,0,0)",
        "keybd_event(67,46,2,0)",  // CTRL+C
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,2,0)",
        "SetWindowPos(4660,-1,0,0,0,0,3)",
        "Form1.WindowState=0",
        "Form1.Show",
        "VScroll1.Value=1",
    };
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(desktop.clipboard.text, "") << "the old clipboard content is gone";
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_EQ(desktop.Text1.Text(), "antes") << "the entry waits for the pick-up";
    EXPECT_EQ(capture.CaptureBusy, 0);
    EXPECT_EQ(state.CapturePending, 1);
}

TEST_F(CaptureTest, CopyKeyIsTheLayoutsCKeyWhereverItLies) {
    // A Dvorak-like layout: "c" sits on another scan code, and the look-ups
    // carry shift-state and flag bits above the low byte.
    desktop.windows.vkKeyScanResult = 0x0143;
    desktop.windows.oemText = "\x87";  // what the OEM code page makes of it
    desktop.windows.oemKeyScanResult = 0x00020017;
    desktop.windows.scanCodes[0x43] = 0x2E;  // must not be used for the copy key
    ClearLog();

    capture.hook20001_InputMessage(kCaptureGesture);

    const auto& log = desktop.log;
    EXPECT_EQ(log.Count("OemKeyScan(135)"), 1) << "the OEM character goes in unsigned";
    const int down = log.IndexOf("keybd_event(67,23,0,0)");
    ASSERT_GE(down, 0);
    EXPECT_EQ(log.calls()[down + 1], "keybd_event(67,23,2,0)");
    EXPECT_EQ(log.Count("MapVirtualKeyA(67,0)"), 0);
}

TEST_F(CaptureTest, ScanCodesAreLookedUpAfreshForEveryTransition) {
    // The layout changes while the sequence runs: each key takes the code the
    // look-up gives just before it.
    ClearLog();
    int lookups = 0;
    desktop.windows.scanCodes.clear();
    struct Counting : platform::fake::FakeWindowsCalls {
        using FakeWindowsCalls::FakeWindowsCalls;
        std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override {
            FakeWindowsCalls::MapVirtualKeyA(code, mapType);
            return 100 + (*count)++;
        }
        int* count = nullptr;
    } windows(desktop.log);
    windows.count = &lookups;
    auto services = desktop.services();
    platform::Services withCounting{services.form2,    services.app,    services.clipboard,
                                    services.clock,    services.screen, services.dialogs,
                                    services.launcher, windows};
    WordCapture counting(desktop.controls(), withCounting, state, [] {});

    counting.hook20001_InputMessage(kCaptureGesture);

    std::vector<int> scans;
    for (const auto& call : desktop.log.Matching("keybd_event(")) {
        const auto first = call.find(',');
        scans.push_back(std::stoi(call.substr(first + 1)));
    }
    const std::vector<int> expected = {100, 101, 102, 103, 104, 105, 106, 107, 108, 46, 46, 109};
    EXPECT_EQ(scans, expected);
}

TEST(TerminalWindowClass, TerminalsAreKnownByAnyOfTheirNamesInAnyCase) {
    using namespace std::string_literals;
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
    desktop.windows.windowClass = std::string("xterm\0XTerm", 11);
    desktop.clipboard.text = "kept";
    ClearLog();

    capture.hook20001_InputMessage(kCaptureGesture);

    const Calls expected = {"hook20001.TakeEvent", "WindowClassUnderPointer", "Dialogs.Beep"};
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(desktop.clipboard.text, "kept");
    EXPECT_TRUE(desktop.hook20001.running) << "the gesture stays on for other windows";
    EXPECT_EQ(capture.CaptureBusy, 0);
    EXPECT_EQ(state.CapturePending, 0);
}

struct FailureCase {
    const char* what;
    void (*breakIt)(platform::fake::FakeDesktop&);
    const char* failingCall;
    Calls releases;  // key-ups of the keys the sequence had pressed
};

const FailureCase kFailures[] = {
    {"first synthetic key",
     [](auto& d) { d.windows.FailOn("keybd_event"); },
     "keybd_event(17,29,2,0)",
     {}},
    {"the click", [](auto& d) { d.windows.FailOn("mouse_event"); }, "mouse_event(2,0,0,0,0)", {}},
    {"SHIFT half-way",
     [](auto& d) { d.windows.FailOn("keybd_event", 1, 7); },
     "keybd_event(16,42,2,0)",
     {"keybd_event(16,42,2,0)", "keybd_event(17,29,2,0)"}},
    {"emptying the clipboard",
     [](auto& d) { d.clipboard.FailOn("Clear"); },
     "Clipboard.Clear",
     {"keybd_event(17,29,2,0)"}},
    {"the copy key's look-up",
     [](auto& d) { d.windows.FailOn("VkKeyScanA"); },
     "VkKeyScanA(99)",
     {"keybd_event(17,29,2,0)"}},
    {"releasing the copy key",
     [](auto& d) { d.windows.FailOn("keybd_event", 1, 10); },
     "keybd_event(67,46,2,0)",
     {"keybd_event(67,46,2,0)", "keybd_event(17,29,2,0)"}},
    {"KeepOnTop",
     [](auto& d) { d.windows.FailOn("SetWindowPos"); },
     "SetWindowPos(4660,-1,0,0,0,0,3)",
     {}},
    {"showing the window", [](auto& d) { d.form.FailOn("Show"); }, "Form1.Show", {}},
};

TEST_F(CaptureTest, FailingSequenceReleasesItsKeysStopsTheHookAndBeeps) {
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.what);
        platform::fake::FakeDesktop d;
        d.hook20001.running = true;
        d.form.visible = true;
        CaptureState s;
        s.CapturePending = 1;  // an earlier capture still waits
        WordCapture w(d.controls(), d.services(), s, [] {});
        c.breakIt(d);

        w.hook20001_InputMessage(kCaptureGesture);

        const auto& log = d.log.calls();
        const int failed = d.log.IndexOf(c.failingCall);
        ASSERT_GE(failed, 0);
        Calls expected = c.releases;
        expected.push_back("hook20001.StopHook");
        expected.push_back("Dialogs.Beep");
        EXPECT_EQ(Calls(log.begin() + failed + 1, log.end()), expected)
            << "nothing of the sequence runs after the failing step";
        EXPECT_FALSE(d.hook20001.running);
        EXPECT_EQ(w.CaptureBusy, 1) << "the pick-up stays idle until the next report";
        EXPECT_EQ(s.CapturePending, 1);
    }
}

TEST_F(CaptureTest, FailureBeforeTheBusyFlagIsSetLeavesItAtZero) {
    // TakeEvent is the first step; it fails before CaptureBusy becomes 1.
    desktop.hook20001.FailOn("TakeEvent");
    capture.hook20001_InputMessage(kCaptureGesture);
    EXPECT_EQ(capture.CaptureBusy, 0);
}

}  // namespace
}  // namespace lusaflex::capture::testing
