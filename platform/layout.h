#pragma once
// The shape of a form description: what a back end needs to build a window,
// its controls and its menus. The descriptions themselves live with the forms.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/units.h"

namespace lusaflex::platform {

enum class ControlKind { PictureBox, TextBox, VScrollBar, Timer, InputHook, TrayIcon };
enum class FrameStyle { FixedDialog, Sizable };

struct FontSpec {
    std::string name;  // asked for by name; the platform substitutes
    float points = 0;
    bool bold = true;
};

// Every member has a default, so that a layout names only what it sets.
struct ControlLayout {
    std::string name{};  // designer name: "resultPane", "searchEntry", ...
    ControlKind kind{};
    Twips left = 0, top = 0, width = 0, height = 0;
    std::optional<Colour> backColour{};  // nullopt: the platform default
    std::optional<Colour> foreColour{};  // nullopt: the platform default
    std::optional<FontSpec> font{};
    std::string toolTip{};
    int tabIndex = -1;
    int intervalMs = 0;  // timers only
};

struct MenuItemLayout {
    std::string name;  // "instructions", "createShortcut", ...
    std::string caption;
    std::optional<std::int16_t> index;  // element of a control array
};

struct MenuLayout {
    Menu id;
    std::string name;
    std::string caption;
    bool visible = false;
    std::vector<MenuItemLayout> items;
};

struct FormLayout {
    std::string name;
    Twips clientWidth = 0, clientHeight = 0;
    FrameStyle frame = FrameStyle::FixedDialog;
    Twips frameWidth = 0;  // on every side
    bool titleBar = false;
    bool taskbarButton = false;
    Colour backColour = 0;
    Colour foreColour = 0;
    FontSpec font;
    bool hasIcon = false;
    std::vector<ControlLayout> controls;  // front to back in stacking order
    std::vector<MenuLayout> menus;
};

}  // namespace lusaflex::platform
