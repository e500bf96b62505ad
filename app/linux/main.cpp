// The Linux desktop program: Qt 6 windows and Xlib/XTest for the rest,
// composed around the program's handlers.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <csignal>
#include <cstdio>
#include <memory>

#include "platform/failure.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/clipboard_qt.h"
#include "platform/qt/clock_qt.h"
#include "platform/qt/dialogs_qt.h"
#include "platform/qt/form1_wiring.h"
#include "platform/qt/input_hook_x11.h"
#include "platform/qt/launcher_qt.h"
#include "platform/qt/main_window_qt.h"
#include "platform/qt/notice_window_qt.h"
#include "platform/qt/screen_qt.h"
#include "platform/qt/second_start_qt.h"
#include "platform/qt/synthetic_input_x11.h"
#include "platform/qt/termination_signals.h"
#include "platform/qt/tray_icon_qt.h"
#include "platform/qt/window_manager_x11.h"
#include "platform/qt/x11_connection.h"
#include "ui/event_dispatcher.h"
#include "ui/form1_layout.h"
#include "ui/form2_layout.h"
#include "ui/program.h"

namespace qt = lusaflex::platform::qt;
using lusaflex::platform::MainWindowControls;
using lusaflex::platform::Services;

int main(int argc, char** argv) {
    // X11 only: the capture needs a global grab and synthetic input, which
    // Wayland gives no client; under Wayland this runs on XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!qt::X11Connection::DisplayReachable()) {
        std::fprintf(stderr, "lusaflex: não foi possível abrir a tela X (DISPLAY=\"%s\")\n",
                     qEnvironmentVariable("DISPLAY").toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lusaflex"));
    QApplication::setQuitOnLastWindowClosed(false);

    lusaflex::ui::EventDispatcher dispatcher([] { QCoreApplication::exit(0); });
    const QString lockPath = qt::ApplicationQt::DefaultLockPath();
    qt::ApplicationQt application(lockPath, [&dispatcher] { dispatcher.End(); });
    qt::SecondStartQt secondStart(qt::SecondStartQt::PathForLock(lockPath));
    if (application.PrevInstance()) {
        // Start-up ends this run at once; the running one hears of it first.
        secondStart.Tell(qt::SecondStartQt::FromArguments(QCoreApplication::arguments()));
    }

    std::unique_ptr<qt::X11Connection> x11;
    try {
        x11 = std::make_unique<qt::X11Connection>();
    } catch (const lusaflex::platform::PlatformError& e) {
        std::fprintf(stderr, "lusaflex: %s\n", e.what());
        return 1;
    }

    const QDir programDir(QCoreApplication::applicationDirPath());
    const QIcon fileIcon(programDir.absoluteFilePath(QStringLiteral("ZEV.ico")));
    const QIcon icon = fileIcon.availableSizes().isEmpty() ? qt::DrawnIcon() : fileIcon;

    qt::MainWindowQt window(lusaflex::ui::Form1Layout(lusaflex::ui::Desktop::Linux));
    window.setWindowIcon(icon);
    qt::NoticeWindowQt notice(lusaflex::ui::Form2Layout());
    qt::TrayIconQt tray(icon);

    std::unique_ptr<qt::Form1Wiring> wiring;
    qt::InputHookX11 hook(*x11, [&wiring](const lusaflex::platform::InputPress& press) {
        if (wiring) wiring->InputMessage(press);
    });
    qt::SyntheticInputX11 input(*x11, &hook);
    window.SetPresenter([&input](std::function<void()> change) { input.WhenPlayed(std::move(change)); });
    qt::WindowManagerX11 windowManager(*x11, window);
    qt::ClipboardQt clipboard(&input);
    qt::ClockQt clock;
    qt::ScreenQt screen;
    qt::DialogsQt dialogs;
    qt::LauncherQt launcher(programDir.absolutePath(), QCoreApplication::applicationFilePath());

    const MainWindowControls controls{window,
                                      window.Picture("Picture1"),
                                      window.Picture("Picture2"),
                                      window.Picture("Picture3"),
                                      window.Picture("Picture4"),
                                      window.Picture("Picture5"),
                                      window.Text("Text1"),
                                      window.VScroll("VScroll1"),
                                      hook,
                                      tray};
    const Services services{notice,  application, clipboard, clock,        screen,
                            dialogs, launcher,    input,     windowManager};
    lusaflex::ui::Program program(controls, services);
    dispatcher.Attach(&program.events());
    wiring = std::make_unique<qt::Form1Wiring>(window, tray, dispatcher);
    const qt::TerminationSignals termination([&dispatcher](int number) {
        using lusaflex::ui::CloseReason;
        dispatcher.Close(number == SIGHUP ? CloseReason::Session : CloseReason::TaskManager);
    });

    if (!application.PrevInstance()) {
        // Without a notification area a second start is the way back to a hidden window.
        secondStart.Listen([&tray](qt::SecondStartRequest request) {
            tray.StandIn(request == qt::SecondStartRequest::Menu ? qt::TrayIconQt::Event::Menu
                                                                 : qt::TrayIconQt::Event::Activate);
        });
    }

    dispatcher.Load();
    if (dispatcher.Ended()) return 0;  // a second instance: nothing shown, no loop
    return QApplication::exec();
}
