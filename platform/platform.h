#pragma once
// Everything a back end hands the core: the main window's controls and the
// services of the system, as references to its own implementations.
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/input_hook.h"
#include "platform/launcher.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/scroll_bar.h"
#include "platform/synthetic_input.h"
#include "platform/text_box.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"

namespace lusaflex::platform {

struct MainWindowControls {
    Form& form;
    PictureBox& Picture1;  // title strip, drag bar
    PictureBox& Picture2;  // result pane
    PictureBox& Picture3;  // search button
    PictureBox& Picture4;  // menu button
    PictureBox& Picture5;  // hide button
    TextBox& Text1;
    ScrollBar& VScroll1;
    InputHook& hook20001;
    TrayIcon& Icone1;
};

struct Services {
    NoticeWindow& form2;
    Application& app;
    Clipboard& clipboard;
    Clock& clock;
    Screen& screen;
    Dialogs& dialogs;
    Launcher& launcher;
    SyntheticInput& input;
    WindowManager& windowManager;
};

}  // namespace lusaflex::platform
