/*
 * Activation makes the main window topmost, restores and shows it, empties the search entry and
 * scrolls the pane to its top. The menu event opens the popup, and Show runs the shared restore
 * and then empties the entry.
 */
#include "capture/tray.h"

#include "capture/window_restore.h"

namespace lusaflex::capture {

void OnTrayIconActivated(const platform::MainWindowControls& controls,
                         platform::WindowManager& windowManager) {
    windowManager.KeepOnTop(controls.form);
    controls.form.SetWindowState(platform::kNormal);
    controls.form.Show();
    controls.searchEntry.SetText("");
    controls.scrollBar.SetValue(1);
}

void OnTrayIconMenu(const platform::MainWindowControls& controls) {
    controls.form.PopupMenu(platform::Menu::popup);
}

void OnShowClicked(const platform::MainWindowControls& controls,
                   platform::WindowManager& windowManager) {
    RestoreMainWindow(controls, windowManager);
    controls.searchEntry.SetText("");
}

}  // namespace lusaflex::capture
