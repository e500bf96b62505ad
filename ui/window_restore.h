#pragma once
// Bringing the main window back: after a capture, from the tray icon, and by
// the tray menu's "Show".
#include "platform/platform.h"

namespace lusaflex::ui {

// Kept on top, normal state, Show, then scrollBar to 1. searchEntry is left alone.
void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowManager& windowManager);

}  // namespace lusaflex::ui
