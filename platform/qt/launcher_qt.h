#pragma once
// Documents open with xdg-open, started with an argument vector (no shell) in
// the program's directory; the shortcut is a .desktop launcher on the desktop.
#include <QString>

#include "platform/launcher.h"

namespace lusaflex::platform::qt {

class LauncherQt final : public Launcher {
  public:
    // programDir: where relative documents are found and where a shortcut's
    // program lies; programFile: the running program; opener: the desktop's
    // document opener; desktopDir: where shortcuts go (empty: ask xdg-user-dir).
    LauncherQt(QString programDir, QString programFile, QString opener = QStringLiteral("xdg-open"),
               QString desktopDir = {});

    void OpenDocument(std::string_view fileName) override;
    // "<name>.desktop" in the desktop directory, starting programFile.
    bool CreateDesktopShortcut(std::string_view name) override;

  private:
    QString DesktopDir() const;

    QString programDir_;
    QString programFile_;
    QString opener_;
    QString desktopDir_;
};

}  // namespace lusaflex::platform::qt
