#pragma once
// Window-manager hints Qt gives no call for: the EWMH window states of a
// top-level window (always on top, no taskbar entry).
class QWidget;

namespace lusaflex::platform::qt {

// Before a window is mapped the state is a property the window manager reads
// when it maps it; afterwards it is a request to the window manager.
void AddWindowStates(QWidget& window, bool above, bool skipTaskbar);

}  // namespace lusaflex::platform::qt
