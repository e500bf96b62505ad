#pragma once
// The document launcher and the shortcut maker. A document is opened by
// start.exe, started hidden in the working directory (the program's); where
// start.exe cannot be started, the shell opens the document itself. The
// shortcut is a shell link, "<name>.lnk", on the user's desktop, to Vorlan.exe
// in the program's directory.
#include <string>

#include "platform/launcher.h"

namespace lusaflex::platform::win32 {

class LauncherWin32 final : public platform::Launcher {
  public:
    // opener: the program a document is handed to; desktop: where shortcuts
    // go (empty: the user's desktop).
    explicit LauncherWin32(std::wstring opener = L"start.exe", std::wstring desktop = {})
        : opener_(std::move(opener)), desktop_(std::move(desktop)) {}

    void OpenDocument(std::string_view fileName) override;
    bool CreateDesktopShortcut(std::string_view name) override;

  private:
    std::wstring DesktopFolder() const;

    std::wstring opener_;
    std::wstring desktop_;
};

}  // namespace lusaflex::platform::win32
