// The menu commands, the menus' wiring to their handlers, and the ways out.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/event_dispatcher.h"
#include "ui/main_window_layout.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

// Reaches each item through the layout's menus rather than a fixed list, so an item added to the
// layout without a row or a command fails.
TEST_F(MainWindowTest, EveryMenuItemOfTheLayoutReachesItsCommand) {
    struct Row {
        const char* item;
        Calls expected;
    };
    const Row rows[] = {
        {"instructions", {"Launcher.OpenDocument(lsfhelp.htm)"}},
        {"helpHtml", {"Launcher.OpenDocument(lsfhelp.htm)"}},
        {"helpText", {"Launcher.OpenDocument(lsfhelp.txt)"}},
        {"createShortcut",
         {"MainWindow.MousePointer=11", "App.DoEvents", "Launcher.CreateDesktopShortcut(Lusaflex)",
          "MainWindow.MousePointer=0"}},
        {"show",
         {"WindowManager.KeepOnTop(4660)", "MainWindow.WindowState=0", "MainWindow.Show",
          "scrollBar.Value=1", "searchEntry.Text="}},
        {"captureKeys", {"MainWindow.Hide", "Dialogs.MsgBox", "captureTrigger.Stop"}},
        {"quit", {"captureTrigger.Stop", "trayIcon.RemoveTrayIcon", "App.End"}},
    };
    Load();
    EventDispatcher dispatcher;
    dispatcher.Attach(&form);
    int checked = 0;
    for (const auto& menu : MainWindowLayout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            const auto row =
                std::ranges::find_if(rows, [&](const Row& r) { return item.name == r.item; });
            ASSERT_NE(row, std::end(rows)) << "an item without a command";
            // Commands such as captureKeys hide the window. Making it visible and clearing the log
            // gives each item the same start and a log holding only its own calls.
            desktop.form.visible = true;
            desktop.log.Clear();
            const auto command = CommandOfItem(item.name);
            ASSERT_TRUE(command) << "an item without a command";
            dispatcher.MenuCommandChosen(*command);
            EXPECT_EQ(calls(), row->expected);
            ++checked;
        }
    }
    // Each layout item matched a row, and the count equal to the number of rows shows that no row
    // went unused.
    EXPECT_EQ(checked, static_cast<int>(std::size(rows)));
    EXPECT_EQ(CommandOfItem("menuButtonMenu"), std::nullopt) << "the menu itself is no command";
}

// With the shortcut creation failing, the pointer set to 11 beforehand must still return to the
// default.
TEST_F(MainWindowTest, HourglassGoesAwayEvenWhenTheShortcutCannotBeMade) {
    Load();
    desktop.launcher.FailOn("CreateDesktopShortcut");
    form.OnMenuCommand(MenuCommand::CreateShortcut);
    EXPECT_EQ(desktop.form.mousePointer, platform::kDefaultPointer);
}

// A close request is run for each reason, each one followed by termination. Stop is logged on the
// close and again on termination, with the tray icon removed in between.
TEST_F(MainWindowTest, CloseFromOutsideIsNeverRefusedAndStopsTheHookTwice) {
    Load();
    desktop.captureTrigger.running = true;
    for (const CloseReason reason :
         {CloseReason::User, CloseReason::Session, CloseReason::TaskManager}) {
        SCOPED_TRACE(static_cast<int>(reason));
        desktop.log.Clear();
        form.OnCloseRequest(reason);
        form.OnTerminate();
        EXPECT_EQ(calls(),
                  (Calls{"captureTrigger.Stop", "trayIcon.RemoveTrayIcon", "captureTrigger.Stop"}));
        EXPECT_FALSE(desktop.captureTrigger.running);
        EXPECT_FALSE(desktop.trayIcon.shown);
    }
}

// A failing Stop must not keep the tray icon or the end from happening, on Quit and on a later
// close request alike.
TEST_F(MainWindowTest, WaysOutStillReleaseAndEndWhenAReleaseFails) {
    Load();
    desktop.captureTrigger.FailOn("Stop");
    form.OnMenuCommand(MenuCommand::Quit);
    EXPECT_FALSE(desktop.trayIcon.shown);
    EXPECT_TRUE(desktop.app.ended);

    desktop.trayIcon.shown = true;
    desktop.log.Clear();
    form.OnCloseRequest(CloseReason::User);
    EXPECT_FALSE(desktop.trayIcon.shown);
}

// Quit still ends the program after the window has been hidden.
TEST_F(MainWindowTest, EncerraEndsFromTheTrayToo) {
    Load();
    form.OnHideClicked();  // hidden in the tray
    desktop.log.Clear();
    form.OnMenuCommand(MenuCommand::Quit);
    EXPECT_TRUE(desktop.app.ended);
}

}  // namespace
}  // namespace lusaflex::ui::testing
