// The menu commands, the menus' wiring to their handlers, and the ways out.
#include <algorithm>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "ui/event_dispatcher.h"
#include "ui/form1_layout.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(Form1Test, EveryMenuItemOfTheLayoutReachesItsCommand) {
    struct Row {
        const char* item;
        Calls expected;
    };
    const Row rows[] = {
        {"informa", {"Launcher.OpenDocument(lsfhelp.htm)"}},
        {"insthtm", {"Launcher.OpenDocument(lsfhelp.htm)"}},
        {"instxt", {"Launcher.OpenDocument(lsfhelp.txt)"}},
        {"shortcurt",
         {"Form1.MousePointer=11", "App.DoEvents", "Launcher.CreateDesktopShortcut(Lusaflex)",
          "Form1.MousePointer=0"}},
        {"show",
         {"WindowManager.KeepOnTop(4660)", "Form1.WindowState=0", "Form1.Show", "VScroll1.Value=1",
          "Text1.Text="}},
        {"atal", {"Form1.Hide", "Dialogs.MsgBox", "hook20001.StopHook"}},
        {"encerra", {"hook20001.StopHook", "Icone1.RemoveTrayIcon", "App.End"}},
    };
    Load();
    EventDispatcher dispatcher;
    dispatcher.Attach(&form);
    int checked = 0;
    for (const auto& menu : Form1Layout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            const auto row =
                std::ranges::find_if(rows, [&](const Row& r) { return item.name == r.item; });
            ASSERT_NE(row, std::end(rows)) << "an item without a command";
            desktop.form.visible = true;
            desktop.log.Clear();
            dispatcher.MenuItem(item.name, item.index);
            EXPECT_EQ(calls(), row->expected);
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(rows)));
    desktop.log.Clear();
    dispatcher.MenuItem("menua", std::nullopt);
    EXPECT_EQ(calls(), Calls{}) << "the menu itself is no command";
}

TEST_F(Form1Test, HourglassGoesAwayEvenWhenTheShortcutCannotBeMade) {
    Load();
    desktop.launcher.FailOn("CreateDesktopShortcut");
    form.shortcurt_Click();
    EXPECT_EQ(desktop.form.mousePointer, platform::kDefaultPointer);
}

TEST_F(Form1Test, CloseFromOutsideIsNeverRefusedAndStopsTheHookTwice) {
    Load();
    desktop.hook20001.running = true;
    for (const std::int16_t reason : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(reason);
        desktop.log.Clear();
        std::int16_t cancel = 0;
        form.Form_QueryUnload(cancel, reason);
        form.Form_Terminate();
        EXPECT_EQ(cancel, 0);
        EXPECT_EQ(calls(),
                  (Calls{"hook20001.StopHook", "Icone1.RemoveTrayIcon", "hook20001.StopHook"}));
        EXPECT_FALSE(desktop.hook20001.running);
        EXPECT_FALSE(desktop.Icone1.shown);
    }
}

TEST_F(Form1Test, WaysOutStillReleaseAndEndWhenAReleaseFails) {
    Load();
    desktop.hook20001.FailOn("StopHook");
    form.encerra_Click(4);
    EXPECT_FALSE(desktop.Icone1.shown);
    EXPECT_TRUE(desktop.app.ended);

    desktop.Icone1.shown = true;
    desktop.log.Clear();
    std::int16_t cancel = 0;
    form.Form_QueryUnload(cancel, 0);
    EXPECT_EQ(cancel, 0);
    EXPECT_FALSE(desktop.Icone1.shown);
}

TEST_F(Form1Test, EncerraEndsFromTheTrayToo) {
    Load();
    form.Picture5_Click();  // hidden in the tray
    desktop.log.Clear();
    form.encerra_Click(4);
    EXPECT_TRUE(desktop.app.ended);
}

}  // namespace
}  // namespace lusaflex::ui::testing
