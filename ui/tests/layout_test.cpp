// The window layouts: every figure of the form descriptions, and the relations
// between controls that the handlers rely on.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "ui/main_window_layout.h"
#include "ui/notice_window_layout.h"

namespace lusaflex::ui {
namespace {

// Looks a control up by name in the main window's layout and throws when it is missing, so a
// misspelt name fails the test instead of dereferencing a null pointer.
const platform::ControlLayout& Control(std::string_view name) {
    const auto* control = FindControl(MainWindowLayout(), name);
    if (control == nullptr) throw std::runtime_error("no control " + std::string(name));
    return *control;
}

TEST(MainWindowLayout, ThePaneLiesBehindTheStripTheBarAndTheEntry) {
    const auto& pane = Control("resultPane");
    // The layout lists its controls front to back, so the last entry is the one stacked behind all
    // others.
    EXPECT_EQ(MainWindowLayout().controls.back().name, "resultPane") << "the pane is at the back";
    // The strip's bottom, 0 + 260, lies 20 twips below the pane's top at 240, so the strip
    // overlaps the pane by 20.
    EXPECT_EQ(Control("titleStrip").top + Control("titleStrip").height - pane.top, 20);
    // The pane's right edge, 0 + 4965, lies 30 twips right of the scroll bar's left edge at 4935,
    // so the bar covers the pane's last 30 twips.
    EXPECT_EQ(pane.left + pane.width - Control("scrollBar").left, 30);
    // The pane ends at 240 + 2115 = 2355, and the entry and the button both start at 2295, above
    // that bottom edge.
    EXPECT_LT(Control("searchEntry").top, pane.top + pane.height);
    EXPECT_LT(Control("searchButton").top, pane.top + pane.height);
    // The entry's bottom, 2295 + 360 = 2655, reaches 60 twips below the client height of 2595.
    EXPECT_EQ(Control("searchEntry").top + Control("searchEntry").height -
                  MainWindowLayout().clientHeight,
              60);
    // The figures start-up derives from it at 15 twips per pixel.
    EXPECT_EQ(MainWindowLayout().clientHeight - pane.height * 7, -12210);
}

// The timer's tab index is -1 and is left out. ExpectControls asserts ten controls, one of them
// the timer, so a nine-element set also proves the nine indices are distinct.
TEST(MainWindowLayout, TabOrderIsAPermutationAndTheTimerTicksEvery200Ms) {
    std::set<int> tabs;
    for (const auto& c : MainWindowLayout().controls) {
        if (c.kind != platform::ControlKind::Timer) tabs.insert(c.tabIndex);
    }
    EXPECT_EQ(tabs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Control("captureTimer").intervalMs, 200);
    EXPECT_EQ(Control("searchEntry").tabIndex, 1) << "the entry comes right after the pane";
}

// Both menus must exist and be hidden, and each popup item's index must equal its position, 0 to
// 4.
TEST(MainWindowLayout, MenusAreHiddenPopupsWithTheirIndices) {
    for (const auto id : {platform::Menu::menuButtonMenu, platform::Menu::popup}) {
        const auto* menu = FindMenu(MainWindowLayout(), id);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->visible);
    }
    const auto& popup = *FindMenu(MainWindowLayout(), platform::Menu::popup);
    for (std::size_t i = 0; i < popup.items.size(); ++i) {
        EXPECT_EQ(popup.items[i].index, static_cast<std::int16_t>(i)) << popup.items[i].name;
    }
    EXPECT_EQ(popup.items.back().caption, "Encerra");
    const auto& menuButtonMenu = *FindMenu(MainWindowLayout(), platform::Menu::menuButtonMenu);
    // The second item of the menu button's menu is the shortcut command, whose index is empty
    // rather than a number.
    EXPECT_FALSE(menuButtonMenu.items[1].index.has_value())
        << "the shortcut command is a plain item";
}

using platform::Colour;
using platform::ControlKind;

// An empty colour means the control sets none of its own, and it compares equal to a control whose
// colour optional is empty.
constexpr std::optional<Colour> kDefault = std::nullopt;  // the platform's own colour

// One expected control of the main window. The rows of kControls are compared by position with the
// layout's controls.
struct ControlRow {
    const char* name;
    ControlKind kind;
    float left, top, width, height;
    int tabIndex;
    std::optional<Colour> back, fore;
    const char* font;  // nullptr: none of its own
    // Read only when font is non-null, so rows without a font of their own carry 0 here.
    float points;
    const char* toolTip;
};

// Front to back, as the window stacks them; colours as &H00BBGGRR.
const ControlRow kControls[] = {
    {"inputHook", ControlKind::InputHook, 120, 600, 495, 375, 8, kDefault, kDefault, nullptr, 0,
     ""},
    {"trayIcon", ControlKind::TrayIcon, 1800, 3960, 495, 495, 7, kDefault, kDefault, nullptr, 0,
     ""},
    {"captureTimer", ControlKind::Timer, 0, 0, 0, 0, -1, kDefault, kDefault, nullptr, 0, ""},
    {"scrollBar", ControlKind::VScrollBar, 4935, 290, 160, 2010, 6, kDefault, kDefault, nullptr, 0,
     ""},
    {"hideButton", ControlKind::PictureBox, 4890, 0, 200, 255, 5, kDefault, kDefault,
     "MS Sans Serif", 13.5f, "Minimiza"},
    {"menuButton", ControlKind::PictureBox, 0, 0, 295, 255, 4, kDefault, 0x00000000,
     "MS Sans Serif", 13.5f, "Menu"},
    {"searchButton", ControlKind::PictureBox, 3795, 2295, 1305, 285, 3, 0x00C0FFFF, kDefault,
     "MS Sans Serif", 8.25f, ""},
    {"titleStrip", ControlKind::PictureBox, 300, 0, 4575, 260, 2, 0x00C0FFFF, 0x00000000, "Arial",
     8.25f, "Clique e arraste "},
    {"searchEntry", ControlKind::TextBox, 0, 2295, 3795, 360, 1, 0x00FFFFFF, kDefault, "MS Serif",
     9.75f, ""},
    {"resultPane", ControlKind::PictureBox, 0, 240, 4965, 2115, 0, 0x00C0FFFF, 0x00000000, "Arial",
     9.0f, ""},
};

// One expected menu item, with the menu it belongs to. An empty index marks a plain item without
// an index.
struct MenuRow {
    platform::Menu menu;
    const char* name;
    const char* caption;
    std::optional<std::int16_t> index;
};

// Compares only the form-level fields, the font field by field, leaving controls and menus to
// ExpectControls and ExpectMenus. This lets one layout be checked against another as well as
// against built figures.
void ExpectForm(const platform::FormLayout& form, const platform::FormLayout& expected) {
    EXPECT_EQ(form.name, expected.name);
    EXPECT_EQ(form.clientWidth, expected.clientWidth);
    EXPECT_EQ(form.clientHeight, expected.clientHeight);
    EXPECT_EQ(form.frame, expected.frame);
    EXPECT_EQ(form.frameWidth, expected.frameWidth);
    EXPECT_EQ(form.titleBar, expected.titleBar);
    EXPECT_EQ(form.taskbarButton, expected.taskbarButton);
    EXPECT_EQ(form.backColour, expected.backColour);
    EXPECT_EQ(form.foreColour, expected.foreColour);
    EXPECT_EQ(form.font.name, expected.font.name);
    EXPECT_EQ(form.font.points, expected.font.points);
    EXPECT_EQ(form.font.bold, expected.font.bold);
    EXPECT_EQ(form.hasIcon, expected.hasIcon);
}

// Lists the items of the menu button's menu first and then those of the popup, in the order
// ExpectMenus walks them. Only the shortcut caption differs between callers.
std::vector<MenuRow> MenuRows(const char* shortcutCaption) {
    return {
        {platform::Menu::menuButtonMenu, "instructions", "Instruções de uso", 1},
        {platform::Menu::menuButtonMenu, "createShortcut", shortcutCaption, std::nullopt},
        {platform::Menu::popup, "show", "Show", 0},
        {platform::Menu::popup, "helpHtml", "Ajuda - formato HTM", 1},
        {platform::Menu::popup, "helpText", "Ajuda - formato TXT", 2},
        {platform::Menu::popup, "captureKeys", "Teclas de Atalho", 3},
        {platform::Menu::popup, "quit", "Encerra", 4},
    };
}

// A single running row counter walks every item of both menus, so the rows must follow menu order
// and then item order.
void ExpectMenus(const platform::FormLayout& form, const std::vector<MenuRow>& rows) {
    ASSERT_EQ(form.menus.size(), 2u);
    EXPECT_EQ(form.menus[0].id, platform::Menu::menuButtonMenu);
    EXPECT_EQ(form.menus[1].id, platform::Menu::popup);
    std::size_t row = 0;
    for (const auto& menu : form.menus) {
        SCOPED_TRACE(menu.name);
        // Each menu's caption is expected to be the same text as its name.
        EXPECT_EQ(menu.caption, menu.name);
        EXPECT_FALSE(menu.visible);
        for (const auto& item : menu.items) {
            // Stops the test before rows is read past its end when the layout has more items than
            // rows.
            ASSERT_LT(row, rows.size()) << "an item too many: " << item.name;
            EXPECT_EQ(menu.id, rows[row].menu) << item.name;
            EXPECT_EQ(item.name, rows[row].name);
            EXPECT_EQ(item.caption, rows[row].caption);
            EXPECT_EQ(item.index, rows[row].index) << item.name;
            ++row;
        }
    }
    // Catches a layout with fewer items than rows.
    EXPECT_EQ(row, rows.size());
}

// Compares controls by position with kControls, so the layout must keep the same front-to-back
// order as well as the same figures.
void ExpectControls(const platform::FormLayout& form) {
    const auto& controls = form.controls;
    ASSERT_EQ(controls.size(), std::size(kControls));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        const ControlRow& row = kControls[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.left, row.left);
        EXPECT_EQ(c.top, row.top);
        EXPECT_EQ(c.width, row.width);
        EXPECT_EQ(c.height, row.height);
        EXPECT_EQ(c.tabIndex, row.tabIndex);
        EXPECT_EQ(c.backColour, row.back);
        EXPECT_EQ(c.foreColour, row.fore);
        // A fatal check, so that a font present on only one side stops the test before the
        // optional is dereferenced.
        ASSERT_EQ(c.font.has_value(), row.font != nullptr);
        if (c.font) {
            EXPECT_EQ(c.font->name, row.font);
            EXPECT_EQ(c.font->points, row.points);
            // Every control that has a font of its own is expected to have it in bold.
            EXPECT_TRUE(c.font->bold);
        }
        EXPECT_EQ(c.toolTip, row.toolTip);
        // Only the timer has an interval, 200 ms. Every other control must report 0.
        EXPECT_EQ(c.intervalMs, row.kind == ControlKind::Timer ? 200 : 0);
    }
}

