#include "platform/qt_x11/window_manager_x11.h"

#include <QWidget>

namespace lusaflex::platform::qt_x11 {

void WindowManagerX11::KeepOnTop(const Form& window) {
    if (IsMain(window)) mainWindow_.MakeTopmost();
}

void WindowManagerX11::BeginDrag(const Form& window) {
    if (!IsMain(window)) return;
    // A widget holding the mouse would keep the pointer's motion from the move.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    mainWindow_.BeginMove();
}

std::string WindowManagerX11::WindowClassUnderPointer() {
    return x11_.WindowClass(x11_.ClientWindowUnderPointer());
}

}  // namespace lusaflex::platform::qt_x11
