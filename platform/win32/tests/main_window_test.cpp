// Form1's window and its native messages on their way to the handlers: what
// start-up sets off itself (Win32 sends it synchronously) runs while start-up
// runs, each picture box speaks under its own name, and the close messages
// carry their reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/main_window_win32.h"
#include "ui/event_dispatcher.h"
#include "ui/form1_layout.h"
#include "ui/tests/recording_handlers.h"

namespace lusaflex::win32 {
namespace {

using Ran = std::vector<std::string>;

// Form1 under a dispatcher with recording handlers; leaving counts the ends.
struct Form1Window {
    Form1Window() { dispatcher.Attach(&handlers); }

    ui::testing::Recorder handlers;
    int leaves = 0;
    ui::EventDispatcher dispatcher{[this] { ++leaves; }};
    PixelScale scale{96, 96};
    InputPlayback playback;
    MainWindowWin32 form{ui::Form1Layout(), "Lusaflex", scale, dispatcher, playback, nullptr};
};

TEST(MainWindowWin32, WhatStartUpSetsOffRunsWhileItRuns) {
    Form1Window window;
    MainWindowWin32& form = window.form;
    window.handlers.during["Form_Load"] = [&] {
        form.Show();
        form.SetWindowState(platform::kMinimized);  // WM_SIZE, from inside ShowWindow
        form.VScroll1().SetValue(500);
        form.SetWindowState(platform::kNormal);
        form.Hide();
        form.SetWindowState(platform::kMinimized);  // hidden: no WM_SIZE, raised all the same
    };
    window.dispatcher.Load();
    EXPECT_EQ(window.handlers.ran,
              (Ran{"Form_Load", "Form_Resize", "VScroll1_Change", "Form_Resize", "Form_Resize"}));
}

TEST(MainWindowWin32, EachPictureBoxSpeaksUnderItsOwnName) {
    Form1Window window;
    int boxes = 0;
    for (const auto& control : ui::Form1Layout().controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        window.handlers.ran.clear();
        SendMessageW(window.form.Picture(control.name).hwnd(), WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(2, 3));
        EXPECT_EQ(window.handlers.ran,
                  Ran{ui::testing::Call(control.name + "_MouseMove", 1, 0, 30, 45)});
        ++boxes;
    }
    EXPECT_EQ(boxes, 5);
}

TEST(MainWindowWin32, CloseMessagesAskWithTheirReasonThenHideTerminateAndEnd) {
    struct Row {
        const char* what;
        UINT message;
        WPARAM wParam;
        Ran ran;  // none: the window stays
    };
    const Row rows[] = {
        {"close command", WM_CLOSE, 0, {"Form_QueryUnload(0)", "Form_Terminate"}},
        {"session ending", WM_ENDSESSION, TRUE, {"Form_QueryUnload(2)", "Form_Terminate"}},
        {"session going on after all", WM_ENDSESSION, FALSE, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Form1Window window;
        window.form.Show();
        SendMessageW(window.form.hwnd(), row.message, row.wParam, 0);
        EXPECT_EQ(window.handlers.ran, row.ran);
        const bool ends = !row.ran.empty();
        EXPECT_EQ(window.leaves, ends ? 1 : 0);
        EXPECT_EQ(IsWindowVisible(window.form.hwnd()) != FALSE, !ends);
        EXPECT_EQ(window.form.Visible(), !ends);
    }
}

TEST(MainWindowWin32, ACancelledCloseKeepsTheWindowShown) {
    Form1Window window;
    window.form.Show();
    window.handlers.cancel = 1;
    SendMessageW(window.form.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(window.handlers.ran, Ran{"Form_QueryUnload(0)"});
    EXPECT_TRUE(IsWindowVisible(window.form.hwnd()));
    EXPECT_EQ(window.leaves, 0);
}

}  // namespace
}  // namespace lusaflex::win32