TEST(FormLayouts, EveryFigureOfBothWindows) {
    // Only the fields that ExpectForm compares are set here. Controls and menus are checked by the
    // calls that follow.
    platform::FormLayout mainWindow;
    mainWindow.name = "MainWindow";
    mainWindow.clientWidth = 5100;
    mainWindow.clientHeight = 2595;
    mainWindow.frame = platform::FrameStyle::FixedDialog;
    mainWindow.frameWidth = 45;
    mainWindow.titleBar = false;
    mainWindow.taskbarButton = false;
    mainWindow.backColour = 0x00808080;
    mainWindow.foreColour = 0x00000000;
    mainWindow.font = {"MS Sans Serif", 9.75f, true};
    mainWindow.hasIcon = true;
    ExpectForm(MainWindowLayout(), mainWindow);

    ExpectControls(MainWindowLayout());
    ExpectMenus(MainWindowLayout(), MenuRows("Cria atalho na tela principal do windows"));

    platform::FormLayout noticeWindow;
    noticeWindow.name = "NoticeWindow";
    noticeWindow.clientWidth = 3510;
    noticeWindow.clientHeight = 225;
    noticeWindow.frame = platform::FrameStyle::Sizable;
    noticeWindow.frameWidth = 60;
    noticeWindow.titleBar = false;
    noticeWindow.taskbarButton = false;
    noticeWindow.backColour = 0x00400000;
    noticeWindow.foreColour = 0x00FFFFFF;
    noticeWindow.font = {"MS Sans Serif", 8.25f, true};
    noticeWindow.hasIcon = false;
    ExpectForm(NoticeWindowLayout(), noticeWindow);
    // The notice window is only a frame, with no controls and no menus.
    EXPECT_TRUE(NoticeWindowLayout().controls.empty());
    EXPECT_TRUE(NoticeWindowLayout().menus.empty());
}

TEST(FormLayouts, OnLinuxOnlyTheShortcutCaptionDiffers) {
    const auto& onWindows = MainWindowLayout(Desktop::Windows);
    const auto& onLinux = MainWindowLayout(Desktop::Linux);
    // Comparing addresses shows that the call without an argument returns the same stored Windows
    // layout, not a separate object.
    EXPECT_EQ(&MainWindowLayout(), &onWindows) << "the designed layout is the Windows one";
    // The Windows layout serves as the expected value, so any form-level difference on Linux
    // fails. Controls then meet the same table, and only the menu caption changes.
    ExpectForm(onLinux, onWindows);
    ExpectControls(onLinux);
    ExpectMenus(onLinux, MenuRows("Cria atalho na área de trabalho"));
}

}  // namespace
}  // namespace lusaflex::ui
