// What the neutral intents become on Win32: the key and button calls of the
// capture with the current layout's codes, the topmost band after the input
// has been played, the caption move, the class under the pointer. The calls
// are recorded, not made.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "capture/word_capture.h"
#include "platform/fake/fake_desktop.h"
#include "platform/gesture/gesture_trigger.h"
#include "platform/gesture/select_and_copy.h"
#include "platform/win32/synthetic_input_win32.h"
#include "platform/win32/window_manager_win32.h"
#include "ui/window_restore.h"

namespace lusaflex::platform::win32 {
namespace {

using Calls = std::vector<std::string>;
using platform::fake::Num;

// Logged in decimal, "keybd_event(17,29,2,0)", into the fakes' shared log;
// the look-ups are logged too and answer from programmable tables (a US
// layout by default). Each transition is reported as seen by the hooks.
class RecordingUser32 final : public User32Calls {
  public:
    RecordingUser32(platform::fake::CallLog& log, InputPlayback& playback)
        : log_(log), playback_(playback) {}

    void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo) override {
        Log("keybd_event", {vk, scan, flags, extraInfo});
        playback_.Seen();
    }
    void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extraInfo) override {
        Log("mouse_event", {flags, dx, dy, data, extraInfo});
        playback_.Seen();
    }
    UINT MapVirtualKeyA(UINT code, UINT mapType) override {
        Log("MapVirtualKeyA", {code, mapType});
        if (nextScan) return (*nextScan)++;
        const auto it = scanCodes.find(code);
        return it == scanCodes.end() ? 0 : it->second;
    }
    SHORT VkKeyScanA(CHAR ch) override {
        Log("VkKeyScanA", {static_cast<unsigned char>(ch)});
        return vkKeyScanResult;
    }
    std::string CharToOemA(const std::string& text) override {
        log_.Add("CharToOemA(" + text + ")");
        return oemText.empty() ? text : oemText;
    }
    DWORD OemKeyScan(WORD oemChar) override {
        Log("OemKeyScan", {oemChar});
        return oemKeyScanResult;
    }
    BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                      UINT flags) override {
        log_.Add("SetWindowPos(" + Num(static_cast<double>(reinterpret_cast<UINT_PTR>(hwnd))) +
                 "," + Num(static_cast<double>(reinterpret_cast<INT_PTR>(insertAfter))) + "," +
                 Num(x) + "," + Num(y) + "," + Num(cx) + "," + Num(cy) + "," + Num(flags) + ")");
        return TRUE;
    }
    BOOL SetForegroundWindow(HWND hwnd) override {
        Log("SetForegroundWindow", {reinterpret_cast<UINT_PTR>(hwnd)});
        return TRUE;
    }
    BOOL ReleaseCapture() override {
        log_.Add("ReleaseCapture");
        return TRUE;
    }
    LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override {
        Log("SendMessageA",
            {reinterpret_cast<UINT_PTR>(hwnd), msg, wParam, static_cast<UINT_PTR>(lParam)});
        return 0;
    }
    HWND TopLevelUnderPointer() override { return underPointer; }
    std::string ClassName(HWND) override { return className; }

    // Virtual key -> scan code; unknown keys give 0.
    std::map<UINT, UINT> scanCodes = {
        {VK_CONTROL, 0x1D}, {VK_SHIFT, 0x2A}, {VK_LEFT, 0x4B}, {VK_RIGHT, 0x4D}, {'C', 0x2E}};
    // Set: MapVirtualKeyA gives this and counts up, whatever the key.
    UINT* nextScan = nullptr;
    SHORT vkKeyScanResult = 0x0043;   // "C" key, no shift state
    std::string oemText;              // CharToOemA's answer; empty: the input itself
    DWORD oemKeyScanResult = 0x002E;  // scan code of "c"
    HWND underPointer = reinterpret_cast<HWND>(0x4321);
    std::string className = "Notepad";

  private:
    void Log(const char* name, std::initializer_list<UINT_PTR> args) {
        std::string call = std::string(name) + "(";
        for (const UINT_PTR arg : args) {
            if (call.back() != '(') call += ",";
            call += Num(static_cast<double>(arg));
        }
        log_.Add(call + ")");
    }

    platform::fake::CallLog& log_;
    InputPlayback& playback_;
};

// Handles this thread's messages until the playback has run what waited.
void PumpUntilPlayed(const InputPlayback& playback) {
    const DWORD start = GetTickCount();
    while (!playback.Idle() && GetTickCount() - start < InputPlayback::kLongestWaitMs * 2) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(5);
    }
}

// The core's capture behind the shared gesture over the fake desktop, its
// input and window manager the Win32 ones over recorded calls.
class Win32CaptureTest : public ::testing::Test {
  protected:
    Win32CaptureTest() {
        desktop.form.visible = true;
        desktop.inputHook.running = true;
    }

    void Capture() {
        gesture.OnPress(platform::fake::kCaptureGesture);
        PumpUntilPlayed(playback);
    }
    platform::Services Services() {
        platform::Services services = desktop.services();
        return {services.noticeWindow, services.app,     services.clipboard, services.clock,
                services.screen,       services.dialogs, services.launcher,  windowManager};
    }

