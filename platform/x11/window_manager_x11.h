#pragma once
// The window manager's side of the main window on X11: Qt's raise and move
// with the EWMH hints, and the class hint of the client window under the
// pointer, asked on our own connection.
#include "platform/qt/window_manager_qt.h"
#include "platform/x11/x11_connection.h"

namespace lusaflex::platform::x11 {

class WindowManagerX11 final : public qt::WindowManagerQt {
  public:
    WindowManagerX11(X11Connection& x11, qt::MainWindowQt& mainWindow)
        : WindowManagerQt(mainWindow), x11_(x11) {}

    std::string WindowClassUnderPointer() override;

  private:
    X11Connection& x11_;
};

}  // namespace lusaflex::platform::x11
