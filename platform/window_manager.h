#pragma once
// Our window among the others on the desktop, and the application window the
// pointer is over.
#include <string>

#include "platform/form.h"

namespace lusaflex::platform {

class WindowManager {
  public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    virtual ~WindowManager() = default;

    // Above every window that is not kept on top itself, and brought forward;
    // place and size stay.
    virtual void KeepOnTop(const Form& window) = 0;
    // Called on a press on the window's title strip: the window follows the
    // pointer, as when its title bar is dragged, until that button is released.
    virtual void BeginDrag(const Form& window) = 0;
    // Class names of the top-level window under the pointer, separated by NUL
    // where the system gives several (X11: res_name and res_class); "" over
    // no window. The capture tells terminal emulators apart by them.
    virtual std::string WindowClassUnderPointer() = 0;
};

}  // namespace lusaflex::platform
