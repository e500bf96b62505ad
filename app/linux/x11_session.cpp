// The X11 session's composition: Xlib and XTest for the gesture, the
// synthetic input and the window manager's hints, around every session's Qt.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/linux/linux_desktop.h"
#include "app/linux/sessions.h"
#include "app/linux/wayland_parts.h"
#include "platform/failure.h"
#include "platform/gesture/gesture_trigger.h"
#include "platform/gesture/select_and_copy.h"
#include "platform/qt/clipboard_qt.h"
#include "platform/x11/input_hook_x11.h"
#include "platform/x11/synthetic_input_x11.h"
#include "platform/x11/window_hints_x11.h"
#include "platform/x11/window_manager_x11.h"
#include "platform/x11/x11_connection.h"

namespace lusaflex::app {

int RunX11Session(int& argc, char** argv, bool waylandSession,
                  platform::qt::SecondStartRequest request) {
    namespace gesture = platform::gesture;
    namespace qt = platform::qt;
    namespace x11 = platform::x11;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    SetUpApplication();
    x11::WindowHintsX11 hints;
    LinuxDesktop desktop(hints, request);

    std::unique_ptr<x11::X11Connection> connection;
    try {
        connection = std::make_unique<x11::X11Connection>();
    } catch (const platform::PlatformError& e) {
        std::fprintf(stderr, "lusaflex: %s\n", e.what());
        return 1;
    }
    std::unique_ptr<gesture::GestureTrigger> trigger;
    x11::InputHookX11 hook(*connection, [&trigger](const platform::InputPress& press) {
        if (trigger) trigger->OnPress(press);
    });
    x11::SyntheticInputX11 input(*connection, &hook);
    desktop.window.SetPresenter(
        [&input](std::function<void()> change) { input.WhenPlayed(std::move(change)); });
    x11::WindowManagerX11 windowManager(*connection, desktop.window);
    qt::ClipboardQt clipboard(&input);
    gesture::SelectAndCopy selectAndCopy(input, clipboard,
                                         [&desktop] { desktop.dispatcher.CaptureWordArrived(); });
    trigger = std::make_unique<gesture::GestureTrigger>(
        hook, selectAndCopy,
        gesture::GestureTrigger::Reports{
            .captureRequested =
                [&desktop](platform::WordSource& source) {
                    desktop.dispatcher.CaptureRequested(source);
                },
            .nonCapturePress = [&desktop] { desktop.dispatcher.NonCapturePress(); }});
    // What the user selected: PRIMARY, and on a Wayland session the native
    // applications' selection too.
    platform::wayland::SelectionWordSource selection(clipboard);
    if (!waylandSession) return desktop.Run({*trigger, windowManager, clipboard, selection});
    // A Wayland session: native applications give their word through their
    // selection, asked for by the desktop's shortcut or the bound command; the
    // X11 applications keep the gesture, switched along with it.
    const std::unique_ptr<platform::wayland::ShortcutTrigger> shortcut =
        MakeShortcutTrigger(trigger.get(), selection, desktop.dispatcher);
    return desktop.Run({*shortcut, windowManager, clipboard, selection});
}

}  // namespace lusaflex::app
