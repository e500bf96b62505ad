// Bringing the main window back: from the tray icon, by "Show", and after a
// capture, where a failing step stops the trigger.
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

// Tray activation and Show both restore the window and empty the entry. They differ only in
// whether the entry is emptied before or after the scroll bar is reset. The tray menu only pops up
// the menu.
TEST(WindowRestore, TrayAndShowDifferInWhereTheEntryIsEmptied) {
    struct Row {
        const char* what;
        void (*act)(MainWindow&);
        Calls expected;
    };
    const Row rows[] = {
        {"tray activation",
         [](MainWindow& f) { f.OnTrayIconActivated(); },
         {"WindowManager.KeepOnTop(4660)", "MainWindow.WindowState=0", "MainWindow.Show",
          "searchEntry.Text=", "scrollBar.Value=1"}},
        {"Show",
         [](MainWindow& f) { f.OnMenuCommand(MenuCommand::Show); },
         {"WindowManager.KeepOnTop(4660)", "MainWindow.WindowState=0", "MainWindow.Show",
          "scrollBar.Value=1", "searchEntry.Text="}},
        {"tray menu", [](MainWindow& f) { f.OnTrayIconMenu(); }, {"MainWindow.PopupMenu(popup)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop d;
        ModuleState s;
        engine::Dictionary dict;
        // There is no Connect call here, so the expected lists hold only the calls each handler
        // makes itself.
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        // The window is minimised and the entry holds stale text, as it would be after being
        // hidden.
        d.form.windowState = platform::kMinimized;
        d.searchEntry.SetText("velho");
        d.log.Clear();
        row.act(f);
        EXPECT_EQ(d.log.calls(), row.expected);
    }
}

TEST_F(MainWindowTest, ACaptureBringsTheWindowBackWithoutTouchingTheEntry) {
    Load();
    form.OnHideClicked();
    desktop.form.windowState = platform::kMinimized;
    desktop.searchEntry.SetText("antes");
    desktop.log.Clear();
    // The capture starts the fetch first and then restores the window. The entry keeps "antes"
    // because a capture fills it later, at the timer tick.
    platform::fake::FakeWordSource selection(desktop.log, false);
    form.OnCaptureRequested(selection);
    EXPECT_EQ(calls(), (Calls{"wordSource.BeginFetch", "WindowManager.KeepOnTop(4660)",
                              "MainWindow.WindowState=0",
                              "searchEntry.SetFocus",  // OnResize, refused while hidden
                              "MainWindow.Show", "scrollBar.Value=1"}));
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_EQ(desktop.searchEntry.Text(), "antes");
}

TEST_F(MainWindowTest, AStepOfTheRestoreThatFailsStopsTheTriggerAndBeeps) {
    struct Row {
        const char* what;
        void (*breakIt)(platform::fake::FakeDesktop&);
        std::string call;
    };
    const Row rows[] = {
        {"KeepOnTop", [](auto& d) { d.windowManager.FailOn("KeepOnTop"); },
         "WindowManager.KeepOnTop(4660)"},
        {"showing the window", [](auto& d) { d.form.FailOn("Show"); }, "MainWindow.Show"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop d;
        ModuleState s;
        engine::Dictionary dict;
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        d.Connect(f);
        // The trigger is running, so the test can see a failing step stop it.
        d.captureTrigger.running = true;
        row.breakIt(d);
        platform::fake::FakeWordSource selection(d.log, false);
        f.OnCaptureRequested(selection);
        const auto& log = d.log.calls();
        const int failed = d.log.IndexOf(row.call);
        ASSERT_GE(failed, 0);
        // Nothing more of the restore runs after the failing call. Only the trigger's stop and the
        // beep follow it.
        EXPECT_EQ(Calls(log.begin() + failed + 1, log.end()),
                  (Calls{"captureTrigger.Stop", "Dialogs.Beep"}));
        EXPECT_FALSE(d.captureTrigger.running);
    }
}

}  // namespace
}  // namespace lusaflex::ui::testing
