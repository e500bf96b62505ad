// MainWindow's window and its native messages on their way to the handlers: what
// start-up sets off itself (Win32 sends it synchronously) runs while start-up
// runs, each picture box speaks under its own name, and the close messages
// carry their reasons.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/win32/main_window_win32.h"
#include "ui/event_dispatcher.h"
#include "ui/main_window_layout.h"
#include "ui/tests/recording_handlers.h"

namespace lusaflex::platform::win32 {
namespace {

using Ran = std::vector<std::string>;

// MainWindow under a dispatcher with recording handlers; leaving counts the ends.
struct MainWindowUnderTest {
    MainWindowUnderTest() { dispatcher.Attach(&handlers); }

    ui::testing::Recorder handlers;
    int leaves = 0;
    ui::EventDispatcher dispatcher{[this] { ++leaves; }};
    PixelScale scale{96, 96};
    InputPlayback playback;
    MainWindowWin32 form{ui::MainWindowLayout(), "Lusaflex", scale, dispatcher, playback, nullptr};
};

TEST(MainWindowWin32, WhatStartUpSetsOffRunsWhileItRuns) {
    MainWindowUnderTest window;
    MainWindowWin32& form = window.form;
    window.handlers.during["OnLoad"] = [&] {
        form.Show();
        form.SetWindowState(platform::kMinimized);  // WM_SIZE, from inside ShowWindow
        form.scrollBar().SetValue(500);
        form.SetWindowState(platform::kNormal);
        form.Hide();
        form.SetWindowState(platform::kMinimized);  // hidden: no WM_SIZE, raised all the same
    };
    window.dispatcher.Load();
    EXPECT_EQ(window.handlers.ran,
              (Ran{"OnLoad", "OnResize", "OnScrollBarChange", "OnResize", "OnResize"}));
}

TEST(MainWindowWin32, EachPictureBoxSpeaksUnderItsOwnName) {
    MainWindowUnderTest window;
    const std::map<std::string, std::string> moveHandlerOf = {
        {"titleStrip", "OnTitleStripMouseMove"},     {"resultPane", "OnResultPaneMouseMove"},
        {"searchButton", "OnSearchButtonMouseMove"}, {"menuButton", "OnMenuButtonMouseMove"},
        {"hideButton", "OnHideButtonMouseMove"},
    };
    int boxes = 0;
    for (const auto& control : ui::MainWindowLayout().controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        ASSERT_TRUE(moveHandlerOf.count(control.name));
        window.handlers.ran.clear();
        SendMessageW(window.form.Picture(control.name).hwnd(), WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(2, 3));
        EXPECT_EQ(window.handlers.ran,
                  Ran{ui::testing::Call(moveHandlerOf.at(control.name), 1, 0, 30, 45)});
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
        {"close command", WM_CLOSE, 0, {"OnCloseRequest(0)", "OnTerminate"}},
        {"session ending", WM_ENDSESSION, TRUE, {"OnCloseRequest(2)", "OnTerminate"}},
        {"session going on after all", WM_ENDSESSION, FALSE, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MainWindowUnderTest window;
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
    MainWindowUnderTest window;
    window.form.Show();
    window.handlers.cancel = 1;
    SendMessageW(window.form.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(window.handlers.ran, Ran{"OnCloseRequest(0)"});
    EXPECT_TRUE(IsWindowVisible(window.form.hwnd()));
    EXPECT_EQ(window.leaves, 0);
}

}  // namespace
}  // namespace lusaflex::platform::win32
