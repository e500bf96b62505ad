#pragma once
// Everything a back end hands the core: the main window's controls and the
// services of the system, as references to its own implementations.
#include "platform/application.h"
#include "platform/capture_trigger.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/launcher.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"
#include "platform/word_source.h"

namespace lusaflex::platform {

struct MainWindowControls {
    Form& form;
    PictureBox& titleStrip;    // title strip, drag bar
    PictureBox& resultPane;    // result pane
    PictureBox& searchButton;  // search button
    PictureBox& menuButton;    // menu button
    PictureBox& hideButton;    // hide button
    TextBox& searchEntry;
    ScrollBar& scrollBar;
    CaptureTrigger& captureTrigger;  // how the user asks for a capture
    TrayIcon& trayIcon;
};

struct Services {
    NoticeWindow& noticeWindow;
    Application& app;
    Clipboard& clipboard;
    Clock& clock;
    Screen& screen;
    Dialogs& dialogs;
    Launcher& launcher;
    WindowManager& windowManager;
};

}  // namespace lusaflex::platform
