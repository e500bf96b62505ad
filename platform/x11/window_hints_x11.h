#pragma once
// Window-manager hints Qt gives no call for: the EWMH window states of a
// top-level window (always on top, no taskbar entry), and a move with the
// pointer held by any button.
#include "platform/qt/window_hints.h"

class QPoint;
class QWidget;

namespace lusaflex::platform::x11 {

// The window hints of an X11 session: the EWMH states "above" and "skip
// taskbar", and the window manager's move naming the button held.
class WindowHintsX11 final : public qt::WindowHints {
  public:
    void KeepAbove(QWidget& window) override;
    bool MoveWithPointer(QWidget& window, const QPoint& globalPos, int qtButton) override;
};

// Before a window is mapped the state is a property the window manager reads
// when it maps it; afterwards it is a request to the window manager.
void AddWindowStates(QWidget& window, bool above, bool skipTaskbar);

// Asks the window manager to move the window with the pointer from globalPos
// until X button `button` is released. False when no window manager does such
// moves (none runs, or it does not support _NET_WM_MOVERESIZE).
bool StartWindowManagerMove(QWidget& window, const QPoint& globalPos, unsigned int button);

// The X button number of a Qt mouse button (1 left, 2 middle, 3 right, ...).
unsigned int XButton(int qtButton);

}  // namespace lusaflex::platform::x11
