// The Linux desktop program: Qt 6 windows and Xlib/XTest for the rest,
// composed around the program's handlers.
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QIcon>
#include <csignal>
#include <cstdio>
#include <memory>

#include "platform/failure.h"
#include "platform/gesture/gesture_trigger.h"
#include "platform/gesture/select_and_copy.h"
#include "platform/qt_x11/application_qt.h"
#include "platform/qt_x11/clipboard_qt.h"
#include "platform/qt_x11/clock_qt.h"
#include "platform/qt_x11/dialogs_qt.h"
#include "platform/qt_x11/input_hook_x11.h"
#include "platform/qt_x11/launcher_qt.h"
#include "platform/qt_x11/main_window_qt.h"
#include "platform/qt_x11/main_window_wiring.h"
#include "platform/qt_x11/notice_window_qt.h"
#include "platform/qt_x11/screen_qt.h"
#include "platform/qt_x11/second_start_qt.h"
#include "platform/qt_x11/synthetic_input_x11.h"
#include "platform/qt_x11/termination_signals.h"
#include "platform/qt_x11/tray_icon_qt.h"
#include "platform/qt_x11/window_manager_x11.h"
#include "platform/qt_x11/x11_connection.h"
#include "platform/wayland/gnome_custom_shortcut.h"
#include "platform/wayland/selection_word_source.h"
#include "platform/wayland/shortcut_trigger.h"
#include "ui/event_dispatcher.h"
#include "ui/main_window_layout.h"
#include "ui/notice_window_layout.h"
#include "ui/program.h"

namespace qt_x11 = lusaflex::platform::qt_x11;
using lusaflex::platform::MainWindowControls;
using lusaflex::platform::Services;

int main(int argc, char** argv) {
    // X11 only: the capture needs a global grab and synthetic input, which
    // Wayland gives no client; under Wayland this runs on XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!qt_x11::X11Connection::DisplayReachable()) {
        std::fprintf(stderr, "lusaflex: não foi possível abrir a tela X (DISPLAY=\"%s\")\n",
                     qEnvironmentVariable("DISPLAY").toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lusaflex"));
    QApplication::setQuitOnLastWindowClosed(false);

    lusaflex::ui::EventDispatcher dispatcher([] { QCoreApplication::exit(0); });
    const QString lockPath = qt_x11::ApplicationQt::DefaultLockPath();
    qt_x11::ApplicationQt application(lockPath, [&dispatcher] { dispatcher.End(); });
    qt_x11::SecondStartQt secondStart(qt_x11::SecondStartQt::PathForLock(lockPath));
    if (application.PrevInstance()) {
        // Start-up ends this run at once; the running one hears of it first.
        secondStart.Tell(qt_x11::SecondStartQt::FromArguments(QCoreApplication::arguments()));
    }

    std::unique_ptr<qt_x11::X11Connection> x11;
    try {
        x11 = std::make_unique<qt_x11::X11Connection>();
    } catch (const lusaflex::platform::PlatformError& e) {
        std::fprintf(stderr, "lusaflex: %s\n", e.what());
        return 1;
    }

    const QDir programDir(QCoreApplication::applicationDirPath());
    const QIcon fileIcon(programDir.absoluteFilePath(QStringLiteral("ZEV.ico")));
    const QIcon icon = fileIcon.availableSizes().isEmpty() ? qt_x11::DrawnIcon() : fileIcon;

    qt_x11::MainWindowQt window(lusaflex::ui::MainWindowLayout(lusaflex::ui::Desktop::Linux));
    window.setWindowIcon(icon);
    qt_x11::NoticeWindowQt notice(lusaflex::ui::NoticeWindowLayout());
    qt_x11::TrayIconQt tray(icon);

    namespace gesture = lusaflex::platform::gesture;
    std::unique_ptr<gesture::GestureTrigger> trigger;
    qt_x11::InputHookX11 hook(*x11, [&trigger](const lusaflex::platform::InputPress& press) {
        if (trigger) trigger->OnPress(press);
    });
    qt_x11::SyntheticInputX11 input(*x11, &hook);
    window.SetPresenter(
        [&input](std::function<void()> change) { input.WhenPlayed(std::move(change)); });
    qt_x11::WindowManagerX11 windowManager(*x11, window);
    qt_x11::ClipboardQt clipboard(&input);
    qt_x11::ClockQt clock;
    qt_x11::ScreenQt screen;
    qt_x11::DialogsQt dialogs;
    qt_x11::LauncherQt launcher(programDir.absolutePath(), QCoreApplication::applicationFilePath());
    gesture::SelectAndCopy selectAndCopy(input, clipboard);
    trigger = std::make_unique<gesture::GestureTrigger>(
        hook, selectAndCopy,
        gesture::GestureTrigger::Reports{
            .captureRequested =
                [&dispatcher](lusaflex::platform::WordSource& source) {
                    dispatcher.CaptureRequested(source);
                },
            .nonCapturePress = [&dispatcher] { dispatcher.NonCapturePress(); }});

    // A Wayland session: native applications give their word through their
    // selection, asked for by the desktop's shortcut or the bound command;
    // the X11 applications keep the gesture, switched along with it.
    namespace wayland = lusaflex::platform::wayland;
    lusaflex::platform::CaptureTrigger* captureTrigger = trigger.get();
    std::unique_ptr<wayland::SelectionWordSource> selection;
    std::unique_ptr<wayland::ShortcutTrigger> shortcut;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        selection = std::make_unique<wayland::SelectionWordSource>(clipboard);
        shortcut = std::make_unique<wayland::ShortcutTrigger>(
            trigger.get(), *selection,
            [&dispatcher](lusaflex::platform::WordSource& source) {
                dispatcher.CaptureRequested(source);
            },
            QDBusConnection::sessionBus(), QStringLiteral(LUSAFLEX_APP_ID),
            wayland::GnomeCustomShortcut(wayland::ShellCommand(
                {QCoreApplication::applicationFilePath(), QStringLiteral("--consulta-selecao")})));
        captureTrigger = shortcut.get();
    }

    const MainWindowControls controls{window,
                                      window.Picture("titleStrip"),
                                      window.Picture("resultPane"),
                                      window.Picture("searchButton"),
                                      window.Picture("menuButton"),
                                      window.Picture("hideButton"),
                                      window.Text("searchEntry"),
                                      window.VScroll("scrollBar"),
                                      *captureTrigger,
                                      tray};
    const Services services{notice, application, clipboard, clock,
                            screen, dialogs,     launcher,  windowManager};
    lusaflex::ui::Program program(controls, services);
    dispatcher.Attach(&program.events());
    const qt_x11::MainWindowWiring wiring(window, tray, dispatcher);
    const qt_x11::TerminationSignals termination([&dispatcher](int number) {
        using lusaflex::ui::CloseReason;
        dispatcher.Close(number == SIGHUP ? CloseReason::Session : CloseReason::TaskManager);
    });

    if (!application.PrevInstance()) {
        // Without a notification area a second start is the way back to a hidden window.
        secondStart.Listen([&tray](qt_x11::SecondStartRequest request) {
            tray.StandIn(request == qt_x11::SecondStartRequest::Menu
                             ? qt_x11::TrayIconQt::Event::Menu
                             : qt_x11::TrayIconQt::Event::Activate);
        });
    }

    dispatcher.Load();
    if (dispatcher.Ended()) return 0;  // a second instance: nothing shown, no loop
    return QApplication::exec();
}
