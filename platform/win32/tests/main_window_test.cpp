// MainWindow's window and its native messages on their way to the handlers: what
// start-up sets off itself (Win32 sends it synchronously) runs while start-up
// runs, each picture box speaks under its own name, the close messages carry
// their reasons, and a new DPI lays the window out again at its scale.
#include <gtest/gtest.h>

#include <cmath>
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
    InputPlayback playback;
    MainWindowWin32 form{ui::MainWindowLayout(), "Lusaflex", dispatcher, playback, nullptr};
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
    const std::map<std::string, std::string> boxOf = {
        {"titleStrip", "TitleStrip"},     {"resultPane", "ResultPane"},
        {"searchButton", "SearchButton"}, {"menuButton", "MenuButton"},
        {"hideButton", "HideButton"},
    };
    int boxes = 0;
    for (const auto& control : ui::MainWindowLayout().controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        ASSERT_TRUE(boxOf.count(control.name));
        window.handlers.ran.clear();
        SendMessageW(window.form.Picture(control.name).hwnd(), WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(2, 3));
        EXPECT_EQ(window.handlers.ran,
                  Ran{ui::testing::Call("OnPointerOver", boxOf.at(control.name))});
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
        {"close command", WM_CLOSE, 0, {"OnCloseRequest(User)", "OnTerminate"}},
        {"session ending", WM_ENDSESSION, TRUE, {"OnCloseRequest(Session)", "OnTerminate"}},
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

// What a DPI change must scale: the window, each child's place in it, the
// search entry's font, and the ink of a text printed in the result pane.
struct Sizes {
    RECT client{};
    std::vector<RECT> children;  // in the window's client coordinates
    LONG entryFontHeight = 0;
    RECT paneInk{};  // the pane's black pixels, in the pane's own pixels
    int paneTop = 0;
};

RECT InkOf(const Canvas& canvas, int width, int height) {
    RECT ink{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.ColourAt(x, y) != 0) continue;
            ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                       std::max<LONG>(ink.right, x), std::max<LONG>(ink.bottom, y)};
        }
    }
    return ink;
}

Sizes Measure(MainWindowWin32& form, int scanWidth, int scanHeight) {
    Sizes sizes;
    GetClientRect(form.hwnd(), &sizes.client);
    for (HWND child = GetWindow(form.hwnd(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, form.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        sizes.children.push_back(r);
    }
    LOGFONTW font{};
    const auto entryFont =
        reinterpret_cast<HFONT>(SendMessageW(form.searchEntry().hwnd(), WM_GETFONT, 0, 0));
    GetObjectW(entryFont, sizeof(font), &font);
    sizes.entryFontHeight = font.lfHeight;
    PictureBoxWin32& pane = form.Picture("resultPane");
    sizes.paneInk = InkOf(pane.canvas(), scanWidth, scanHeight);
    RECT r;
    GetWindowRect(pane.hwnd(), &r);
    MapWindowPoints(nullptr, form.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    sizes.paneTop = r.top;
    return sizes;
}

// Within a pixel (or slack) of ratio times the first figure, as rounding leaves it.
void ExpectScaled(long before, long after, double ratio, const char* what, double slack = 1.0) {
    EXPECT_LE(std::abs(after - before * ratio), slack) << what << ": " << before << " -> " << after;
}

void ExpectScaled(const RECT& before, const RECT& after, double ratio, const char* what) {
    ExpectScaled(before.left, after.left, ratio, what);
    ExpectScaled(before.top, after.top, ratio, what);
    ExpectScaled(before.right - before.left, after.right - after.left, ratio, what);
    ExpectScaled(before.bottom - before.top, after.bottom - after.top, ratio, what);
}

// Wine never moves a window between monitors: the message is sent here, as
// Windows sends it, with the rectangle it suggests.
TEST(MainWindowWin32, ANewDpiLaysTheWindowOutAgainAtItsScale) {
    MainWindowUnderTest window;
    MainWindowWin32& form = window.form;
    const int dpi = form.scale().DpiY();
    PictureBoxWin32& pane = form.Picture("resultPane");
    pane.SetHeight(pane.Height() * 7);
    pane.SetCurrentX(50);
    pane.SetCurrentY(100);
    pane.Print("fizemos");
    pane.SetTop(240 - 500);  // scrolled down by 500 twips
    const Sizes before = Measure(form, 200, 60);

    for (const int newDpi : {dpi * 3 / 2, dpi * 2, dpi}) {
        SCOPED_TRACE(newDpi);
        const double ratio = static_cast<double>(newDpi) / dpi;
        RECT suggested{0, 0, static_cast<LONG>(std::lround(before.client.right * ratio)),
                       static_cast<LONG>(std::lround(before.client.bottom * ratio))};
        AdjustWindowRectEx(&suggested, FormStyle(ui::MainWindowLayout()), FALSE,
                           FormExStyle(ui::MainWindowLayout()));
        OffsetRect(&suggested, 40 - suggested.left, 30 - suggested.top);
        window.handlers.ran.clear();
        SendMessageW(form.hwnd(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                     reinterpret_cast<LPARAM>(&suggested));

        RECT placed;
        GetWindowRect(form.hwnd(), &placed);
        EXPECT_TRUE(EqualRect(&placed, &suggested)) << "the suggested rectangle was not taken";
        EXPECT_EQ(form.scale().DpiY(), newDpi);
        const Sizes after =
            Measure(form, static_cast<int>(200 * ratio), static_cast<int>(60 * ratio));
        ExpectScaled(before.client, after.client, ratio, "client area");
        ASSERT_EQ(after.children.size(), before.children.size());
        for (std::size_t i = 0; i < before.children.size(); ++i) {
            ExpectScaled(before.children[i], after.children[i], ratio, "child window");
        }
        // A font's pixel height is rounded from points, not from the old height.
        ExpectScaled(before.entryFontHeight, after.entryFontHeight, ratio, "entry font");
        ExpectScaled(before.paneTop, after.paneTop, ratio, "pane's scroll position");
        ASSERT_GE(after.paneInk.right, 0) << "the pane lost its text";
        // Glyphs' bearings are rounded too.
        ExpectScaled(before.paneInk.left, after.paneInk.left, ratio, "text's left edge", 2.0);
        ExpectScaled(before.paneInk.top, after.paneInk.top, ratio, "text's top edge", 2.0);
        const double inkRatio = static_cast<double>(after.paneInk.bottom - after.paneInk.top) /
                                (before.paneInk.bottom - before.paneInk.top);
        EXPECT_NEAR(inkRatio, ratio, 0.25) << "the text was not drawn again at the new size";
        // The form's size in twips is unchanged: nothing for the program.
        EXPECT_EQ(window.handlers.ran, Ran{});
        EXPECT_NEAR(form.ScaleHeight(), 2595, 15);
    }
}

}  // namespace
}  // namespace lusaflex::platform::win32
