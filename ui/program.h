#pragma once
// The program without a window system: the dictionary, the module-wide state
// and the main window's handlers, composed over a back end's implementations
// of the platform interfaces. A back end builds its windows from Form1Layout()
// and Form2Layout(), constructs one Program, and hands its native events to an
// EventDispatcher attached to events(), which calls them on the one UI thread,
// once per event, in order:
//
//   Form_Load            once, after the controls exist and before Form1 is
//                        first shown. It may End() the program (second
//                        instance): then show nothing and run no loop.
//   Form_Resize          after every change of Form1's size or state, including
//                        synchronously inside Form::SetWindowState.
//   Form_QueryUnload     a close from outside (close command, session end, kill
//                        request); then destroy Form1, call Form_Terminate and
//                        end. A non-zero cancel would keep the window (never set).
//   Text1_KeyPress       each character typed into Text1, before the box takes
//                        it; keyAscii 13 for Enter. A keyAscii set to 0 swallows
//                        the key (no character, no beep).
//   PictureN_Click       a click (left press and release over the box) on
//                        Picture2, 3, 4 or 5.
//   PictureN_MouseDown   a press of any mouse button on Picture1 or Picture2,
//                        with its position in the box's twips; for a click,
//                        before the click's handler.
//   PictureN_MouseMove   every pointer motion over Picture1 to Picture5.
//   VScroll1_Change      when VScroll1's value changes: arrow, track click,
//                        keyboard, end of a thumb drag, and synchronously
//                        inside ScrollBar::SetValue when the value differs.
//   VScroll1_Scroll      repeatedly while the thumb is dragged.
//   Timer1_Timer         every 200 ms from Form1's creation to the end,
//                        whether Form1 is shown or hidden.
//   hook20001_InputMessage  each press the input hook reports while started,
//                        with what was pressed and what is held.
//   Icone1_TrayActivate  the tray icon's activation (left click).
//   Icone1_TrayMenu      the tray icon's menu request (right click).
//   <item>_Click         a chosen menu item, from inside Form::PopupMenu,
//                        with its index for the indexed items (Form1Layout's
//                        menus give names, captions and indices).
//
// What the core relies on from the back end:
//   - Form::PopupMenu is modal and returns after the chosen item's handler ran.
//   - TextBox::SetFocus throws PlatformError while Form1 is hidden.
//   - Application::End ends the program: no handler runs afterwards.
//   - Any service may throw PlatformError; handlers catch it themselves.
//   - Paths handed over are built with "\" as in "<dir>\ZEV.ico"; a back end
//     whose separator is "/" converts them. Launcher::OpenDocument receives
//     "lsfhelp.htm" / "lsfhelp.txt", relative to the program's directory, which
//     is the working directory.
//   - WindowManager::WindowClassUnderPointer names the top-level window under
//     the pointer; X11 back ends give res_name and res_class separated by NUL.
#include <memory>

#include "engine/dictionary.h"
#include "platform/platform.h"
#include "ui/form1.h"
#include "ui/module_state.h"

namespace lusaflex::ui {

class Program {
  public:
    Program(const platform::MainWindowControls& controls, const platform::Services& services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Form1Events& events() { return form1_; }
    Form1& form1() { return form1_; }
    ModuleState& state() { return state_; }
    engine::Dictionary& dictionary() { return dictionary_; }

  private:
    ModuleState state_;
    engine::Dictionary dictionary_;
    Form1 form1_;
};

}  // namespace lusaflex::ui
