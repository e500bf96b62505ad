#pragma once
// From a chosen menu item's designer name (as the form description gives it)
// to its click handler, so that no back end keeps a table of its own.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/form_events.h"

namespace lusaflex::platform {

// Calls the item's click handler with its index (indexed items; the others
// get none); false when no item has that name.
inline bool ClickMenuItem(Form1Events& handlers, std::string_view item,
                          std::optional<std::int16_t> index) {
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

}  // namespace lusaflex::platform
