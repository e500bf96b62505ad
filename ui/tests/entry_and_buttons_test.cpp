// The search entry, the three buttons, the drag bar and the scroll handling.
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(MainWindowTest, EnterAndTheSearchButtonScrollAndLookUpInOppositeOrders) {
    struct Row {
        const char* what;
        bool enter;
        std::int16_t valueBefore;
        Calls expected;
    };
    const Row rows[] = {
        {"Enter, pane scrolled down",
         true,
         500,
         {"scrollBar.Value=1", "resultPane.Top=239", "searchEntry.SetFocus", "LookUpVerb(cantar)"}},
        {"search button, pane scrolled down",
         false,
         500,
         {"LookUpVerb(cantar)", "scrollBar.Value=1", "resultPane.Top=239", "searchEntry.SetFocus"}},
        // No Change when the value is already 1: no move and no focus.
        {"Enter, pane at its top", true, 1, {"scrollBar.Value=1", "LookUpVerb(cantar)"}},
        {"search button, pane at its top", false, 1, {"LookUpVerb(cantar)", "scrollBar.Value=1"}},
    };
    Load();
    desktop.searchEntry.SetText("cantar");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        desktop.scrollBar.value = row.valueBefore;
        desktop.log.Clear();
        if (row.enter) {
            std::int16_t key = 13;
            form.OnSearchEntryKeyPress(key);
            EXPECT_EQ(key, 0) << "Enter is swallowed";
        } else {
            form.OnSearchClicked();
        }
        EXPECT_EQ(calls(), row.expected);
    }
}

TEST_F(MainWindowTest, OtherKeysReachTheEntryUnchanged) {
    Load();
    for (const std::int16_t key : {8, 27, 10, 32, 97, 231}) {
        SCOPED_TRACE(key);
        std::int16_t k = key;
        form.OnSearchEntryKeyPress(k);
        EXPECT_EQ(k, key);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(MainWindowTest, EnterInAnEmptyEntryStillLooksUp) {
    Load();
    std::int16_t key = 13;
    form.OnSearchEntryKeyPress(key);
    EXPECT_EQ(desktop.log.Count("LookUpVerb()"), 1);
}

TEST_F(MainWindowTest, MenuAndHideButtonsTakeTheFocusFirst) {
    Load();
    form.OnMenuButtonClicked();
    EXPECT_EQ(calls(), (Calls{"searchEntry.SetFocus", "MainWindow.PopupMenu(menuButtonMenu)"}));

    desktop.log.Clear();
    form.OnHideClicked();
    EXPECT_EQ(calls(), (Calls{"searchEntry.SetFocus", "MainWindow.Hide"}));
    EXPECT_FALSE(desktop.form.visible);
    EXPECT_TRUE(desktop.trayIcon.shown) << "the tray icon is the way back";
}

TEST_F(MainWindowTest, AnyButtonOnTheDragBarAsksForTheSameMove) {
    Load();
    for (const std::int16_t button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        desktop.log.Clear();
        form.OnTitleStripMouseDown(button, 0, 100, 50);
        EXPECT_EQ(calls(), (Calls{"WindowManager.BeginDrag(4660)"}));
    }
}

TEST_F(MainWindowTest, ScrollingKeepsThePaneAtPaneTopMinusTheValue) {
    Load();
    for (const std::int16_t value : {0, 244, 1221, 12210, 2}) {
        SCOPED_TRACE(value);
        desktop.log.Clear();
        desktop.scrollBar.SetValue(value);  // Change, as a click or a program write gives
        EXPECT_EQ(desktop.resultPane.Top(), 240 - value);
        EXPECT_EQ(calls().back(), "searchEntry.SetFocus") << "the bar never keeps the focus";
    }
    // A thumb drag: the pane follows every Scroll, not only the final Change.
    for (const std::int16_t value : {300, 4000, 7000}) {
        desktop.scrollBar.value = value;
        form.OnScrollBarScroll();
        EXPECT_EQ(desktop.resultPane.Top(), 240 - value);
    }
}

TEST_F(MainWindowTest, ResizeSendsAMinimisedWindowToTheTray) {
    struct Row {
        const char* what;
        bool visible;
        std::int16_t state;
        Calls expected;
    };
    const Row rows[] = {
        {"minimised while shown",
         true,
         platform::kMinimized,
         {"MainWindow.WindowState=1", "searchEntry.SetFocus", "trayIcon.ShowTrayIcon",
          "MainWindow.Hide"}},
        {"restored to normal",
         true,
         platform::kNormal,
         {"MainWindow.WindowState=0", "searchEntry.SetFocus"}},
        {"minimised while hidden",
         false,
         platform::kMinimized,
         {"MainWindow.WindowState=1", "searchEntry.SetFocus"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Load();
        desktop.form.visible = row.visible;
        desktop.form.windowState =
            row.state == platform::kNormal ? platform::kMinimized : platform::kNormal;
        desktop.log.Clear();
        desktop.form.SetWindowState(row.state);
        EXPECT_EQ(calls(), row.expected);
        EXPECT_TRUE(desktop.trayIcon.shown);
    }
}

}  // namespace
}  // namespace lusaflex::ui::testing
