#pragma once
// From a chosen menu item's designer name (as Form1Layout's menus give it) to
// its click handler, so that back ends need no table of their own.
#include <optional>
#include <string_view>

#include "platform/form_events.h"

namespace lusaflex::ui {

// Calls the item's click handler with its index (indexed items only); false
// when no item has that name.
bool ClickMenuItem(platform::Form1Events& handlers, std::string_view item,
                   std::optional<std::int16_t> index);

}  // namespace lusaflex::ui
