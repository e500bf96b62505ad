// The search entry, the three buttons, the drag bar and the scroll handling.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(Form1Test, EnterAndTheSearchButtonScrollAndLookUpInOppositeOrders) {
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
         {"VScroll1.Value=1", "Picture2.Top=239", "Text1.SetFocus", "LookUpVerb(cantar)"}},
        {"search button, pane scrolled down",
         false,
         500,
         {"LookUpVerb(cantar)", "VScroll1.Value=1", "Picture2.Top=239", "Text1.SetFocus"}},
        // No Change when the value is already 1: no move and no focus.
        {"Enter, pane at its top", true, 1, {"VScroll1.Value=1", "LookUpVerb(cantar)"}},
        {"search button, pane at its top", false, 1, {"LookUpVerb(cantar)", "VScroll1.Value=1"}},
    };
    Load();
    desktop.Text1.SetText("cantar");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        desktop.VScroll1.value = row.valueBefore;
        desktop.log.Clear();
        if (row.enter) {
            std::int16_t key = 13;
            form.Text1_KeyPress(key);
            EXPECT_EQ(key, 0) << "Enter is swallowed";
        } else {
            form.Picture3_Click();
        }
        EXPECT_EQ(calls(), row.expected);
    }
}

TEST_F(Form1Test, OtherKeysReachTheEntryUnchanged) {
    Load();
    for (const std::int16_t key : {8, 27, 10, 32, 97, 231}) {
        SCOPED_TRACE(key);
        std::int16_t k = key;
        form.Text1_KeyPress(k);
        EXPECT_EQ(k, key);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(Form1Test, EnterInAnEmptyEntryStillLooksUp) {
    Load();
    std::int16_t key = 13;
    form.Text1_KeyPress(key);
    EXPECT_EQ(desktop.log.Count("LookUpVerb()"), 1);
}

TEST_F(Form1Test, MenuAndHideButtonsTakeTheFocusFirst) {
    Load();
    form.Picture4_Click();
    EXPECT_EQ(calls(), (Calls{"Text1.SetFocus", "Form1.PopupMenu(menua)"}));

    desktop.log.Clear();
    form.Picture5_Click();
    EXPECT_EQ(calls(), (Calls{"Text1.SetFocus", "Form1.Hide"}));
    EXPECT_FALSE(desktop.form.visible);
    EXPECT_TRUE(desktop.Icone1.shown) << "the tray icon is the way back";
}

TEST_F(Form1Test, AnyButtonOnTheDragBarAsksForTheSameMove) {
    Load();
    for (const std::int16_t button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        desktop.log.Clear();
        form.Picture1_MouseDown(button, 0, 100, 50);
        EXPECT_EQ(calls(), (Calls{"WindowManager.BeginDrag(4660)"}));
    }
}

TEST_F(Form1Test, ScrollingKeepsThePaneAtPaneTopMinusTheValue) {
    Load();
    for (const std::int16_t value : {0, 244, 1221, 12210, 2}) {
        SCOPED_TRACE(value);
        desktop.log.Clear();
        desktop.VScroll1.SetValue(value);  // Change, as a click or a program write gives
        EXPECT_EQ(desktop.Picture2.Top(), 240 - value);
        EXPECT_EQ(calls().back(), "Text1.SetFocus") << "the bar never keeps the focus";
    }
    // A thumb drag: the pane follows every Scroll, not only the final Change.
    for (const std::int16_t value : {300, 4000, 7000}) {
        desktop.VScroll1.value = value;
        form.VScroll1_Scroll();
        EXPECT_EQ(desktop.Picture2.Top(), 240 - value);
    }
}

TEST_F(Form1Test, ResizeSendsAMinimisedWindowToTheTray) {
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
         {"Form1.WindowState=1", "Text1.SetFocus", "Icone1.ShowTrayIcon", "Form1.Hide"}},
        {"restored to normal", true, platform::kNormal, {"Form1.WindowState=0", "Text1.SetFocus"}},
        {"minimised while hidden",
         false,
         platform::kMinimized,
         {"Form1.WindowState=1", "Text1.SetFocus"}},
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
        EXPECT_TRUE(desktop.Icone1.shown);
    }
}

}  // namespace
}  // namespace lusaflex::ui::testing
