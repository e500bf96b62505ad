#pragma once
// The program without a window system: the dictionary, the module-wide state
// and the main window's handlers, composed over a back end's implementations
// of the platform interfaces. A back end builds its windows from MainWindowLayout()
// and NoticeWindowLayout(), constructs one Program, and hands its native events to an
// EventDispatcher attached to events(), which calls them on the one UI thread,
// once per event, in order:
//
//   OnLoad            once, after the controls exist and before MainWindow is
//                        first shown. It may End() the program (second
//                        instance): then show nothing and run no loop.
//   OnResize          after every change of MainWindow's size or state, including
//                        synchronously inside Form::SetWindowState.
//   OnCloseRequest    a close from outside, with its reason (close command,
//                        session end, kill request); never refused: then
//                        destroy MainWindow, call OnTerminate and end.
//   OnSearchEntryKey  each character typed into searchEntry (kEnterKey for
//                        Enter), before the box takes it; false: the box does
//                        not take it (no character, no beep).
//   OnPointerOver     every pointer motion over any of the five boxes.
//   OnTitleStripPressed  a press of any mouse button on the title strip.
//   OnResultPaneClicked  a click (left press and release over the pane), at
//                        the height of its press.
//   On<Button>Clicked a click on the search, menu and hide buttons.
//   OnScrollBarChange      when scrollBar's value changes: arrow, track click,
//                        keyboard, end of a thumb drag, and synchronously
//                        inside ScrollBar::SetValue when the value differs.
//   OnScrollBarScroll      repeatedly while the thumb is dragged.
//   OnCaptureTimer         every 200 ms from MainWindow's creation to the end,
//                        whether MainWindow is shown or hidden.
//   OnCaptureRequested   each capture the capture trigger asks for while
//                        started, naming the source of its word.
//   OnNonCapturePress    input the trigger heard that asks for no capture.
//   OnTrayIconActivated  the tray icon's activation (left click).
//   OnTrayIconMenu      the tray icon's menu request (right click).
//   OnMenuCommand     a command chosen from a menu, from inside
//                        Form::PopupMenu.
//
// What the core relies on from the back end:
//   - Form::PopupMenu is modal and returns after the chosen item's handler ran.
//   - TextBox::SetFocus throws PlatformError while MainWindow is hidden.
//   - Application::End ends the program: no handler runs afterwards.
//   - Any service may throw PlatformError; handlers catch it themselves.
//   - Paths handed over are UTF-8 with the system's own separator, under the
//     directories main gives in ProgramOptions. Launcher::OpenDocument
//     receives "lsfhelp.htm" / "lsfhelp.txt", relative to the program's
//     directory, which is the working directory.
//   - WindowManager::WindowClassUnderPointer names the top-level window under
//     the pointer; X11 back ends give res_name and res_class separated by NUL.
#include <memory>

#include "engine/dictionary.h"
#include "platform/platform.h"
#include "ui/main_window.h"
#include "ui/module_state.h"
#include "ui/program_options.h"

namespace lusaflex::ui {

class Program {
  public:
    Program(const platform::MainWindowControls& controls, const platform::Services& services,
            const ProgramOptions& options);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::MainWindowEvents& events() { return mainWindow_; }
    MainWindow& mainWindow() { return mainWindow_; }
    ModuleState& state() { return state_; }
    engine::Dictionary& dictionary() { return dictionary_; }

  private:
    ModuleState state_;
    engine::Dictionary dictionary_;
    MainWindow mainWindow_;
};

}  // namespace lusaflex::ui
