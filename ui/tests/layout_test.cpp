// The window layouts: the relations between controls that the handlers rely on.
#include <gtest/gtest.h>

#include <set>

#include "ui/form1_layout.h"
#include "ui/form2_layout.h"

namespace lusaflex::ui {
namespace {

const platform::ControlLayout& Control(std::string_view name) {
    const auto* control = FindControl(Form1Layout(), name);
    if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
    return *control;
}

TEST(Form1Layout, ThePaneLiesBehindTheStripTheBarAndTheEntry) {
    const auto& pane = Control("Picture2");
    EXPECT_EQ(Form1Layout().controls.back().name, "Picture2") << "the pane is at the back";
    EXPECT_EQ(Control("Picture1").top + Control("Picture1").height - pane.top, 20);
    EXPECT_EQ(pane.left + pane.width - Control("VScroll1").left, 30);
    EXPECT_LT(Control("Text1").top, pane.top + pane.height);
    EXPECT_LT(Control("Picture3").top, pane.top + pane.height);
    EXPECT_EQ(Control("Text1").top + Control("Text1").height - Form1Layout().clientHeight, 60);
    // The figures start-up derives from it at 15 twips per pixel.
    EXPECT_EQ(Form1Layout().clientHeight - pane.height * 7, -12210);
}

TEST(Form1Layout, TabOrderIsAPermutationAndTheTimerTicksEvery200Ms) {
    std::set<int> tabs;
    for (const auto& c : Form1Layout().controls) {
        if (c.kind != platform::ControlKind::Timer) tabs.insert(c.tabIndex);
    }
    EXPECT_EQ(tabs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Control("Timer1").intervalMs, 200);
    EXPECT_EQ(Control("Text1").tabIndex, 1) << "the entry comes right after the pane";
}

TEST(Form1Layout, MenusAreHiddenPopupsWithTheirIndices) {
    for (const auto id : {platform::Menu::menua, platform::Menu::popup}) {
        const auto* menu = FindMenu(Form1Layout(), id);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->visible);
    }
    const auto& popup = *FindMenu(Form1Layout(), platform::Menu::popup);
    for (std::size_t i = 0; i < popup.items.size(); ++i) {
        EXPECT_EQ(popup.items[i].index, static_cast<std::int16_t>(i)) << popup.items[i].name;
    }
    EXPECT_EQ(popup.items.back().caption, "Encerra");
    const auto& menua = *FindMenu(Form1Layout(), platform::Menu::menua);
    EXPECT_FALSE(menua.items[1].index.has_value()) << "shortcurt is a plain item";
}

}  // namespace
}  // namespace lusaflex::ui
