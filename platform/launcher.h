#pragma once
// Documents opened the way the desktop opens them, and the program's shortcut
// on the desktop.
#include <string_view>

namespace lusaflex::platform {

class Launcher {
  public:
    Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    virtual ~Launcher() = default;

    // fileName lies in the program's directory ("lsfhelp.htm"). Throws
    // PlatformError when nothing could be started to open it.
    virtual void OpenDocument(std::string_view fileName) = 0;
    // Makes, or replaces, a shortcut called name on the user's desktop that
    // starts this program; false when it could not be made.
    virtual bool CreateDesktopShortcut(std::string_view name) = 0;
};

}  // namespace lusaflex::platform
