// Vorlan.exe: the Win32 windows and services composed with the program, the
// companion controls' events handed to the main window's handlers, and the
// message loop every handler runs on.
#include "platform/win32/win32_api.h"

#include <objbase.h>

#include "platform/gesture/gesture_trigger.h"
#include "platform/gesture/select_and_copy.h"
#include "platform/win32/input_hook_win32.h"
#include "platform/win32/input_playback.h"
#include "platform/win32/launcher_win32.h"
#include "platform/win32/main_window_win32.h"
#include "platform/win32/notice_window_win32.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/synthetic_input_win32.h"
#include "platform/win32/tray_icon_win32.h"
#include "platform/win32/user32_calls.h"
#include "platform/win32/window_manager_win32.h"
#include "ui/event_dispatcher.h"
#include "ui/main_window_layout.h"
#include "ui/notice_window_layout.h"
#include "ui/program.h"

namespace {

using namespace lusaflex;
namespace win32 = lusaflex::platform::win32;

// The same resource supplies the main window's icon and the tray's small icon.
constexpr int kIconResource = 1;

// Builds the windows and services as locals in dependency order and wires their callbacks. It then
// runs the message loop and returns the code carried by the WM_QUIT that ends it.
int Run() {
    win32::ApplicationWin32 app;  // first: the instance check is about start time
    const ui::ProgramOptions options = ui::MakeProgramOptions(
        win32::ProgramDirectory(), ui::Desktop::Windows, win32::CommandLineArguments());
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource));

    // The dispatcher's quit callback posts WM_QUIT with code 0, which ends the loop below.
    ui::EventDispatcher dispatcher([] { PostQuitMessage(0); });
    win32::InputPlayback playback;
    win32::MainWindowWin32 mainWindow(ui::MainWindowLayout(options.desktop), "Lusaflex", dispatcher,
                                      playback, icon);
    win32::NoticeWindowWin32 noticeWindow(ui::NoticeWindowLayout(), "LUSAFLEX ATIVADO!");
    win32::InputHookWin32 hook;
    win32::TrayIconWin32 tray(win32::LoadSmallIcon(GetModuleHandleW(nullptr), kIconResource));
    // The handle is read through a lambda each time it is asked for, not copied at construction.
    win32::ClipboardWin32 clipboard([&] { return mainWindow.hwnd(); });
    win32::ClockWin32 clock;
    win32::ScreenWin32 screen(mainWindow.scale());  // twips at the window's monitor
    win32::DialogsWin32 dialogs([&] { return mainWindow.hwnd(); });
    win32::LauncherWin32 launcher;
    win32::User32Calls user32;
    // Input, the window manager and the main window share the same playback object, which the hook
    // also informs of injected input.
    win32::SyntheticInputWin32 input(user32, playback);
    win32::WindowManagerWin32 windowManager(user32, playback);
    platform::gesture::SelectAndCopy selectAndCopy(input, clipboard,
                                                   [&] { dispatcher.CaptureWordArrived(); });
    platform::gesture::GestureTrigger gesture(
        hook, selectAndCopy,
        {.captureRequested =
             [&](platform::WordSource& source) { dispatcher.CaptureRequested(source); },
         .nonCapturePress = [&] { dispatcher.NonCapturePress(); }});

    // controls and services hold references to the locals above, which are declared before program
    // and so are destroyed after it.
    const platform::MainWindowControls controls{
        mainWindow,
        mainWindow.Picture("titleStrip"),
        mainWindow.Picture("resultPane"),
        mainWindow.Picture("searchButton"),
        mainWindow.Picture("menuButton"),
        mainWindow.Picture("hideButton"),
        mainWindow.searchEntry(),
        mainWindow.scrollBar(),
        gesture,
        tray,
    };
    const platform::Services services{noticeWindow, app,     clipboard, clock,
                                      screen,       dialogs, launcher,  windowManager};
    ui::Program program(controls, services, options);

    // The hook's presses go to the gesture, which reports captures and other presses to the
    // dispatcher.
    hook.onPress = [&](const platform::InputPress& press) { gesture.OnPress(press); };
    hook.onInjected = [&] { playback.Seen(); };
    tray.onActivate = [&] { dispatcher.TrayActivate(); };
    tray.onMenu = [&] { dispatcher.TrayMenu(); };

    // The dispatcher forwards to the program's events from here on, and Load runs before any
    // message is pumped.
    dispatcher.Attach(&program.events());
    dispatcher.Load();

    MSG msg;
    // GetMessageW returns 0 on WM_QUIT and -1 on failure, and both stop the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    dispatcher.Attach(nullptr);  // the windows outlive the handlers
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // COM is set up apartment-threaded on this thread before anything in Run is created, and is
    // torn down only after all of Run's locals are gone.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int code = Run();
    CoUninitialize();
    return code;
}
