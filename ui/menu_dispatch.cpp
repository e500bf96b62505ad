/*
 * Maps a chosen menu item's designer name to its click handler on Form1Events by comparing the
 * name against each known item in turn. An unknown name calls nothing and returns false.
 */
#include "ui/menu_dispatch.h"

namespace lusaflex::ui {

bool ClickMenuItem(platform::Form1Events& handlers, std::string_view item,
                   std::optional<std::int16_t> index) {
    // An item without an index passes 0. shortcurt_Click takes no index, so its index is dropped.
    const std::int16_t i = index.value_or(0);
    if (item == "informa") {
        handlers.informa_Click(i);
    } else if (item == "shortcurt") {
        handlers.shortcurt_Click();
    } else if (item == "show") {
        handlers.show_Click(i);
    } else if (item == "insthtm") {
        handlers.insthtm_Click(i);
    } else if (item == "instxt") {
        handlers.instxt_Click(i);
    } else if (item == "atal") {
        handlers.atal_Click(i);
    } else if (item == "encerra") {
        handlers.encerra_Click(i);
    } else {
        return false;
    }
    return true;
}

}  // namespace lusaflex::ui
