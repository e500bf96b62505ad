#pragma once
// Which native event of the main window, its tray icon and its input hook
// calls which handler of Form1.
#include <functional>

#include "platform/qt/event_gate.h"
#include "platform/qt/main_window_qt.h"
#include "platform/qt/tray_icon_qt.h"

namespace lusaflex::platform::qt {

// vbFormControlMenu, vbAppWindows, vbAppTaskManager: why the window is closed.
inline constexpr std::int16_t kClosedByUser = 0;
inline constexpr std::int16_t kClosedBySession = 2;
inline constexpr std::int16_t kClosedByTaskManager = 3;

class Form1Wiring {
public:
    // endProgram: ends the program once the window has been unloaded.
    Form1Wiring(MainWindowQt& window, TrayIconQt& tray, EventGate& gate,
                std::function<void()> endProgram);

    // A close from outside: Form_QueryUnload, and unless it cancels,
    // Form_Terminate and the end. Returns whether the window goes.
    bool CloseFromOutside(std::int16_t reason);
    // A press reported by the input hook.
    void InputMessage(std::int32_t message, std::int32_t keyState);

private:
    void WirePictures();
    void OnMenuItem(const MenuItemLayout& item);

    MainWindowQt& window_;
    EventGate& gate_;
    std::function<void()> endProgram_;
};

}  // namespace lusaflex::platform::qt
