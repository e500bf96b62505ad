#pragma once
// Bringing the main window back: topmost, normal, shown, pane at its top.
#include "platform/platform.h"

namespace lusaflex::capture {

// Kept on top, normal state, Show, then VScroll1 to 1. Text1 is left alone.
void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowManager& windowManager);

}  // namespace lusaflex::capture
