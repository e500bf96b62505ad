#include "ui/form1_layout.h"

#include <utility>

namespace lusaflex::ui {
namespace {

using platform::ControlKind;
using platform::ControlLayout;
using platform::FontSpec;
using platform::MenuItemLayout;
using platform::MenuLayout;
using platform::Rgb;

constexpr platform::Colour kBlack = Rgb(0, 0, 0);
constexpr platform::Colour kWhite = Rgb(255, 255, 255);
constexpr platform::Colour kPaleYellow = Rgb(255, 255, 192);
constexpr platform::Colour kGrey = Rgb(128, 128, 128);

FontSpec Font(const char* name, float points) { return FontSpec{name, points, true}; }

ControlLayout Control(const char* name, ControlKind kind, platform::Twips left, platform::Twips top,
                      platform::Twips width, platform::Twips height, int tabIndex) {
    ControlLayout control;
    control.name = name;
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.tabIndex = tabIndex;
    return control;
}

MenuLayout Menu(platform::Menu id, const char* name, std::vector<MenuItemLayout> items) {
    MenuLayout menu;
    menu.id = id;
    menu.name = name;
    menu.caption = name;
    menu.visible = false;  // no menu bar: both are opened as popups only
    menu.items = std::move(items);
    return menu;
}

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

    // Front to back. The two companion controls and the timer draw nothing.
    form.controls = {
        Control("hook20001", ControlKind::InputHook, 120, 600, 495, 375, 8),
        Control("Icone1", ControlKind::TrayIcon, 1800, 3960, 495, 495, 7),
        Control("Timer1", ControlKind::Timer, 0, 0, 0, 0, -1),
        Control("VScroll1", ControlKind::VScrollBar, 4935, 290, 160, 2010, 6),
        Control("Picture5", ControlKind::PictureBox, 4890, 0, 200, 255, 5),
        Control("Picture4", ControlKind::PictureBox, 0, 0, 295, 255, 4),
        Control("Picture3", ControlKind::PictureBox, 3795, 2295, 1305, 285, 3),
        Control("Picture1", ControlKind::PictureBox, 300, 0, 4575, 260, 2),
        Control("Text1", ControlKind::TextBox, 0, 2295, 3795, 360, 1),
        Control("Picture2", ControlKind::PictureBox, 0, 240, 4965, 2115, 0),
    };
    auto& c = form.controls;
    c[2].intervalMs = 200;
    // Picture5 keeps the platform's button colours.
    c[4].font = Font("MS Sans Serif", 13.5f);
    c[4].toolTip = "Minimiza";
    c[5].foreColour = kBlack;
    c[5].font = Font("MS Sans Serif", 13.5f);
    c[5].toolTip = "Menu";
    c[6].backColour = kPaleYellow;
    c[6].font = Font("MS Sans Serif", 8.25f);
    c[7].backColour = kPaleYellow;
    c[7].foreColour = kBlack;
    c[7].font = Font("Arial", 8.25f);
    c[7].toolTip = "Clique e arraste ";
    c[8].backColour = kWhite;
    c[8].font = Font("MS Serif", 9.75f);
    c[9].backColour = kPaleYellow;
    c[9].foreColour = kBlack;
    c[9].font = Font("Arial", 9.0f);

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

const platform::FormLayout& Form1Layout(Desktop desktop) {
    static const platform::FormLayout onWindows = MakeForm1(Desktop::Windows);
    static const platform::FormLayout onLinux = MakeForm1(Desktop::Linux);
    return desktop == Desktop::Linux ? onLinux : onWindows;
}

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
