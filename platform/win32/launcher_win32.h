#pragma once
// The document launcher and the shortcut maker. A command line is started
// hidden in the working directory; where its program cannot be started (no
// start.exe), the document it names is opened by the shell instead. The
// shortcut is a shell link, "<name>.lnk", in the folder named.
#include "platform/launcher.h"

namespace lusaflex::win32 {

class LauncherWin32 final : public platform::Launcher {
public:
    double Shell(std::string_view commandLine, std::int16_t windowStyle) override;
    std::int32_t fCreateShellLink(std::string_view folder, std::string_view linkName,
                                  std::string_view targetPath,
                                  std::string_view arguments) override;
};

}  // namespace lusaflex::win32
