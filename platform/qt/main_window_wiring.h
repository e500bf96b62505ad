#pragma once
// The main window's and its tray icon's native events, handed to the
// dispatcher that decides which handler of MainWindow they reach.
#include "platform/qt/main_window_qt.h"
#include "platform/qt/tray_icon_qt.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::platform::qt {

class MainWindowWiring {
  public:
    MainWindowWiring(MainWindowQt& window, TrayIconQt& tray, ui::EventDispatcher& dispatcher);

  private:
    ui::EventDispatcher& dispatcher_;
};

}  // namespace lusaflex::platform::qt
