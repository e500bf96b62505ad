// The search entry, the three buttons, the drag bar and the scroll handling.
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

// Enter scrolls before it looks up, while the search button looks up before it scrolls. Both end
// with the pane at 240 - 1 = 239.
TEST_F(MainWindowTest, EnterAndTheSearchButtonScrollAndLookUpInOppositeOrders) {
    struct Row {
        const char* what;
        bool enter;
        std::int16_t valueBefore;
        Calls expected;
    };
    // Writing 1 over 500 fires Change, which moves the pane and refocuses the entry. Writing 1
    // over 1 fires nothing, so only the write and the lookup are logged.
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
            // Returning false keeps Enter out of the entry: no character is added and no beep
            // sounds.
            EXPECT_FALSE(form.OnSearchEntryKey(kEnterKey)) << "Enter is swallowed";
        } else {
            form.OnSearchClicked();
        }
        EXPECT_EQ(calls(), row.expected);
    }
}

TEST_F(MainWindowTest, OtherKeysReachTheEntryUnchanged) {
    Load();
    // Only kEnterKey ('\r') is intercepted. Line feed, backspace, escape, space and letters,
    // including a non-ASCII one, all pass through and log no calls.
    for (const char32_t key : {U'\b', U'\x1b', U'\n', U' ', U'a', U'ç'}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(key));
        EXPECT_TRUE(form.OnSearchEntryKey(key));
    }
    EXPECT_TRUE(calls().empty());
}

// The entry is empty here, and the lookup still runs, logged with empty parentheses.
TEST_F(MainWindowTest, EnterInAnEmptyEntryStillLooksUp) {
    Load();
    form.OnSearchEntryKey(kEnterKey);
    EXPECT_EQ(desktop.log.Count("LookUpVerb()"), 1);
}

// Both buttons hand the focus to the entry before they open the popup or hide the window.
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
    EventDispatcher dispatcher;
    dispatcher.Attach(&form);
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        SCOPED_TRACE(static_cast<int>(button));
        desktop.log.Clear();
        // Each button yields the same single BeginDrag call.
        dispatcher.Pressed(Box::TitleStrip, button, 50);
        EXPECT_EQ(calls(), (Calls{"WindowManager.BeginDrag(4660)"}));
    }
}

// The pane's top is always 240 minus the bar's value; for example, 1221 gives -981 and 2 gives
// 238.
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
        // Writing the field directly fires no event, so the test calls OnScrollBarScroll itself,
        // as a drag would.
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
        // Each row starts in the opposite state, so SetWindowState really changes the state and
        // OnResize runs inside it.
        desktop.form.windowState =
            row.state == platform::kNormal ? platform::kMinimized : platform::kNormal;
        desktop.log.Clear();
        desktop.form.SetWindowState(row.state);
        // Only a window minimised while visible shows the tray icon and hides. One minimised while
        // hidden only refocuses the entry.
        EXPECT_EQ(calls(), row.expected);
        // The icon is shown in every row, even in rows that never call ShowTrayIcon, because Load
        // has already shown it.
        EXPECT_TRUE(desktop.trayIcon.shown);
    }
}

}  // namespace
}  // namespace lusaflex::ui::testing
