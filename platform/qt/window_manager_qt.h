#pragma once
// The main window among the others, as far as Qt reaches: raised and
// activated with the session's hints for staying above, moved with the
// pointer. The window under the pointer is the session's to tell; here none
// is known.
#include "platform/qt/main_window_qt.h"
#include "platform/window_manager.h"

namespace lusaflex::platform::qt {

class WindowManagerQt : public WindowManager {
  public:
    explicit WindowManagerQt(MainWindowQt& mainWindow) : mainWindow_(mainWindow) {}

    // Only the main window is ever kept on top or dragged; other windows are left alone.
    void KeepOnTop(const Form& window) override;
    void BeginDrag(const Form& window) override;
    std::string WindowClassUnderPointer() override { return {}; }

  private:
    bool IsMain(const Form& window) const { return &window == &mainWindow_; }

    MainWindowQt& mainWindow_;
};

}  // namespace lusaflex::platform::qt