    platform::fake::FakeDesktop desktop;
    InputPlayback playback;
    RecordingUser32 user32{desktop.log, playback};
    SyntheticInputWin32 input{user32, playback};
    WindowManagerWin32 windowManager{user32, playback};
    capture::CaptureState state;
    capture::WordCapture capture{
        desktop.controls(), Services(), state, [] {},
        [this] { ui::RestoreMainWindow(desktop.controls(), windowManager); }};
    platform::gesture::SelectAndCopy selectAndCopy{input, desktop.clipboard,
                                                   [this] { capture.OnCaptureWordArrived(); }};
    platform::gesture::GestureTrigger gesture{
        desktop.inputHook,
        selectAndCopy,
        {.captureRequested = [this](platform::WordSource& s) { capture.OnCaptureRequested(s); },
         .nonCapturePress = [this] { capture.OnNonCapturePress(); }}};
};

TEST_F(Win32CaptureTest, TheGestureSendsTheLayoutsKeysAndTheClickThenJoinsTheTopmostBand) {
    desktop.log.Clear();
    gesture.OnPress(platform::fake::kCaptureGesture);
    // A quick application copies before the hooks have seen the last key go by.
    desktop.clipboard.PutText("fazer ");
    PumpUntilPlayed(playback);

    // Scan codes of the US layout: CTRL 29, SHIFT 42, LEFT 75, RIGHT 77, "c" 46.
    const Calls expected = {
        "inputHook.TakeEvent",
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,2,0)",  // CTRL up while the user holds it
        "SetForegroundWindow(17185)",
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
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,0,0)",
        "VkKeyScanA(99)",
        "CharToOemA(c)",
        "OemKeyScan(99)",
        "keybd_event(67,46,0,0)",
        "keybd_event(67,46,2,0)",  // CTRL+C
        "MapVirtualKeyA(17,0)",
        "keybd_event(17,29,2,0)",
        "Clock.Read",
        // The copy: the word is taken, then the window comes back.
        "Clipboard.GetText",
        "Clipboard.GetText",
        "Clipboard.GetText",
        "searchEntry.Text=fazer ",
        "MainWindow.WindowState=0",
        "MainWindow.Show",
        "scrollBar.Value=1",
        // Only once the hooks have seen the input go by and it had its moment.
        "SetWindowPos(4660,-1,0,0,0,0,3)",
    };
    EXPECT_EQ(desktop.log.calls(), expected);
    EXPECT_FALSE(state.capturePending);
}

TEST_F(Win32CaptureTest, CopyKeyIsTheLayoutsCKeyWhereverItLies) {
    // A Dvorak-like layout: "c" sits on another scan code, and the look-ups
    // carry shift-state and flag bits above the low byte.
    user32.vkKeyScanResult = 0x0143;
    user32.oemText = "\x87";  // what the OEM code page makes of it
    user32.oemKeyScanResult = 0x00020017;
    user32.scanCodes['C'] = 0x2E;  // must not be used for the copy key
    desktop.log.Clear();

    Capture();

    const auto& log = desktop.log;
    EXPECT_EQ(log.Count("OemKeyScan(135)"), 1) << "the OEM character goes in unsigned";
    const int down = log.IndexOf("keybd_event(67,23,0,0)");
    ASSERT_GE(down, 0);
    EXPECT_EQ(log.calls()[down + 1], "keybd_event(67,23,2,0)");
    EXPECT_EQ(log.Count("MapVirtualKeyA(67,0)"), 0);
}

TEST_F(Win32CaptureTest, ScanCodesAreLookedUpAfreshForEveryTransition) {
    // The layout changes while the sequence runs: each key takes the code the
    // look-up gives just before it.
    UINT next = 100;
    user32.nextScan = &next;
    desktop.log.Clear();

    Capture();

    std::vector<int> scans;
    for (const auto& call : desktop.log.Matching("keybd_event(")) {
        const auto first = call.find(',');
        scans.push_back(std::stoi(call.substr(first + 1)));
    }
    const std::vector<int> expected = {100, 101, 102, 103, 104, 105, 106, 107, 108, 46, 46, 109};
    EXPECT_EQ(scans, expected);
}

TEST_F(Win32CaptureTest, TheCopyKeyGoesUpWithTheCodesItWentDownWith) {
    user32.vkKeyScanResult = 0x0143;
    user32.oemKeyScanResult = 0x17;
    desktop.log.Clear();
    input.KeyDown(platform::Key::CopyLetter);
    user32.vkKeyScanResult = 0x0044;  // the layout changes while the key is down
    input.KeyUp(platform::Key::CopyLetter);
    EXPECT_EQ(desktop.log.Matching("keybd_event("),
              (Calls{"keybd_event(67,23,0,0)", "keybd_event(67,23,2,0)"}));
    EXPECT_EQ(desktop.log.Count("VkKeyScanA(99)"), 1);
}

TEST_F(Win32CaptureTest, TheWindowManagerRunsAtOnceWhileNoInputIsOnItsWay) {
    desktop.log.Clear();
    windowManager.KeepOnTop(desktop.form);
    windowManager.BeginDrag(desktop.form);
    const Calls expected = {"SetWindowPos(4660,-1,0,0,0,0,3)", "ReleaseCapture",
                            "SendMessageA(4660,161,2,0)"};
    EXPECT_EQ(desktop.log.calls(), expected);

    EXPECT_EQ(windowManager.WindowClassUnderPointer(), "Notepad");
    user32.underPointer = nullptr;
    EXPECT_EQ(windowManager.WindowClassUnderPointer(), "") << "over no window";
}

TEST_F(Win32CaptureTest, AConsoleUnderThePointerGetsNothing) {
    user32.className = "ConsoleWindowClass";
    desktop.log.Clear();
    Capture();
    EXPECT_EQ(desktop.log.calls(), (Calls{"inputHook.TakeEvent", "Dialogs.Beep"}));
}

}  // namespace
}  // namespace lusaflex::platform::win32
