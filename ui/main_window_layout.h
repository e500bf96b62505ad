#pragma once
// The main window's form description: controls, places, sizes, colours, fonts,
// tooltips, tab order and its two hidden popup menus. Back ends build MainWindow from it.
#include "platform/layout.h"

namespace lusaflex::ui {

// The desktop the window lives on. Only the shortcut command's caption names
// it: a Linux desktop has no "windows" main screen to put the shortcut on.
enum class Desktop { Windows, Linux };

const platform::FormLayout& MainWindowLayout(Desktop desktop = Desktop::Windows);

// Controls and menus by name; nullptr when there is none of that name.
const platform::ControlLayout* FindControl(const platform::FormLayout& form, std::string_view name);
const platform::MenuLayout* FindMenu(const platform::FormLayout& form, platform::Menu id);

}  // namespace lusaflex::ui
