#pragma once
// Bringing the main window back: topmost, normal, shown, pane at its top.
#include "platform/platform.h"

namespace lusaflex::capture {

// Joins the topmost band without moving or sizing the window (and activates it).
void KeepOnTop(platform::Form& form, platform::WindowsCalls& windows);

// KeepOnTop, normal state, Show, then VScroll1 to 1. Text1 is left alone.
void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowsCalls& windows);

}  // namespace lusaflex::capture
