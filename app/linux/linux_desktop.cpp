#include "app/linux/linux_desktop.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "platform/qt/main_window_wiring.h"
#include "platform/qt/native_events.h"
#include "platform/qt/termination_signals.h"
#include "ui/main_window_layout.h"
#include "ui/notice_window_layout.h"
#include "ui/program.h"

namespace lusaflex::app {
namespace {

namespace qt = platform::qt;

QIcon ProgramIcon() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QIcon fileIcon(programDir.absoluteFilePath(QStringLiteral("ZEV.ico")));
    return fileIcon.availableSizes().isEmpty() ? qt::DrawnIcon() : fileIcon;
}

}  // namespace

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("lusaflex"));
    QApplication::setQuitOnLastWindowClosed(false);
}

LinuxDesktop::LinuxDesktop(qt::WindowHints& hints, qt::SecondStartRequest request)
    : dispatcher([] { QCoreApplication::exit(0); }),
      application(qt::ApplicationQt::DefaultLockPath(), [this] { dispatcher.End(); }),
      secondStart(qt::SecondStartQt::PathForLock(qt::ApplicationQt::DefaultLockPath())),
      icon(ProgramIcon()),
      window(ui::MainWindowLayout(ui::Desktop::Linux), hints),
      notice(ui::NoticeWindowLayout(), hints),
      tray(icon),
      launcher(QDir(QCoreApplication::applicationDirPath()).absolutePath(),
               QCoreApplication::applicationFilePath()),
      request_(request) {
    // Start-up ends this run at once; the running one hears of it first.
    if (application.PrevInstance()) secondStart.Tell(request);
    window.setWindowIcon(icon);
}

int LinuxDesktop::Run(const SessionParts& parts) {
    const platform::MainWindowControls controls{window,
                                                window.Picture("titleStrip"),
                                                window.Picture("resultPane"),
                                                window.Picture("searchButton"),
                                                window.Picture("menuButton"),
                                                window.Picture("hideButton"),
                                                window.Text("searchEntry"),
                                                window.VScroll("scrollBar"),
                                                parts.trigger,
                                                tray};
    const platform::Services services{notice, application, parts.clipboard, clock,
                                      screen, dialogs,     launcher,        parts.windowManager};
    // The second start's request is the session's to hand on (secondStart, request_).
    const ui::ProgramOptions options = ui::MakeProgramOptions(
        ui::PathFromUtf8(QCoreApplication::applicationDirPath().toStdString()), ui::Desktop::Linux,
        {});
    ui::Program program(controls, services, options);
    dispatcher.Attach(&program.events());
    const qt::MainWindowWiring wiring(window, tray, dispatcher);
    const qt::TerminationSignals termination(
        [this](int number) { dispatcher.Close(qt::CloseReasonOfSignal(number)); });

    // The command is the user's own request, one lookup each time it is run:
    // it reads the selection whether or not the capture is switched on, which
    // governs only the triggers that listen (the gesture, the portal shortcut).
    const auto lookUpSelection = [this, &parts] { dispatcher.CaptureRequested(parts.selection); };
    if (!application.PrevInstance()) {
        secondStart.Listen([this, &parts, lookUpSelection](qt::SecondStartRequest request) {
            switch (request) {
                case qt::SecondStartRequest::LookUpSelection:
                    lookUpSelection();
                    break;
                case qt::SecondStartRequest::Menu:
                    // Without a notification area a second start is the way back to a hidden
                    // window.
                    tray.StandIn(qt::TrayIconQt::Event::Menu);
                    break;
                case qt::SecondStartRequest::Show:
                    tray.StandIn(qt::TrayIconQt::Event::Activate);
                    break;
            }
        });
    }

    dispatcher.Load();
    if (dispatcher.Ended()) return 0;  // a second instance: nothing shown, no loop
    // A first start asked for the selection's lookup: once the window is up.
    if (request_ == qt::SecondStartRequest::LookUpSelection) QTimer::singleShot(0, lookUpSelection);
    return QApplication::exec();
}

}  // namespace lusaflex::app
