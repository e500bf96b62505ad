#include "platform/qt/window_manager_qt.h"

#include <QWidget>

namespace lusaflex::platform::qt {

void WindowManagerQt::KeepOnTop(const Form& window) {
    if (IsMain(window)) mainWindow_.MakeTopmost();
}

void WindowManagerQt::BeginDrag(const Form& window) {
    if (!IsMain(window)) return;
    // A widget holding the mouse would keep the pointer's motion from the move.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    mainWindow_.BeginMove();
}

}  // namespace lusaflex::platform::qt
