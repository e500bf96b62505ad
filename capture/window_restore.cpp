/*
 * KeepOnTop makes the main window topmost without moving or resizing it; RestoreMainWindow then
 * sets it to normal, shows it and scrolls the pane to its top.
 */
#include "capture/window_restore.h"

namespace lusaflex::capture {

void KeepOnTop(platform::Form& form, platform::WindowsCalls& windows) {
    windows.SetWindowPos(form.hWnd(), platform::HWND_TOPMOST, 0, 0, 0, 0,
                         platform::SWP_NOMOVE | platform::SWP_NOSIZE);
}

void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowsCalls& windows) {
    KeepOnTop(controls.form, windows);
    controls.form.SetWindowState(platform::kNormal);
    controls.form.Show();
    controls.VScroll1.SetValue(1);
}

}  // namespace lusaflex::capture
