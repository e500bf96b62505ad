#include "capture/tray.h"

#include "capture/window_restore.h"

namespace lusaflex::capture {

void Icone1_TrayActivate(const platform::MainWindowControls& controls,
                         platform::WindowManager& windowManager) {
    windowManager.KeepOnTop(controls.form);
    controls.form.SetWindowState(platform::kNormal);
    controls.form.Show();
    controls.Text1.SetText("");
    controls.VScroll1.SetValue(1);
}

void Icone1_TrayMenu(const platform::MainWindowControls& controls) {
    controls.form.PopupMenu(platform::Menu::popup);
}

void show_Click(const platform::MainWindowControls& controls,
                platform::WindowManager& windowManager) {
    RestoreMainWindow(controls, windowManager);
    controls.Text1.SetText("");
}

}  // namespace lusaflex::capture
