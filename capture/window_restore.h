#pragma once
// Bringing the main window back: topmost, normal, shown, pane at its top.
#include "platform/platform.h"

namespace lusaflex::capture {

// Kept on top, normal state, Show, then scrollBar to 1. searchEntry is left alone.
void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowManager& windowManager);

}  // namespace lusaflex::capture
