// The Wayland session without XWayland: a native Qt window and every
// session's Qt, with the Wayland room's shortcut and selection reader.
#include <QApplication>

#include "app/linux/linux_desktop.h"
#include "app/linux/sessions.h"
#include "app/linux/wayland_parts.h"
#include "platform/qt/clipboard_qt.h"
#include "platform/qt/window_manager_qt.h"

namespace lusaflex::app {

int RunWaylandSession(int& argc, char** argv, platform::qt::SecondStartRequest request) {
    namespace qt = platform::qt;
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication application(argc, argv);
    SetUpApplication();
    qt::NoWindowHints hints;
    LinuxDesktop desktop(hints, request);
    qt::WindowManagerQt windowManager(desktop.window);
    qt::ClipboardQt clipboard;
    platform::wayland::SelectionWordSource selection(clipboard);
    const auto shortcut = MakeShortcutTrigger(nullptr, selection, desktop.dispatcher);
    return desktop.Run({*shortcut, windowManager, clipboard, selection});
}

}  // namespace lusaflex::app
