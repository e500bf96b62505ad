#pragma once
// What every Linux session composes the same way, over Qt: the windows, the
// tray icon, the dialogs and the services around the program, the instance
// lock and the second start, and the event loop. A session adds its own
// parts (how a capture is asked for and where its word comes from, the window
// manager, the clipboard) and runs it.
#include <QIcon>

#include "platform/platform.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/clock_qt.h"
#include "platform/qt/dialogs_qt.h"
#include "platform/qt/launcher_qt.h"
#include "platform/qt/main_window_qt.h"
#include "platform/qt/notice_window_qt.h"
#include "platform/qt/screen_qt.h"
#include "platform/qt/second_start_qt.h"
#include "platform/qt/tray_icon_qt.h"
#include "platform/qt/window_hints.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::app {

// The session's own parts.
struct SessionParts {
    platform::CaptureTrigger& trigger;
    platform::WindowManager& windowManager;
    platform::Clipboard& clipboard;
    // The word the user selected, for `--consulta-selecao`.
    platform::WordSource& selection;
};

class LinuxDesktop {
  public:
    // After the QApplication. A second start tells the running instance here.
    LinuxDesktop(platform::qt::WindowHints& hints, platform::qt::SecondStartRequest request);

    // The program over the session's parts, until it ends; the exit status.
    int Run(const SessionParts& parts);

    ui::EventDispatcher dispatcher;
    platform::qt::ApplicationQt application;
    platform::qt::SecondStartQt secondStart;
    QIcon icon;
    platform::qt::MainWindowQt window;
    platform::qt::NoticeWindowQt notice;
    platform::qt::TrayIconQt tray;
    platform::qt::ClockQt clock;
    platform::qt::ScreenQt screen;
    platform::qt::DialogsQt dialogs;
    platform::qt::LauncherQt launcher;

  private:
    platform::qt::SecondStartRequest request_;
};

// The QApplication's settings every session shares.
void SetUpApplication();

}  // namespace lusaflex::app
