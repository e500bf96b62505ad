#pragma once
// The main window's, its tray icon's and its input hook's native events,
// handed to the dispatcher that decides which handler of Form1 they reach.
#include "platform/qt/main_window_qt.h"
#include "platform/qt/tray_icon_qt.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::platform::qt {

class Form1Wiring {
  public:
    Form1Wiring(MainWindowQt& window, TrayIconQt& tray, ui::EventDispatcher& dispatcher);

    // A press reported by the input hook.
    void InputMessage(const platform::InputPress& press);

  private:
    ui::EventDispatcher& dispatcher_;
};

}  // namespace lusaflex::platform::qt
