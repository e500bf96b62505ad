/*
 * Brings the main window back: it is kept on top, set to its normal state, shown, and the scroll
 * bar is set to 1.
 */
#include "ui/window_restore.h"

namespace lusaflex::ui {

void RestoreMainWindow(const platform::MainWindowControls& controls,
                       platform::WindowManager& windowManager) {
    windowManager.KeepOnTop(controls.form);
    controls.form.SetWindowState(platform::kNormal);
    controls.form.Show();
    controls.scrollBar.SetValue(1);
}

}  // namespace lusaflex::ui
