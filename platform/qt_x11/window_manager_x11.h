#pragma once
// The window manager's side of the main window on X11: the EWMH "above"
// state, the window manager's move (or one by hand without a window manager),
// and the class hint of the client window under the pointer.
#include "platform/qt_x11/main_window_qt.h"
#include "platform/qt_x11/x11_connection.h"
#include "platform/window_manager.h"

namespace lusaflex::platform::qt_x11 {

class WindowManagerX11 final : public WindowManager {
  public:
    WindowManagerX11(X11Connection& x11, MainWindowQt& mainWindow)
        : x11_(x11), mainWindow_(mainWindow) {}

    // Only the main window is ever kept on top or dragged; other windows are left alone.
    void KeepOnTop(const Form& window) override;
    void BeginDrag(const Form& window) override;
    std::string WindowClassUnderPointer() override;

  private:
    bool IsMain(const Form& window) const { return &window == &mainWindow_; }

    X11Connection& x11_;
    MainWindowQt& mainWindow_;
};

}  // namespace lusaflex::platform::qt_x11
