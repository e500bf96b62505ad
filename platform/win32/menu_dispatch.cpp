/*
 * Maps a chosen menu item to a Form1Events handler by exact name. The item shortcurt takes no
 * argument and is matched first. The rest are called through member pointers with the item's
 * index, or with 0 when it has none.
 */
#include "platform/win32/menu_dispatch.h"

#include <array>
#include <string_view>

namespace lusaflex::win32 {
namespace {

using Indexed = void (platform::Form1Events::*)(std::int16_t);

struct IndexedItem {
    std::string_view name;
    Indexed handler;
};

// Example: an item named encerra with index 2 calls encerra_Click(2).
constexpr std::array kIndexedItems{
    IndexedItem{"informa", &platform::Form1Events::informa_Click},
    IndexedItem{"show", &platform::Form1Events::show_Click},
    IndexedItem{"insthtm", &platform::Form1Events::insthtm_Click},
    IndexedItem{"instxt", &platform::Form1Events::instxt_Click},
    IndexedItem{"atal", &platform::Form1Events::atal_Click},
    IndexedItem{"encerra", &platform::Form1Events::encerra_Click},
};

}  // namespace

bool ClickMenuItem(platform::Form1Events& events, const platform::MenuItemLayout& item) {
    if (item.name == "shortcurt") {
        events.shortcurt_Click();
        return true;
    }
    for (const auto& entry : kIndexedItems) {
        if (entry.name == item.name) {
            (events.*entry.handler)(item.index.value_or(0));
            return true;
        }
    }
    return false;
}

}  // namespace lusaflex::win32
