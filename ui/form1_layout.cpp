/*
 * Builds the main window's layout description: the form's size, frame and colours, its controls
 * listed front to back with positions, fonts, colours and tooltips, and two popup menus that never
 * appear as a bar. MakeForm1 gives the same layout for both desktops except for the caption of the
 * shortcut item. Form1Layout builds each desktop's variant once, as a function-local static, and
 * returns a reference to it. FindControl and FindMenu scan those lists linearly and return nullptr
 * when nothing matches.
 */
#include "ui/form1_layout.h"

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

// Every font is built with the third flag true; only the face name and point size vary.
FontSpec Font(const char* name, float points) { return FontSpec{name, points, true}; }

// The caption is simply the menu's own name, since the menu is only ever opened as a popup.
MenuLayout Menu(platform::Menu id, const char* name, std::vector<MenuItemLayout> items) {
    MenuLayout menu;
    menu.id = id;
    menu.name = name;
    menu.caption = name;
    menu.visible = false;  // no menu bar: both are opened as popups only
    menu.items = std::move(items);
    return menu;
}

// Only Desktop::Linux gets the desktop wording; any other value gets the Windows wording.
const char* ShortcutCaption(Desktop desktop) {
    return desktop == Desktop::Linux ? "Cria atalho na área de trabalho"
                                     : "Cria atalho na tela principal do windows";
}

platform::FormLayout MakeForm1(Desktop desktop) {
    platform::FormLayout form;
    form.name = "Form1";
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
    // Fields left out take the ControlLayout defaults, so the timer sets nothing but its 200 ms
    // interval. Picture1 spans tops 0 to 260 and Picture2 starts at 240; Picture1 is listed
    // earlier, so it lies over the pane's top 20.
    form.controls = {
        {.name = "hook20001",
         .kind = InputHook,
         .left = 120,
         .top = 600,
         .width = 495,
         .height = 375,
         .tabIndex = 8},
        {.name = "Icone1",
         .kind = TrayIcon,
         .left = 1800,
         .top = 3960,
         .width = 495,
         .height = 495,
         .tabIndex = 7},
        {.name = "Timer1", .kind = Timer, .intervalMs = 200},
        {.name = "VScroll1",
         .kind = VScrollBar,
         .left = 4935,
         .top = 290,
         .width = 160,
         .height = 2010,
         .tabIndex = 6},
        {.name = "Picture5",
         .kind = PictureBox,
         .left = 4890,
         .top = 0,
         .width = 200,
         .height = 255,
         .font = Font("MS Sans Serif", 13.5f),
         .toolTip = "Minimiza",
         .tabIndex = 5},
        {.name = "Picture4",
         .kind = PictureBox,
         .left = 0,
         .top = 0,
         .width = 295,
         .height = 255,
         .foreColour = kBlack,
         .font = Font("MS Sans Serif", 13.5f),
         .toolTip = "Menu",
         .tabIndex = 4},
        {.name = "Picture3",
         .kind = PictureBox,
         .left = 3795,
         .top = 2295,
         .width = 1305,
         .height = 285,
         .backColour = kPaleYellow,
         .font = Font("MS Sans Serif", 8.25f),
         .tabIndex = 3},
        {.name = "Picture1",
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
        {.name = "Text1",
         .kind = TextBox,
         .left = 0,
         .top = 2295,
         .width = 3795,
         .height = 360,
         .backColour = kWhite,
         .font = Font("MS Serif", 9.75f),
         .tabIndex = 1},
        {.name = "Picture2",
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

    // Each item is its name, its caption and an optional index; shortcurt is the one item given no
    // index.
    form.menus = {
        Menu(platform::Menu::menua, "menua",
             {{"informa", "Instruções de uso", 1},
              {"shortcurt", ShortcutCaption(desktop), std::nullopt}}),
        Menu(platform::Menu::popup, "popup",
             {{"show", "Show", 0},
              {"insthtm", "Ajuda - formato HTM", 1},
              {"instxt", "Ajuda - formato TXT", 2},
              {"atal", "Teclas de Atalho", 3},
              {"encerra", "Encerra", 4}}),
    };
    return form;
}

}  // namespace

// Both variants live for the rest of the program, so the returned reference never dangles.
const platform::FormLayout& Form1Layout(Desktop desktop) {
    static const platform::FormLayout onWindows = MakeForm1(Desktop::Windows);
    static const platform::FormLayout onLinux = MakeForm1(Desktop::Linux);
    return desktop == Desktop::Linux ? onLinux : onWindows;
}

// Returns the first control with a matching name. The pointer refers into the form's vector, so
// for the static layouts above it stays valid for the program's life.
const platform::ControlLayout* FindControl(const platform::FormLayout& form,
                                           std::string_view name) {
    for (const auto& control : form.controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

// Returns the first menu whose id matches, or nullptr when the form has none.
const platform::MenuLayout* FindMenu(const platform::FormLayout& form, platform::Menu id) {
    for (const auto& menu : form.menus) {
        if (menu.id == id) return &menu;
    }
    return nullptr;
}

}  // namespace lusaflex::ui
