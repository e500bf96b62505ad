#pragma once
// The tray icon's two events and the tray menu's "Show".
#include "platform/platform.h"

namespace lusaflex::capture {

// Restore steps 1 to 3, empty Text1, then the pane to its top.
void Icone1_TrayActivate(const platform::MainWindowControls& controls,
                         platform::WindowManager& windowManager);
// Opens the tray menu at the pointer; returns once it is closed.
void Icone1_TrayMenu(const platform::MainWindowControls& controls);
// The full restore, then Text1 emptied.
void show_Click(const platform::MainWindowControls& controls,
                platform::WindowManager& windowManager);

}  // namespace lusaflex::capture
