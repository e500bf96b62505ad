#pragma once
// Calls the click handler of a chosen menu item, found by the item's name in
// the form description, with the item's index where it has one.
#include "platform/form_events.h"
#include "platform/layout.h"

namespace lusaflex::win32 {

// False when the form has no handler of that name.
bool ClickMenuItem(platform::Form1Events& events, const platform::MenuItemLayout& item);

}  // namespace lusaflex::win32
