#pragma once
// The tray icon's two events and the tray menu's "Show".
#include "platform/platform.h"

namespace lusaflex::capture {

// Restore steps 1 to 3, empty searchEntry, then the pane to its top.
void OnTrayIconActivated(const platform::MainWindowControls& controls,
                         platform::WindowManager& windowManager);
// Opens the tray menu at the pointer; returns once it is closed.
void OnTrayIconMenu(const platform::MainWindowControls& controls);
// The full restore, then searchEntry emptied.
void OnShowClicked(const platform::MainWindowControls& controls,
                   platform::WindowManager& windowManager);

}  // namespace lusaflex::capture
