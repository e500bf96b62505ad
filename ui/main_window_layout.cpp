/*
 * Builds the main window's form description once per desktop and hands out the built copy by
 * reference, with linear lookups of controls by name and of menus by id. MakeMainWindow fills a
 * FormLayout field by field: the frame, the controls front to back with their boxes in twips, and
 * two popup menus. Only the shortcut item's caption depends on the desktop. MainWindowLayout keeps
 * both variants in function-local statics, so the references it returns, and the pointers
 * FindControl and FindMenu return into their vectors, stay valid for the whole run.
 */
#include "ui/main_window_layout.h"

#include <utility>

namespace lusaflex::ui {
namespace {

using platform::ControlKind;
using platform::FontSpec;
using platform::MenuItemLayout;
using platform::MenuLayout;
using platform::Rgb;

constexpr platform::Colour kBlack = Rgb(0, 0, 0);
constexpr platform::Colour kWhite = Rgb(255, 255, 255);
constexpr platform::Colour kPaleYellow = Rgb(255, 255, 192);
constexpr platform::Colour kGrey = Rgb(128, 128, 128);

// Every font in the layout is built here, so the third FontSpec field is true for all of them.
FontSpec Font(const char* name, float points) { return FontSpec{name, points, true}; }

// The caption is set to the designer name, so a popup's caption is, for example, "popup".
MenuLayout Menu(platform::Menu id, const char* name, std::vector<MenuItemLayout> items) {
    MenuLayout menu;
    menu.id = id;
    menu.name = name;
    menu.caption = name;
    menu.visible = false;  // no menu bar: both are opened as popups only
    menu.items = std::move(items);
    return menu;
}

// Only Desktop::Linux gets the "área de trabalho" wording; any other value takes the Windows
// caption.
const char* ShortcutCaption(Desktop desktop) {
    return desktop == Desktop::Linux ? "Cria atalho na área de trabalho"
                                     : "Cria atalho na tela principal do windows";
}

// Sizes and places are in twips: a client area of 5100 by 2595 with no title bar and no taskbar
// button.
platform::FormLayout MakeMainWindow(Desktop desktop) {
    platform::FormLayout form;
    form.name = "MainWindow";
    form.clientWidth = 5100;
    form.clientHeight = 2595;
    form.frame = platform::FrameStyle::FixedDialog;
    form.frameWidth = 45;
    form.titleBar = false;
    form.taskbarButton = false;
    form.backColour = kGrey;
    form.foreColour = kBlack;
    form.font = Font("MS Sans Serif", 9.75f);
    form.hasIcon = true;

    // Front to back. The two companion controls and the timer draw nothing;
    // the hide button keeps the platform's button colours.
    using enum ControlKind;
    // Front to back, tabIndex counts down from 8 to 0, so resultPane, the backmost control, comes
    // first in tab order. searchEntry spans left 0 to 0 + 3795 = 3795, and searchButton starts at
    // left 3795; both have top 2295, so they sit side by side.
    form.controls = {
        {.name = "inputHook",
         .kind = InputHook,
         .left = 120,
         .top = 600,
         .width = 495,
         .height = 375,
         .tabIndex = 8},
        {.name = "trayIcon",
         .kind = TrayIcon,
         .left = 1800,
         .top = 3960,
         .width = 495,
         .height = 495,
         .tabIndex = 7},
        {.name = "captureTimer", .kind = Timer, .intervalMs = 200},
        {.name = "scrollBar",
         .kind = VScrollBar,
         .left = 4935,
         .top = 290,
         .width = 160,
         .height = 2010,
         .tabIndex = 6},
        {.name = "hideButton",
         .kind = PictureBox,
         .left = 4890,
         .top = 0,
         .width = 200,
         .height = 255,
         .font = Font("MS Sans Serif", 13.5f),
         .toolTip = "Minimiza",
         .tabIndex = 5},
        {.name = "menuButton",
         .kind = PictureBox,
         .left = 0,
         .top = 0,
         .width = 295,
         .height = 255,
         .foreColour = kBlack,
         .font = Font("MS Sans Serif", 13.5f),
         .toolTip = "Menu",
         .tabIndex = 4},
        {.name = "searchButton",
         .kind = PictureBox,
         .left = 3795,
         .top = 2295,
         .width = 1305,
         .height = 285,
         .backColour = kPaleYellow,
         .font = Font("MS Sans Serif", 8.25f),
         .tabIndex = 3},
        {.name = "titleStrip",
         .kind = PictureBox,
         .left = 300,
         .top = 0,
         .width = 4575,
         .height = 260,
         .backColour = kPaleYellow,
         .foreColour = kBlack,
         .font = Font("Arial", 8.25f),
         .toolTip = "Clique e arraste ",
         .tabIndex = 2},
        {.name = "searchEntry",
         .kind = TextBox,
         .left = 0,
         .top = 2295,
         .width = 3795,
         .height = 360,
         .backColour = kWhite,
         .font = Font("MS Serif", 9.75f),
         .tabIndex = 1},
        {.name = "resultPane",
         .kind = PictureBox,
         .left = 0,
         .top = 240,
         .width = 4965,
         .height = 2115,
         .backColour = kPaleYellow,
         .foreColour = kBlack,
         .font = Font("Arial", 9.0f),
         .tabIndex = 0},
    };

    // The third field is the item's index. The popup's items are numbered 0 to 4 in order. Only
    // createShortcut has none, which ClickMenuItem turns into a handler call without an index.
    form.menus = {
        Menu(platform::Menu::menuButtonMenu, "menuButtonMenu",
             {{"instructions", "Instruções de uso", 1},
              {"createShortcut", ShortcutCaption(desktop), std::nullopt}}),
        Menu(platform::Menu::popup, "popup",
             {{"show", "Show", 0},
              {"helpHtml", "Ajuda - formato HTM", 1},
              {"helpText", "Ajuda - formato TXT", 2},
              {"captureKeys", "Teclas de Atalho", 3},
              {"quit", "Encerra", 4}}),
    };
    return form;
}

}  // namespace

// Both variants are built on the first call, whichever desktop is asked for. Function-local static
// initialisation runs once, even if several threads call this.
const platform::FormLayout& MainWindowLayout(Desktop desktop) {
    static const platform::FormLayout onWindows = MakeMainWindow(Desktop::Windows);
    static const platform::FormLayout onLinux = MakeMainWindow(Desktop::Linux);
    return desktop == Desktop::Linux ? onLinux : onWindows;
}

// The first control with the name wins, so a duplicate name would hide every later control of that
// name.
const platform::ControlLayout* FindControl(const platform::FormLayout& form,
                                           std::string_view name) {
    for (const auto& control : form.controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

const platform::MenuLayout* FindMenu(const platform::FormLayout& form, platform::Menu id) {
    for (const auto& menu : form.menus) {
        if (menu.id == id) return &menu;
    }
    return nullptr;
}

}  // namespace lusaflex::ui
